/*
 * Folds the results of several member integrations into one. Initialize hooks the chain's Apply to
 * each member's resolution, so Apply runs again as members finish and gives up at the first one
 * still open. The call that finds them all resolved produces the chain's own result. No state bag
 * is used here, which is why Initialize marks the chain initialised itself.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceChainIntegration.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/AdapterNames.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

namespace {

std::string ShortName(const IComplianceBaseIntegration& integration) { return ShortTypeName(typeid(integration)); }

}  // namespace

void ComplianceChainIntegration::TrySetupIntegrations() {
  if (integrations_.empty()) SetupIntegrations();
  if (integrations_.empty()) {
    throw sys::InvalidOperationException("Cannot continue because there is no single integration defined into Chain Integration.");
  }
}

void ComplianceChainIntegration::AddIntegration(std::shared_ptr<IComplianceBaseIntegration> integration) {
  if (!integration) throw sys::ArgumentNullException("integration");
  const IComplianceBaseIntegration& added = *integration;
  const bool present = std::any_of(integrations_.begin(), integrations_.end(), [&](const auto& member) {
    // Dereferencing makes typeid yield the concrete class. The match is exact, so a class derived
    // from a member's class may still join.
    const IComplianceBaseIntegration& existing = *member;
    return typeid(existing) == typeid(added);
  });
  if (present) {
    logger().Error("Cannot add an integration twice.");
    return;
  }
  integrations_.push_back(std::move(integration));
}

void ComplianceChainIntegration::Initialize() {
  if (IsInitialized()) {
    logger().Warn("Chain Compliance has initialized already.");
    return;
  }
  TrySetupIntegrations();
  for (const auto& member : integrations_) {
    // Hooked up before Initialize because a member may resolve during that call; Apply then stops
    // at the members that are still unresolved.
    member->WhenResolved([this, weak = weak_from_this()] {
      if (weak.lock()) Apply();
    });
    member->Initialize();
  }
  MarkInitialized();
  logger().Debug("Chain Compliance has been initialized");
}

void ComplianceChainIntegration::SetThirdPartyInitializationState(Integration::ThirdPartyInitializationState state) {
  for (const auto& member : integrations_) member->SetThirdPartyInitializationState(state);
}

void ComplianceChainIntegration::Apply() {
  if (!ShouldApply()) return;
  bool accepted = true;
  bool any = false;
  // With one member accepted, one denied and one not applicable, accepted goes true, then false,
  // and the third leaves it alone: the chain applies false.
  for (const auto& member : integrations_) {
    const std::string name = ShortName(*member);
    if (!member->IsResolved()) {
      logger().Debug("Integration is not yet resolved: '" + name + "'");
      return;
    }
    if (member->IsApplicable()) {
      accepted = accepted && member->IsAccepted().value_or(false);
      logger().Debug("Integration acceptance status: '{0}' = {1}", name, member->IsAccepted().value_or(false));
      any = true;
    } else {
      logger().Debug("Integration is not applicable: '" + name + "'");
    }
  }
  if (any) {
    logger().Debug("Final conclusion about acceptance: {0}", accepted);
    InvokeApplied(accepted);
    return;
  }
  logger().Debug("No applicable integration has found. Resolving...");
  InvokeResolved();
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration

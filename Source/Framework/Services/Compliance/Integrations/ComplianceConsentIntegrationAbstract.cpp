/*
 * Applies the consent held by one consent-based adapter. Initialize waits for the compliance
 * service, then for the adapter; HandleConsentAdapterResolved translates the adapter's state into
 * a consent or nothing and passes it to SetData. Later changes reach SetData through the
 * subscription. Apply turns data_ into an application or a plain resolution.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceConsentIntegrationAbstract.h"

#include <string>

#include "Source/Framework/Services/Compliance/Adapters/AdapterNames.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

void ComplianceConsentIntegrationBase::Initialize() {
  if (!ShouldInitialize()) return;
  CreateState(ConsentIntegrationFlags::None, ConsentIntegrationFlags::ThirdPartyHasInitialized);
  InitializeWith(state_.get(), [this] {
    state_->WhenResolved(ConsentIntegrationFlags::ConsentAdapterHasResolved, [this] { HandleConsentAdapterResolved(); });
    InitializeConsentAdapter();
    logger().Debug("Compliance Integration has initialized.");
  });
}

void ComplianceConsentIntegrationBase::InitializeConsentAdapter() {
  // The argument goes unused because WhenServiceReady calls back only with a service that is in
  // the cache, where TryCreateConsentAdapter looks it up.
  WhenServiceReady<IComplianceService>([this](const std::shared_ptr<IComplianceService>&) {
    std::shared_ptr<Adapter::IConsentBasedAdapter> adapter;
    if (!TryCreateConsentAdapter(adapter)) {
      // Raised even without an adapter, or the integration would wait forever; the handler then
      // finds consentAdapter_ null and passes on no consent.
      AddFlag(ConsentIntegrationFlags::ConsentAdapterHasResolved);
      return;
    }
    // Stored before the waits are registered, since HandleConsentAdapterResolved reads it once the
    // flag is in.
    consentAdapter_ = adapter;
    const auto weak = weak_from_this();
    consentChangedSubscription_ = adapter->OnConsentChanged().Subscribe(
        [this, weak](const IComplianceAdapter* sender, const Adapter::ConsentChangedEventArgs& eventArgs) {
          if (weak.lock()) HandleOnConsentChanged(sender, eventArgs);
        });
    const auto resolved = [this, weak] {
      if (weak.lock()) AddFlag(ConsentIntegrationFlags::ConsentAdapterHasResolved);
    };
    // An interactive adapter is waited for until it has resolved, any other only until it is
    // initialised.
    if (const auto interactive = std::dynamic_pointer_cast<IInteractiveComplianceAdapter>(adapter)) {
      interactive->WhenResolved(resolved);
    } else {
      adapter->WhenInitialized(resolved);
    }
  });
}

bool ComplianceConsentIntegrationBase::TryCreateConsentAdapter(
    std::shared_ptr<Adapter::IConsentBasedAdapter>& consentAdapter) {
  consentAdapter = nullptr;
  std::shared_ptr<IComplianceService> complianceService;
  if (!TryGetCachedService(complianceService)) {
    logger().Warn("Cannot found cached 'IComplianceService' service.");
    return false;
  }
  const std::string name = ShortTypeName(adapterType_);
  const auto registered = complianceService->GetAdapter(adapterType_);
  if (registered && registered->IsDisabled()) {
    logger().Warn("'" + name + "' Consent Adapter is NOT enabled. Please check your ContextInitializer(s).");
    return false;
  }
  // The cast also passes a null through, so an unregistered adapter and one of another kind end in
  // the same error.
  consentAdapter = std::dynamic_pointer_cast<Adapter::IConsentBasedAdapter>(registered);
  if (!consentAdapter) {
    logger().Error("Cannot find the Consent adapter: '" + name + "'");
    return false;
  }
  return true;
}

void ComplianceConsentIntegrationBase::HandleConsentAdapterResolved() {
  if (!consentAdapter_) {
    logger().Error("ConsentAdapter should not have been null at this point.");
    SetData(std::nullopt);
    return;
  }
  if (consentAdapter_->IsApplicableFastCheck()) {
    SetData(consentAdapter_->Consent());
    return;
  }
  // A regime that applied before may have left the SDK restricted. Accept makes Apply call
  // InvokeApplied(true), whereas nullopt would only resolve and leave the earlier setting in
  // place.
  if (consentAdapter_->WasApplicable()) {
    logger().Debug("Undoing Compliance from the Integration because it was previously applicable. Now it is not...");
    SetData(ConsentStatus::Accept);
    return;
  }
  logger().Debug("Compliance cannot be applicable for the integration. Applicable={0}, WasApplicable={1}",
                 consentAdapter_->IsApplicableFastCheck(), consentAdapter_->WasApplicable());
  SetData(std::nullopt);
}

void ComplianceConsentIntegrationBase::HandleOnConsentChanged(const IComplianceAdapter*,
                                                              const Adapter::ConsentChangedEventArgs& eventArgs) {
  logger().Debug("New compliance consent received.");
  SetData(eventArgs.Consent);
}

void ComplianceConsentIntegrationBase::Apply() {
  if (!ShouldApply()) return;
  if (data_) {
    logger().Debug("Applying Final Consent Value: {0}", static_cast<int>(*data_));
    // Only Deny counts as refusal; every other status applies as true.
    InvokeApplied(*data_ != ConsentStatus::Deny);
    return;
  }
  logger().Debug("Consent Data is not provided. Resolving now...");
  InvokeResolved();
}

void ComplianceConsentIntegrationBase::Reset() {
  ComplianceIntegrationAbstract::Reset();
  // The adapter is held by this class, so no cached service is needed here. Clearing the id makes
  // a second Reset skip the unsubscribing.
  if (consentAdapter_ && consentChangedSubscription_) {
    consentAdapter_->OnConsentChanged().Unsubscribe(*consentChangedSubscription_);
  }
  consentChangedSubscription_.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration

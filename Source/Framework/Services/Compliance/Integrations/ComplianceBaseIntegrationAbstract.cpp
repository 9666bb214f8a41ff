/*
 * Drives an integration from initialised through applied to resolved. Apply runs when the flags in
 * the subclass's bag are complete and, for an integration that depends on a third party, that
 * party's state is known; whichever comes last triggers it. InvokeApplied records the result,
 * raises the events and resolves, while InvokeResolved alone ends an integration that has no
 * result. The events do not replay, so WhenResolved and WhenApplied answer late callers from the
 * stored flags.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceBaseIntegrationAbstract.h"

#include <utility>

#include "Source/Framework/Services/Compliance/Adapters/AdapterNames.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

std::string ComplianceBaseIntegrationAbstract::ClassName() const { return ShortTypeName(typeid(*this)); }

Core::Logging::Logger& ComplianceBaseIntegrationAbstract::logger() const {
  // Made on first use, since in this class's constructor typeid(*this) would still name the base
  // and not the concrete integration.
  if (logger_ == nullptr) logger_ = &Core::Logging::Logger::Factory::Create(ClassName());
  return *logger_;
}

void ComplianceBaseIntegrationAbstract::InvokeApplied(bool isAccepted) {
  logger().Debug("Applying integration. IsAccepted={0}", isAccepted);
  // Stored before the events go out, because the callbacks waiting in WhenApplied read it when
  // onApplied_ is raised.
  isAccepted_ = isAccepted;
  RunApplication(isAccepted);
}

// Leaves isAccepted_ untouched, so WhenApplied callbacks get an empty optional unless a bool was
// applied earlier.
void ComplianceBaseIntegrationAbstract::InvokeApplied(const sys::Object& state) {
  logger().Debug("Applying integration. State={0}", state);
  RunApplication(state);
}

template <class Value>
void ComplianceBaseIntegrationAbstract::RunApplication(const Value& value) {
  OnPreApply(value);
  // The first application raises onAppliedInitially_, onApplied_ and, if not yet resolved,
  // onResolved_; a second one raises onApplied_ alone.
  if (!isInitiallyApplied_) {
    isInitiallyApplied_ = true;
    onAppliedInitially_.Raise(this);
  }
  isApplied_ = true;
  onApplied_.Raise(this);
  OnPostApply(value);
  InvokeResolved();
}

void ComplianceBaseIntegrationAbstract::InvokeResolved() {
  if (isResolved_) return;
  logger().Debug("Resolving integration.");
  isResolved_ = true;
  onResolved_.Raise(this);
  OnPostResolve(isAccepted_);
}

// True means the wait was already over and the callback has run; false means it is queued for the
// event. An empty callback is accepted.
bool ComplianceBaseIntegrationAbstract::WhenResolved(std::function<void()> callback) {
  if (isResolved_) {
    if (callback) callback();
    return true;
  }
  onResolved_.SubscribeOnce([callback = std::move(callback)](const IComplianceBaseIntegration*) {
    if (callback) callback();
  });
  return false;
}

bool ComplianceBaseIntegrationAbstract::WhenApplied(std::function<void(std::optional<bool>)> callback) {
  if (isApplied_) {
    if (callback) callback(isAccepted_);
    return true;
  }
  // The result is read when the event comes, not when the callback is registered, so the callback
  // gets the value of that application.
  onApplied_.SubscribeOnce([this, callback = std::move(callback)](const IComplianceBaseIntegration*) {
    if (callback) callback(isAccepted_);
  });
  return false;
}

void ComplianceBaseIntegrationAbstract::InitializeWith(Core::IStateBagBase* stateBagBase,
                                                       const std::function<void()>& callback) {
  if (isInitialized_) {
    logger().Debug("Integration has initialized already.");
    return;
  }
  if (stateBagBase != nullptr) {
    logger().Debug("Adding default handler for all flags resolves.");
    // Registered before the callback below runs, so flags that the callback adds find the handler
    // in place.
    stateBagBase->WhenAllResolved([this] { HandleAllFlagsResolved(); });
  }
  if (callback) callback();
  isInitialized_ = true;
}

void ComplianceBaseIntegrationAbstract::HandleAllFlagsResolved() {
  // Any recorded state opens the gate, whatever its value. Example: with a dependency and no state
  // yet, complete flags only log here, and SetThirdPartyInitializationState calls Apply later.
  if (!DependsOnThirdPartyInitialization() || thirdPartyInitializationState_) {
    logger().Debug("All flags has been resolved. Executing Apply() now...");
    Apply();
    return;
  }
  logger().Debug("Even though all flags has been resolved, ThirdParty Initialization should be executed later. "
                 "Depends={0}, State={1}",
                 DependsOnThirdPartyInitialization(), std::string(StateText(thirdPartyInitializationState_)));
}

void ComplianceBaseIntegrationAbstract::SetThirdPartyInitializationState(
    Integration::ThirdPartyInitializationState state) {
  if (!DependsOnThirdPartyInitialization()) {
    logger().Warn("'" + ClassName() + "' integration doesn't depend on ThirdParty Initialization.");
    return;
  }
  thirdPartyInitializationState_ = state;
  logger().Debug("Setting third party initialization state to: {0}", std::string(StateText(state)));
  Core::IStateBagBase* bag = GetStateBagBase();
  // An integration without a bag has no flags to check, so the state is only recorded and Apply is
  // not called from here.
  if (bag == nullptr) return;
  if (bag->IsAllResolved()) {
    logger().Debug("All flags has been resolved after ThirdParty initialization. Executing Apply() now...");
    Apply();
    return;
  }
  logger().Debug("Even though Third Party Initialization done, Flags did not yet resolved: " +
                 bag->DumpRemainingFlags().value_or(""));
}

// isInitialized_ is kept, so a later InitializeWith still returns early.
void ComplianceBaseIntegrationAbstract::Reset() {
  logger().Warn("Resetting the state except the persistent values.");
  isInitiallyApplied_ = false;
  isApplied_ = false;
  isResolved_ = false;
  isAccepted_.reset();
  thirdPartyInitializationState_.reset();
  localServiceCache_.clear();
  // Callbacks still waiting in WhenResolved or WhenApplied are subscriptions on these events, so
  // they are dropped without being run.
  UnbindAllEvents();
}

void ComplianceBaseIntegrationAbstract::UnbindAllEvents() {
  onApplied_.Clear();
  onAppliedInitially_.Clear();
  onResolved_.Clear();
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration

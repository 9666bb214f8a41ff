/*
 * Decides whether the regime applies, keeps the player's choice in a ConsentStore and sends
 * changes to the server. Initialisation waits for the experiment configuration and falls back on
 * the stored applicability when there is none. A confirmed dialog flips the choice, which is
 * stored, announced, tracked and then synchronised. The service provider must be set before
 * anything touches the store, and the platform layer before a synchronisation; sister adapters are
 * resolved before initialisation so that the configuration can be found.
 */
#include "Source/Framework/Services/Compliance/Adapters/CCPAAdapter.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/CountryCodes.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/ULMConfigsWait.h"
#include "Source/Framework/Services/Compliance/Analytics/ComplianceAnalyticsConsts.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/CCPAConsentDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Compliance/ULM/ULMCCPAConfig.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

using Consts = ComplianceServiceConsts;
using AnalyticsConsts = ComplianceServiceConsts::Analytics;

// Filled by position, so the order must stay that of the members of ConsentStore::Keys; swapping
// two entries would still compile but mix up the persisted values.
constexpr ConsentStore::Keys kCcpaKeys{Consts::PersistencyCCPAConsentStatus, Consts::PersistencyCCPAConsentStatusChanged,
                                   Consts::PersistencyCCPAConsentStatusSynced, Consts::PersistencyCCPAConsentApplicable,
                                   Consts::PersistencyCCPAConsentWasApplicable};

}  // namespace

// The request lambdas read rest_ when they run, not here, so the REST client may be set after
// construction. Calling logger() is possible at this point because the bases are already built and
// typeid sees this class. Both requests drop the response body and report only that the sending
// succeeded.
CCPAAdapter::CCPAAdapter()
    : synchronizer_(logger(), ConsentSynchronizer::Requests{
                                  [this](ConsentSynchronizer::OnSent onSent, ConsentSynchronizer::OnFailed onFailed) {
                                    rest_->PostCCPAAcceptConsent(
                                        [onSent = std::move(onSent)](const auto&) { onSent(); }, std::move(onFailed));
                                  },
                                  [this](ConsentSynchronizer::OnSent onSent, ConsentSynchronizer::OnFailed onFailed) {
                                    rest_->PostCCPADenyConsent([onSent = std::move(onSent)](const auto&) { onSent(); },
                                                               std::move(onFailed));
                                  },
                                  ""}) {}

// Both codes must match: "us" with "ca" passes after upper-casing, "US" with "NY" does not.
// CheckIfApplicable does not use this; it asks the configuration.
bool CCPAAdapter::IsApplicable(const std::string& countryCode, const std::string& stateCode) {
  return ToUpperCode(countryCode) == Consts::CCPA::CountryCode &&
         ToUpperCode(stateCode) == Consts::CCPA::StateCode;
}

void CCPAAdapter::ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) {
  // Not optional, so a missing adapter is logged as an error, yet the pointer is merely left null
  // and CheckIfApplicable then takes its failure path.
  ulmAdapter_ = ResolveDependency<IULMAdapter>(getAdapterDelegate, false);
}

void CCPAAdapter::SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) {
  // Passes a copy of the pointer, so serviceProvider is still held for the store built below.
  // Setting a provider again replaces the store.
  InteractiveComplianceAdapterAbstract::SetServiceProvider(serviceProvider);
  store_ = std::make_unique<ConsentStore>(kCcpaKeys, serviceProvider->Persistency(), ClassName(), logger());
}

// The single way to the store, so use before SetServiceProvider ends in a clear exception instead
// of a null dereference.
ConsentStore& CCPAAdapter::Store() const {
  if (!store_) throw sys::InvalidOperationException("'" + ClassName() + "' has no service provider yet.");
  return *store_;
}

ConsentStatus CCPAAdapter::Consent() const { return Store().Status(); }

bool CCPAAdapter::WasApplicable() const { return Store().WasApplicable(); }

// Calls one of the two callbacks once the answer is known: onComplete with the configuration's
// verdict, or onFailed when there is nothing to decide by. In sunset phase 2 onFailed runs before
// this method returns, so callers must not count on a later call.
void CCPAAdapter::CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) {
  if (SunsetActivation::IsPhase2()) {
    logger().Warn("Cannot check CCPA if applicable due to Sunset.");
    if (onFailed) onFailed();
    return;
  }
  auto decide = [this, onComplete = std::move(onComplete), onFailed = std::move(onFailed)] {
    const auto config = ulmAdapter_ ? ulmAdapter_->CCPAConfig() : nullptr;
    if (!config) {
      logger().Debug("No ULM data has been found. Skipping CCPA initialization.");
      if (onFailed) onFailed();
      return;
    }
    logger().Debug("ULM assignment config result: {0}", config->ToString());
    const bool applies = config->IsSubjectToCCPA();
    logger().Debug(applies ? "CCPA applies via ULM." : "CCPA does NOT applies via ULM.");
    if (onComplete) onComplete(applies);
  };
  // The lambda holds a bare this, so lifetime_ goes along to tell whether the adapter still exists
  // when the configurations arrive.
  DecideWhenULMConfigsFetched(ulmAdapter_, lifetime_, std::move(decide));
}

// Either callback may run, so each holds its own copy of onComplete. Without a verdict the last
// stored applicability is used, nothing is written to the store, and the initialisation still
// completes with true, so a missing configuration does not hold up the boot.
void CCPAAdapter::Initialize(Completion onComplete) {
  CheckIfApplicable([this, onComplete](bool applies) { CompleteInitialization(applies, onComplete); },
                    [this, onComplete] {
                      applicable_ = Store().IsApplicable();
                      DoCompleteInitialization(true, onComplete);
                      DoResolve();
                    });
}

void CCPAAdapter::CompleteInitialization(bool applies, const Completion& onComplete) {
  // Set before completion is announced, so listeners that ask IsApplicableFastCheck already get
  // the new answer.
  applicable_ = applies;
  Store().StoreApplicability(applies);
  // A status already stored is left alone, so a player's Deny survives a later run of the
  // initialisation.
  if (!Store().HasStatus()) {
    // The default is never sent.
    Store().StoreStatus(ConsentStatus::Accept);
    Store().SetBool(Consts::PersistencyCCPAConsentStatusSynced, true);
  }
  DoCompleteInitialization(true, onComplete);
  DoResolve();
}

// Without a dialog manager nothing is queued and onDismiss is not called; a caller waiting for it
// gets only the error log.
void CCPAAdapter::EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) {
  auto* dialogs = dialogManager.get();
  if (!dialogs) {
    logger().Error("'" + ClassName() + "' cannot show its dialog without the compliance dialog queue.");
    return;
  }
  dialogs->EnqueueCCPAConsentDialog(
      Consent(), [this, alive = std::weak_ptr<const bool>(lifetime_),
                  onDismiss = std::move(onDismiss)](const CCPAConsentDialogResult& result) {
        // Must come before any use of this, since the answer may arrive after the adapter is
        // destroyed. onDismiss is skipped as well in that case.
        if (alive.expired()) return;
        if (result.GetResultType() == ResultType::Success) {
          // The choice is read again when the answer comes, not taken from when the dialog was
          // queued, so the flip starts from the current status: Accept becomes Deny, any other
          // status becomes Accept.
          ApplyConsentChange(Consent() == ConsentStatus::Accept ? ConsentStatus::Deny : ConsentStatus::Accept);
        } else {
          logger().Debug("CCPA Consent dialog has been dismissed.");
        }
        // Runs for a confirmed and a dismissed dialog alike, after any change has been applied.
        if (onDismiss) onDismiss();
      });
}

void CCPAAdapter::ApplyConsentChange(ConsentStatus newConsent) {
  logger().Debug("CCPA consent has changed to {0}", std::string(ConsentStatusName(newConsent)));
  // Stored before the event is raised, so a listener calling Consent() sees the new choice.
  Store().StoreChangedStatus(newConsent);
  onConsentChanged_.Raise(this, ConsentChangedEventArgs(newConsent, ConsentDetail::None));
  if (analyticsBinding_) {
    analyticsBinding_->Track(AnalyticsConsts::ChangeCCPAConsentStatus, newConsent == ConsentStatus::Accept
                                                                           ? AnalyticsConsts::ConsentOn
                                                                           : AnalyticsConsts::ConsentOff);
  }
  // Goes directly to the synchroniser without asking ShouldSynchronize; nobody waits for the
  // result, hence no callback.
  Synchronize(nullptr);
}

// IsResolved() is tested first, so an unresolved adapter answers false without touching the store,
// which would throw if no provider were set. After that, only a changed choice not yet marked as
// synced qualifies.
bool CCPAAdapter::ShouldSynchronize() { return IsResolved() && Store().IsChanged() && !Store().IsSynced(); }

void CCPAAdapter::Synchronize(Completion onComplete) {
  if (!platformLayer_) throw sys::InvalidOperationException("'" + ClassName() + "' has no platform layer yet.");
  synchronizer_.SyncIfNecessary(Store(), *platformLayer_, std::move(onComplete));
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

/*
 * Decides whether GDPR applies, gets the player's consent from the consent-management platform or
 * the legacy dialog, and stores, announces and synchronises it. Initialize asks CheckIfApplicable
 * and, on an answer, CompleteInitialization picks the legacy path, the platform path or immediate
 * resolution. Dialog answers and the platform's feature updates both end in ApplyConsentChange,
 * which writes the store before it raises the event. The service provider has to be set before
 * anything reads or writes consent, because it creates the store. Callbacks handed to the platform
 * or the dialog queue check lifetime_ before they touch the adapter.
 */
#include "Source/Framework/Services/Compliance/Adapters/GDPRAdapter.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/GDPRLegacyMigration.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/ULMConfigsWait.h"
#include "Source/Framework/Services/Compliance/Analytics/ComplianceAnalyticsConsts.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/GDPRDialog.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

using Consts = ComplianceServiceConsts;
using AnalyticsConsts = ComplianceServiceConsts::Analytics;

// Matched by position: the order here decides which stored key plays which part in ConsentStore.
constexpr ConsentStore::Keys kGdprKeys{Consts::PersistencyGDPRConsentStatus, Consts::PersistencyGDPRConsentStatusChanged,
                                   Consts::PersistencyGDPRConsentStatusSynced, Consts::PersistencyGDPRConsentApplicable,
                                   Consts::PersistencyGDPRConsentWasApplicable};

// The legacy dialog has one answer for everything, so PartiallyAccepted cannot come out.
// NoResponse would come out as DeniedAll, which is why ApplyDialogAnswer filters it first.
ConsentDetail DetailOfAnswer(ConsentStatus answer) {
  return answer == ConsentStatus::Accept ? ConsentDetail::AcceptedAll : ConsentDetail::DeniedAll;
}

}  // namespace

// The lambdas read rest_ when a request is sent, not here, so it may be set after construction but
// before the first synchronisation. The response body is ignored: reaching the success callback is
// what counts as sent.
GDPRAdapter::GDPRAdapter()
    : synchronizer_(logger(), ConsentSynchronizer::Requests{
                                  [this](ConsentSynchronizer::OnSent onSent, ConsentSynchronizer::OnFailed onFailed) {
                                    rest_->PostGDPRAcceptConsent(
                                        [onSent = std::move(onSent)](const auto&) { onSent(); }, std::move(onFailed));
                                  },
                                  [this](ConsentSynchronizer::OnSent onSent, ConsentSynchronizer::OnFailed onFailed) {
                                    rest_->PostGDPRDenyConsent([onSent = std::move(onSent)](const auto&) { onSent(); },
                                                               std::move(onFailed));
                                  },
                                  "Cannot sent request with following error: "}) {}

// The platform service is shared and may outlive the adapter, while the subscribed handler holds a
// raw this.
GDPRAdapter::~GDPRAdapter() { DetachFromPlatform(); }

// Can be called repeatedly: the id is dropped after the first call, so nothing is unsubscribed
// twice.
void GDPRAdapter::DetachFromPlatform() {
  if (cmpService_ && featuresSubscription_) {
    cmpService_->OnUpdateFeaturesAvailability().Unsubscribe(*featuresSubscription_);
  }
  featuresSubscription_.reset();
}

void GDPRAdapter::ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) {
  // May leave ulmAdapter_ null; CheckIfApplicable then finds no configuration and answers false.
  ulmAdapter_ = ResolveDependency<IULMAdapter>(getAdapterDelegate, false);
}

// A repeated call replaces the store and moves the subscription to the new platform service. The
// store is created before subscribing, because the handler reads the stored consent at once.
void GDPRAdapter::SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) {
  InteractiveComplianceAdapterAbstract::SetServiceProvider(serviceProvider);
  if (!serviceProvider->CMPService()) throw sys::ArgumentException("CMPService");
  store_ = std::make_unique<ConsentStore>(kGdprKeys, serviceProvider->Persistency(), ClassName(), logger());
  // Must come before cmpService_ is replaced: the subscription id belongs to the old service's
  // event.
  DetachFromPlatform();
  cmpService_ = serviceProvider->CMPService();
  featuresSubscription_ = cmpService_->OnUpdateFeaturesAvailability().Subscribe(
      [this](const ConsentManagement::ICMPAdapter*, const ConsentManagement::UpdateFeaturesEventArgs& args) {
        HandleOnUpdateFeaturesAvailability(args);
      });
}

ConsentStore& GDPRAdapter::Store() const {
  if (!store_) throw sys::InvalidOperationException("'" + ClassName() + "' has no service provider yet.");
  return *store_;
}

ConsentStatus GDPRAdapter::Consent() const { return Store().Status(); }

// Inside the class this name hides the enum of the same name, so other members write
// Adapter::ConsentDetail for the type.
ConsentDetail GDPRAdapter::ConsentDetail() const {
  return Store().ReadDetail(Consts::PersistencyGDPRConsentStatusDetail);
}

bool GDPRAdapter::WasApplicable() const { return Store().WasApplicable(); }

bool GDPRAdapter::CanShowDialog() const { return cmpService_ && cmpService_->IsInitialized(); }

// Answers through onFailed in sunset phase 2 and otherwise through onComplete once the
// configurations are there. A positive answer also has side effects: it may switch to legacy
// consent, with its migration, and it stores that GDPR was detected.
void GDPRAdapter::CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) {
  if (SunsetActivation::IsPhase2()) {
    logger().Warn("Cannot check GDPR if applicable due to Sunset.");
    if (onFailed) onFailed();
    return;
  }
  auto decide = [this, onComplete = std::move(onComplete)] {
    const auto config = ulmAdapter_ ? ulmAdapter_->UAConfig() : nullptr;
    // Without a configuration the answer is false and the stored signs below are not read.
    if (!config) {
      if (onComplete) onComplete(false);
      return;
    }
    logger().Debug("ULM assignment config result: {0}", config->ToString());
    const auto countryCode =
        Store().Persistency().GetString(Consts::PersistencyGDPRConsentEEACountryCode, std::nullopt);
    const bool hasCountryCode = countryCode && !countryCode->empty();
    const bool detectedOnce = Store().GetBool(Consts::PersistencyGDPRDetectedOnce);
    const bool isGDPRUser = config->IsGDPRUser();
    // One sign is enough. With no country code and isGDPRUser false, an install whose detectedOnce
    // is true still counts as subject to GDPR, so a detection carries over to later starts.
    if (!hasCountryCode && !detectedOnce && !isGDPRUser) {
      logger().Debug("User is not subject to GDPR.");
      if (onComplete) onComplete(false);
      return;
    }
    logger().Debug("GDPR is applicable: Persistent EEA CountryCode={0}, UAConfig Subject To GDPR={1}",
                   countryCode.value_or(""), isGDPRUser);
    // Has to precede onComplete: CompleteInitialization reads useLegacyConsent_ to choose its
    // path, and SetUseLegacyConsent refuses a change once the adapter is initialised. Legacy mode
    // is only switched on here; an enabled platform leaves the flag as it is.
    if (!config->EnableCMPConsent()) SetUseLegacyConsent(true);
    if (!detectedOnce) Store().SetBool(Consts::PersistencyGDPRDetectedOnce, true);
    if (onComplete) onComplete(true);
  };
  DecideWhenULMConfigsFetched(ulmAdapter_, lifetime_, std::move(decide));
}

void GDPRAdapter::Initialize(Completion onComplete) {
  CheckIfApplicable([this, onComplete](bool applies) { CompleteInitialization(applies, onComplete); },
                    [this, onComplete] {
                      // The check could not run, so the applicability stored earlier is used and
                      // left unchanged. The adapter is initialised and resolved in one go, without
                      // asking the player.
                      applicable_ = Store().IsApplicable();
                      DoCompleteInitialization(true, onComplete);
                      DoResolve();
                    });
}

// Each path completes initialisation before it resolves. applicable_ is set first because
// ShouldInteractOnBoot depends on it.
void GDPRAdapter::CompleteInitialization(bool applies, const Completion& onComplete) {
  applicable_ = applies;
  Store().StoreApplicability(applies);
  if (useLegacyConsent_) {
    DoCompleteInitialization(true, onComplete);
    ResolveIfNoInteractionNeeded();
    return;
  }
  if (applies && cmpService_->Supports()) {
    // Initialisation is completed only in this callback, so whoever waits for onComplete also
    // waits for the platform's answer.
    cmpService_->Initialize([this, alive = std::weak_ptr<const bool>(lifetime_), onComplete](bool success) {
      if (alive.expired()) return;
      // Reports true even when the platform failed. The failure is logged and the adapter resolved
      // below, so a start that waits for this adapter can go on without consent being collected.
      DoCompleteInitialization(true, onComplete);
      if (success) {
        ResolveIfNoInteractionNeeded();
        return;
      }
      logger().Error(
          "GDPR applies with Country Code: {0} but CMPService could NOT initialized the service. Internet "
          "Reachability: {1}",
          Store().Persistency().GetString(Consts::PersistencyGDPRConsentEEACountryCode, std::nullopt).value_or(""),
          platformLayer_ && platformLayer_->IsInternetReachable());
      DoResolve();
    });
    return;
  }
  // Reached when GDPR does not apply, or when it applies but the platform is not supported; only
  // the second case is logged as an error.
  DoCompleteInitialization(true, onComplete);
  DoResolve();
  if (applies) {
    logger().Error(
        "GDPR applies with Country Code: " +
        Store().Persistency().GetString(Consts::PersistencyGDPRConsentEEACountryCode, std::nullopt).value_or("") +
        " but CMPService does NOT supports this platform or It did not included the 3rd Party SDK.");
  }
}

// Refused after initialisation, since CompleteInitialization has by then chosen its path from this
// flag.
void GDPRAdapter::SetUseLegacyConsent(bool value) {
  if (IsInitialized()) {
    logger().Warn("Cannot change the Legacy Consent state after the initialization.");
    return;
  }
  useLegacyConsent_ = value;
  logger().Debug("Use Legacy Consent state value has changed to: {0}", value);
  // Runs for either value. With false, MigrateFrom4x sees the flag just assigned, warns and
  // migrates nothing.
  if (Store().GetBool(Consts::PersistencyGDPRLegacyConsentShowedOnce)) {
    logger().Debug(
        "GDPR consent dialog has shown on previous sessions with v4.x. In this case, GDPR applies and no need to check "
        "further. Migration will be applied.");
    MigrateFrom4x();
  }
}

void GDPRAdapter::MigrateFrom4x() {
  if (!useLegacyConsent_) {
    logger().Warn("Migration cannot be applied because Legacy consent cannot be used.");
    return;
  }
  // GDPRLegacyMigration::Run writes this flag as its last step, so a run that was cut short is
  // repeated here.
  if (Store().GetBool(Consts::PersistencyGDPRMigrationFrom4x)) {
    logger().Debug("Migration from 4x executed one of previous sessions. Cannot migrate again.");
    return;
  }
  GDPRLegacyMigration::Run(Store(), logger());
}

bool GDPRAdapter::ShouldInteractOnBoot() {
  // A resolved adapter has nothing more to ask at this start.
  if (IsResolved() || !applicable_) return false;
  // In legacy mode the stored answer decides: Accept or Deny means no dialog at boot, NoResponse
  // means one. In platform mode the platform itself decides.
  if (useLegacyConsent_) return Consent() == ConsentStatus::NoResponse;
  return cmpService_ && cmpService_->ShouldCollectConsent();
}

IDialogManager* GDPRAdapter::ConsentDialogs(const std::shared_ptr<IDialogManager>& dialogManager) {
  auto* manager = dialogManager.get();
  if (!manager) logger().Error("'" + ClassName() + "' cannot show its dialog without the compliance dialog queue.");
  return manager;
}

void GDPRAdapter::EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) {
  // Set before the first TrackFunnel, which picks the event and access type from it.
  isLoadingScreen_ = true;
  TrackFunnel(AnalyticsConsts::Visible);
  // Ends the boot flow on every branch below. The adapter is resolved before onDismiss runs, and
  // the Close step is tracked last; it carries the consent detail as it is by then, whereas
  // Visible carried the one from before the dialog.
  auto close = [this, alive = std::weak_ptr<const bool>(lifetime_), onDismiss = std::move(onDismiss)] {
    if (alive.expired()) return;
    DoResolve();
    if (onDismiss) onDismiss();
    TrackFunnel(AnalyticsConsts::Close);
  };
  IDialogManager* dialogs = ConsentDialogs(dialogManager);
  if (!dialogs) {
    // Without a queue the flow still ends, so the adapter does not stay unresolved and onDismiss
    // is not lost.
    close();
  } else if (!useLegacyConsent_) {
    dialogs->EnqueueCMPDialog(cmpService_, std::move(close));
  } else {
    dialogs->EnqueueGDPRDialog(
        Consent(),
        [this, alive = std::weak_ptr<const bool>(lifetime_),
         close = std::move(close)](const GDPRConsentDialogResult& result) {
          if (alive.expired()) return;
          // Stored before close(), so that whoever reacts to the resolution or to onDismiss reads
          // the new answer.
          ApplyDialogAnswer(result.Consent());
          close();
        },
        true);
  }
}

// Unlike EnqueueDialog, this never resolves the adapter; it only changes an answer and reports how
// the dialog ended.
void GDPRAdapter::EnqueueSettingsDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss,
                                        Action onFailedToShow) {
  isLoadingScreen_ = false;
  TrackFunnel(AnalyticsConsts::Visible);
  IDialogManager* dialogs = ConsentDialogs(dialogManager);
  // In sunset phase 2 the platform stands in without screens and would never answer.
  const bool platformCannotShow = !useLegacyConsent_ && SunsetActivation::IsPhase2();
  // The legacy dialog does not need the platform, so phase 2 blocks only the platform's screen.
  // The caller hears onFailedToShow here and not onDismiss.
  if (!dialogs || platformCannotShow) {
    if (onFailedToShow) onFailedToShow();
    return;
  }
  const std::weak_ptr<const bool> alive = lifetime_;
  if (useLegacyConsent_) {
    dialogs->EnqueueGDPRDialog(
        Consent(),
        [this, alive, onDismiss = std::move(onDismiss)](const GDPRConsentDialogResult& result) {
          if (alive.expired()) return;
          ApplyDialogAnswer(result.Consent());
          TrackFunnel(AnalyticsConsts::Visible);
          if (onDismiss) onDismiss();
          TrackFunnel(AnalyticsConsts::Close);
        },
        false);
    return;
  }
  // The dismissal brings no answer with it: changes made on the platform's screen arrive through
  // HandleOnUpdateFeaturesAvailability.
  dialogs->EnqueueCMPSettingsDialog(
      cmpService_,
      [this, alive, onDismiss = std::move(onDismiss)] {
        if (alive.expired()) return;
        if (onDismiss) onDismiss();
        TrackFunnel(AnalyticsConsts::Close);
      },
      std::move(onFailedToShow));
}

void GDPRAdapter::ApplyDialogAnswer(ConsentStatus answer) {
  // Repeating the stored answer writes nothing and raises no event, so it does not cause another
  // synchronisation.
  if (answer == ConsentStatus::NoResponse || answer == Consent()) return;
  ApplyConsentChange(answer, DetailOfAnswer(answer));
}

// Reduces the per-feature list to one detail and one status. For example, one feature on and one
// off gives allAccepted false and anyAccepted true, hence PartiallyAccepted with status Deny.
void GDPRAdapter::HandleOnUpdateFeaturesAvailability(const ConsentManagement::UpdateFeaturesEventArgs& args) {
  // Read before ApplyConsentChange overwrites them; the log and the analytics need the old values.
  const Adapter::ConsentDetail previousDetail = ConsentDetail();
  const ConsentStatus previousStatus = Consent();
  // An update without a list tells nothing; it must not count as everything accepted.
  if (!args.Availability.Value) return;
  bool allAccepted = true;
  bool anyAccepted = false;
  for (const auto& feature : *args.Availability.Value) {
    // Left out of both flags: if this entry is on and all others are off, the result is DeniedAll
    // and not PartiallyAccepted.
    if (feature.Feature == ConsentManagement::CMPFeatures::Usercentrics) continue;
    allAccepted = allAccepted && feature.Status;
    anyAccepted = anyAccepted || feature.Status;
  }
  const Adapter::ConsentDetail detail = allAccepted   ? Adapter::ConsentDetail::AcceptedAll
                                        : anyAccepted ? Adapter::ConsentDetail::PartiallyAccepted
                                                      : Adapter::ConsentDetail::DeniedAll;
  // Stays empty when the detail is unchanged, which tells TrackConsentAnalytics that there is no
  // new status to report.
  std::optional<ConsentStatus> reported;
  // Compares details, not statuses: going from PartiallyAccepted to DeniedAll is a change although
  // the status is Deny both times.
  if (detail != previousDetail) {
    // The status knows only two answers, so partial consent is stored and sent to the back-end as
    // a denial.
    const ConsentStatus status = allAccepted ? ConsentStatus::Accept : ConsentStatus::Deny;
    logger().Debug("Consent status has changed from: {0}/{1} to: {2}/{3}",
                   std::string(ConsentStatusName(previousStatus)), std::string(ConsentDetailName(previousDetail)),
                   std::string(ConsentStatusName(status)), std::string(ConsentDetailName(detail)));
    ApplyConsentChange(status, detail);
    reported = status;
  }
  TrackConsentAnalytics(previousDetail, reported);
}

// The old detail is read before it is overwritten, and both values are stored before the event is
// raised, so listeners that read the adapter get the new consent.
void GDPRAdapter::ApplyConsentChange(ConsentStatus consent, Adapter::ConsentDetail detail) {
  const Adapter::ConsentDetail previousDetail = ConsentDetail();
  const bool reported = detail != previousDetail;
  Store().SetInt(Consts::PersistencyGDPRConsentStatusDetail, ConsentDetailExtension::ToInt(detail));
  Store().StoreChangedStatus(consent);
  onConsentChanged_.Raise(this, ConsentChangedEventArgs(consent, detail));
  TrackConsentAnalytics(previousDetail, reported ? std::optional<ConsentStatus>(consent) : std::nullopt);
}

// A previous detail of None marks a first answer. None followed by Accept tracks one GDPRConsent
// event; AcceptedAll followed by Deny tracks ConsentOff and then Ok. Without a new status a known
// detail still tracks Ok, and None tracks nothing.
void GDPRAdapter::TrackConsentAnalytics(Adapter::ConsentDetail previousDetail,
                                        std::optional<ConsentStatus> reportedStatus) {
  if (!analyticsBinding_) return;
  const bool accepted = reportedStatus == ConsentStatus::Accept;
  if (previousDetail != Adapter::ConsentDetail::None) {
    if (reportedStatus) {
      analyticsBinding_->Track(AnalyticsConsts::ChangeGDPRConsentStatus,
                               accepted ? AnalyticsConsts::ConsentOn : AnalyticsConsts::ConsentOff);
    }
    analyticsBinding_->Track(AnalyticsConsts::ChangeGDPRConsentStatus, AnalyticsConsts::Ok);
  } else if (reportedStatus) {
    analyticsBinding_->Track(AnalyticsConsts::GDPRConsent, accepted ? AnalyticsConsts::Accept : AnalyticsConsts::Deny);
  }
}

void GDPRAdapter::TrackFunnel(std::string_view step) {
  if (!analyticsBinding_) return;
  // Read at the time of the call, so steps of one dialog can carry different details. A detail
  // without an analytics name is sent as an empty string.
  const auto status = ConsentDetailExtension::ToAnalyticsEvent(ConsentDetail());
  analyticsBinding_->TrackConsent(
      isLoadingScreen_ ? AnalyticsConsts::GDPRConsent : AnalyticsConsts::PrivacySettings, step, status.value_or(""),
      isLoadingScreen_ ? AnalyticsConsts::AccessTypeLoadingScreen : AnalyticsConsts::AccessTypeSettings);
}

// IsResolved comes first, so an unresolved adapter answers false without reaching Store(), which
// throws before a provider is set. An answer that was never changed is not sent.
bool GDPRAdapter::ShouldSynchronize() { return IsResolved() && Store().IsChanged() && !Store().IsSynced(); }

void GDPRAdapter::Synchronize(Completion onComplete) {
  // Checked here because the synchroniser takes a reference, which cannot stand for a missing
  // layer.
  if (!platformLayer_) throw sys::InvalidOperationException("'" + ClassName() + "' has no platform layer yet.");
  synchronizer_.SyncIfNecessary(Store(), *platformLayer_, std::move(onComplete));
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

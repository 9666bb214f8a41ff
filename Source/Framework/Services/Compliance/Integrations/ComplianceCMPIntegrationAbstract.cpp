/*
 * Drives the integration from start to result through a bag of flags, Apply coming into play once
 * all are in. Initialize obtains the GDPR adapter, whose resolution raises the GDPR flag;
 * HandleResolved then picks the platform or the fallback. Both paths store their data before
 * raising the data flag, since that flag may be the one that sets off Apply. Callbacks given to
 * the adapter and the platform service test a weak pointer before they touch a member through the
 * raw this.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceCMPIntegrationAbstract.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

namespace {

using ConsentManagement::CMPFeatures;
using ConsentManagement::FeatureAvailabilityData;
using ConsentManagement::FeatureData;

std::string ModeName(CMPIntegrationMode mode) { return mode == CMPIntegrationMode::Consent ? "Consent" : "Feature"; }

std::string Joined(const std::vector<CMPFeatures>& features) {
  std::string text;
  for (const CMPFeatures feature : features) {
    text += (text.empty() ? "" : ", ") + std::string(sys::EnumNames<CMPFeatures>::Name(feature));
  }
  return text;
}

}  // namespace

// A service cached before Initialize is used there at once. One set while a wait on the container
// is pending does not end that wait, and the container's service later replaces it.
void ComplianceCMPIntegrationAbstract::SetComplianceService(std::shared_ptr<IComplianceService> complianceService) {
  SetService<IComplianceService>(std::move(complianceService));
}

void ComplianceCMPIntegrationAbstract::SetCMPService(std::shared_ptr<ConsentManagement::ICMPService> cmpService) {
  SetService<ConsentManagement::ICMPService>(std::move(cmpService));
}

void ComplianceCMPIntegrationAbstract::Initialize() {
  const auto features = SubjectFeatures();
  // Checked ahead of the guard below, so even a repeated call throws. An empty list counts as none
  // because ApplyFeatures could never match an entry with it.
  if (Mode() == CMPIntegrationMode::Feature && (!features || features->empty())) {
    throw sys::InvalidOperationException("Feature Mode requires to declare SubjectFeatures before the class initialization.");
  }
  if (!ShouldInitialize()) return;
  // Without a dependency on the wrapped SDK its flag is in from the beginning; otherwise the bag
  // would wait for a state that SetThirdPartyInitializationState does not keep.
  state_ = std::make_unique<Core::StateBag<CMPIntegrationFlags>>(
      DependsOnThirdPartyInitialization() ? CMPIntegrationFlags::None : CMPIntegrationFlags::ThirdPartyHasInitialized);
  InitializeWith(state_.get(), [this] {
    // Registered before the service is asked for, as a cached service calls back synchronously and
    // can raise the GDPR flag within this callback.
    state_->WhenResolved(CMPIntegrationFlags::GDPRHasResolved, [this] { HandleResolved(); });
    WhenServiceReady<IComplianceService>(
        [this](const std::shared_ptr<IComplianceService>& service) { OnComplianceServiceReady(service); });
    logger().Debug("Compliance Integration has initialized with Mode: {0}.", ModeName(Mode()));
  });
}

void ComplianceCMPIntegrationAbstract::OnComplianceServiceReady(const std::shared_ptr<IComplianceService>& complianceService) {
  if (complianceService->IsAdapterDisabled<Adapter::IGDPRAdapter>()) {
    logger().Warn("GDPRAdapter has disabled. Resolving the GDPR anyway...");
    AddFlag(CMPIntegrationFlags::GDPRHasResolved);
    return;
  }
  GDPRAdapter = complianceService->GetAdapter<Adapter::IGDPRAdapter>();
  if (!GDPRAdapter) {
    // No regime to wait for: the fallback finds nothing applicable.
    AddFlag(CMPIntegrationFlags::GDPRHasResolved);
    return;
  }
  GDPRAdapter->WhenResolved([this, weak = weak_from_this()] {
    if (!weak.lock()) return;
    // The hook precedes the flag, so a subclass hears of the regime before HandleResolved moves
    // on.
    if (GDPRApplies()) OnGDPRApplicable();
    AddFlag(CMPIntegrationFlags::GDPRHasResolved);
  });
}

void ComplianceCMPIntegrationAbstract::HandleResolved() {
  // GDPRApplies comes first because it also proves the adapter non-null for the next call. Consent
  // mode, legacy consent and a regime that does not apply all take the fallback.
  if (GDPRApplies() && !GDPRAdapter->UseLegacyConsent() && Mode() != CMPIntegrationMode::Consent) {
    WhenServiceReady<ConsentManagement::ICMPService>(
        [this](const std::shared_ptr<ConsentManagement::ICMPService>& service) { OnCMPServiceReady(service); });
    return;
  }
  if (GDPRAdapter && GDPRAdapter->UseLegacyConsent()) logger().Debug("Using legacy consent without CMP.");
  AddFlag(CMPIntegrationFlags::CMPServiceHasInitialized);
  CompleteWithFallback();
}

void ComplianceCMPIntegrationAbstract::OnCMPServiceReady(const std::shared_ptr<ConsentManagement::ICMPService>& cmpService) {
  if (!cmpService->Supports()) {
    logger().Debug("CMPService does not support this platform. Fall back will be applied.");
    AddFlag(CMPIntegrationFlags::CMPServiceHasInitialized);
    CompleteWithFallback();
    return;
  }
  const auto weak = weak_from_this();
  // Subscribed before the wait below, so availability sent while the platform is still starting is
  // not missed.
  featuresSubscription_ = cmpService->OnUpdateFeaturesAvailability().Subscribe(
      [this, weak](const ConsentManagement::ICMPAdapter*, const ConsentManagement::UpdateFeaturesEventArgs& args) {
        if (!weak.lock()) return;
        logger().Debug("New compliance features received.");
        StoreFeatures(args.Availability);
      });
  cmpService->WhenInitialized([this, weak, cmpService](bool success) {
    if (!weak.lock()) return;
    AddFlag(CMPIntegrationFlags::CMPServiceHasInitialized);
    if (!success) {
      CompleteWithFallback();
      return;
    }
    // With no consent collected yet the data flag stays out, and Apply waits until the event above
    // brings the features.
    if (!cmpService->IsConsentCollected()) return;
    if (auto features = cmpService->GetFeatureAvailabilityData()) {
      StoreFeatures(std::move(*features));
    } else {
      logger().Debug("CMP Service feature availability data is NOT yet ready.");
    }
  });
}

void ComplianceCMPIntegrationAbstract::StoreFeatures(FeatureAvailabilityData features) {
  featureAvailabilityData_ = std::move(features);
  AddFlag(CMPIntegrationFlags::FeatureAvailabilityOrConsentDataIsReady);
}

// When the regime does not apply nothing is stored, yet the flag is still raised so the bag can
// complete. In Feature mode the subjects share one status: with two subjects, Deny stores two
// false entries and any other consent two true ones.
void ComplianceCMPIntegrationAbstract::CompleteWithFallback() {
  if (GDPRApplies()) {
    const Adapter::ConsentStatus consent = GDPRAdapter->Consent();
    if (Mode() == CMPIntegrationMode::Consent) {
      consentStatus_ = consent;
    } else {
      std::vector<FeatureData> entries;
      for (const CMPFeatures feature : SubjectFeatures().value_or(std::vector<CMPFeatures>{})) {
        entries.emplace_back(feature, consent != Adapter::ConsentStatus::Deny, false, std::string(), std::string());
      }
      featureAvailabilityData_ = FeatureAvailabilityData(std::move(entries));
    }
  }
  AddFlag(CMPIntegrationFlags::FeatureAvailabilityOrConsentDataIsReady);
}

void ComplianceCMPIntegrationAbstract::Apply() {
  if (!ShouldApply()) return;
  // Comes first so that stored data is ignored once the regime no longer applies. A null adapter
  // passes this test and, as the fallback stored nothing for it, ends in the error branch below.
  if (GDPRAdapter && !GDPRAdapter->IsApplicableFastCheck()) {
    logger().Debug("CMP integration is not applicable. Resolving now...");
    InvokeResolved();
    return;
  }
  const bool consentMode = Mode() == CMPIntegrationMode::Consent;
  if (consentMode && consentStatus_) {
    logger().Debug("Applying Compliance to Integration based on Consent...");
    InvokeApplied(*consentStatus_ != Adapter::ConsentStatus::Deny);
    return;
  }
  if (!consentMode && featureAvailabilityData_) {
    ApplyFeatures();
    return;
  }
  logger().Error(std::string(consentMode ? "Consent Status data did not set at this point. Falling back to default. "
                                         : "Feature availability data did not set at this point. Falling back to default. ") +
                     "StateIsResolved={0}, Mode={1}, DependsOnThirdPartyInitialization={2}, ThirdPartyInitializationState={3}",
                 state_ && state_->IsAllResolved(), ModeName(Mode()), DependsOnThirdPartyInitialization(),
                 std::string(StateText(ThirdPartyInitializationState())));
  InvokeResolved();
}

void ComplianceCMPIntegrationAbstract::ApplyFeatures() {
  logger().Debug("Applying Compliance to Integration based on CMP Features...");
  const auto subjects = SubjectFeatures().value_or(std::vector<CMPFeatures>{});
  // The platform's order decides, not that of the subjects: with subjects A, B and entries C true,
  // B false, A true, C is skipped, B applies false and A is never reached.
  for (const FeatureData& entry : featureAvailabilityData_->Value.value_or(std::vector<FeatureData>{})) {
    if (std::find(subjects.begin(), subjects.end(), entry.Feature) == subjects.end()) continue;
    logger().Warn("Integration CMP Feature Status has been found: {0}", entry.ToString());
    InvokeApplied(entry.Status);
    return;
  }
  logger().Error("Compliance cannot be applied because Subject Features did not matched with Compliance Data: " +
                 Joined(subjects) + ". Falling back to resolved as default.");
  InvokeResolved();
}

void ComplianceCMPIntegrationAbstract::Reset() {
  std::shared_ptr<ConsentManagement::ICMPService> cmpService;
  // Needs the service still in the cache, hence ahead of the base Reset.
  if (featuresSubscription_ && TryGetCachedService(cmpService)) {
    cmpService->OnUpdateFeaturesAvailability().Unsubscribe(*featuresSubscription_);
  }
  featuresSubscription_.reset();
  ComplianceBaseIntegrationAbstract::Reset();
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration

/*
 * Turns the platform's tracking status into an accepted or refused result. Initialize creates the
 * bag of flags and then turns to the service; a status that is already decided is taken at once,
 * otherwise the player's answer brings it. SetStatus stores it and adds the flag, and once the bag
 * is complete the base class decides whether Apply runs.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceAppTrackingTransparencyAbstract.h"

#include <utility>

#include "Source/Framework/Services/CoreCompliance/AppTracking/ITRVNAppleAppTrackingComplianceService.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

using CoreCompliance::AppTrackingAuthorizationStatus;
using CoreCompliance::ITRVNAppleAppTrackingComplianceService;
using Flags = AppTrackingTransparencyIntegrationFlags;

void ComplianceAppTrackingTransparencyAbstract::SetAppleAppTrackingComplianceService(
    std::shared_ptr<ITRVNAppleAppTrackingComplianceService> service) {
  SetService<ITRVNAppleAppTrackingComplianceService>(std::move(service));
}

void ComplianceAppTrackingTransparencyAbstract::Initialize() {
  if (IsInitialized()) {
    logger().Warn("'" + ClassName() + "' integration has been initialized already.");
    return;
  }
  // An integration that does not depend on a third party starts with that flag already set, so the
  // bag does not wait for it.
  state_ = std::make_unique<Core::StateBag<Flags>>(DependsOnThirdPartyInitialization() ? Flags::None
                                                                                        : Flags::ThirdPartyHasInitialized);
  // The bag and its handler are in place before the service step, which adds flags to the bag.
  state_->WhenAllResolved([this] { HandleAllFlagsResolved(); });
  InitializeAppTrackingTransparencyService();
  MarkInitialized();
  logger().Debug("Compliance Integration has initialized.");
}

void ComplianceAppTrackingTransparencyAbstract::InitializeAppTrackingTransparencyService() {
  WhenServiceReady<ITRVNAppleAppTrackingComplianceService>(
      [this](const std::shared_ptr<ITRVNAppleAppTrackingComplianceService>& service) {
        if (!service->IsEnabled() || !service->IsSupported()) {
          // No status is stored, so Apply takes its fallback and resolves with neither acceptance
          // nor refusal.
          state_->AddFlag(Flags::AppTrackingTransparencyHasResolved);
          return;
        }
        const AppTrackingAuthorizationStatus status = service->TrackingAuthorizationStatus();
        if (status != AppTrackingAuthorizationStatus::NotDetermined) {
          SetStatus(status);
          return;
        }
        // The answer can arrive after this integration is destroyed; the weak pointer is checked
        // before the captured this is used.
        service->RequestTrackingAuthorization([this, weak = weak_from_this()](AppTrackingAuthorizationStatus answer) {
          if (weak.lock()) SetStatus(answer);
        });
      });
}

void ComplianceAppTrackingTransparencyAbstract::SetStatus(AppTrackingAuthorizationStatus status) {
  // Stored before the flag is added, because the last flag can lead straight to Apply, which reads
  // it.
  status_ = status;
  state_->AddFlag(Flags::AppTrackingTransparencyHasResolved);
}

void ComplianceAppTrackingTransparencyAbstract::Apply() {
  if (!ShouldApply()) return;
  if (status_) {
    // Any status other than Authorized counts as refused, NotDetermined included if the request
    // answers with it.
    InvokeApplied(*status_ == AppTrackingAuthorizationStatus::Authorized);
    return;
  }
  std::shared_ptr<ITRVNAppleAppTrackingComplianceService> service;
  // Without a cached service the && stops before the pointer is used, and both logged values are
  // false.
  const bool cached = TryGetCachedService(service);
  logger().Debug("There is no status has been provided. Falling back to default resolve. Service Enabled={0}, Supported={1}",
                 cached && service->IsEnabled(), cached && service->IsSupported());
  InvokeResolved();
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration

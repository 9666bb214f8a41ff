#pragma once
// The framework's start-up sequence: prepares the process, then loads the core services in four tiers
// through the process-wide service container. Tier 2 waits for core compliance to report itself
// initialised, tier 4 for the compliance service to resolve every question (on a first start, the
// player's answers). TVApp runs one of these per process; tests make their own. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Source/Framework/Core/App/TVAppConfig.h"
#include "Source/Framework/Core/App/TVAppServices.h"
#include "Source/Framework/Core/Events/EventDispatchAction.h"
#include "Source/Framework/Core/Infra/Mode.h"

namespace TovelGames::Framework::Core::Logging {
class Logger;
}

namespace TovelGames::Framework::Core::App {

class TVAppStartup {
 public:
  // Core compliance and compliance are required: the gates wait for their events.
  explicit TVAppStartup(TVAppServices services);
  ~TVAppStartup();
  TVAppStartup(const TVAppStartup&) = delete;
  TVAppStartup& operator=(const TVAppStartup&) = delete;

  // Returns once tier 3 is loaded, or earlier at a gate that is still closed. TVException 60400005 for
  // an empty app id, after the context initialiser, the culture and the file cache have run.
  void Init(const TVAppConfig& appConfig);

  // Raised once, after tier 4.
  sys::Event<>& OnInitCompleted() { return onInitCompleted_; }
  bool Initialized() const { return initialized_; }

  // TVException 60400002 until the core contexts are written.
  std::optional<std::string> AppId() const;
  Infra::Mode RunMode() const;

  bool IsFirstInstallSession() const;
  // -1 before tier 3.
  std::int64_t GetFirstInstallTimestamp() const;
  bool ShouldShowAppleAppTrackingTransparencyPopup() const;

 private:
  void RunContextInitializer();
  void ForceCulture();
  void StartFileCache();
  void LoadCoreTier1Services();
  void CheckAndContinueLoadingTier2Services();
  void LoadCoreTier2Services();
  void LoadCoreTier3Services();
  void OnComplianceServiceAllResolved();
  void OnAppleAppTrackingTransparencyConsentChanged(
      Framework::Services::CoreCompliance::AppTrackingAuthorizationStatus status);
  void CheckAndContinueInitIfFlagAreOk();
  void ContinueAfterLoadingTier3CoreServicesCompleted();
  void LoadCoreTier4Services();
  void TrackAnalyticsEventListener(const std::string& eventType, const EventPayload& payload);
  void RequireContexts(const char* key) const;

  const Logging::Logger& logger_;
  TVAppServices services_;
  std::optional<TVAppConfig> appConfig_;
  bool started_ = false;
  bool ctxInitialized_ = false;
  bool initialized_ = false;
  bool flagComplianceServiceCompletedEventReceived_ = false;
  bool flagTVAppCoreInitCompletedEventReceived_ = false;
  bool flagAppleATTComplianceCompletedEventReceived_ = false;
  bool flagTier1ServiceLoadCompleted_ = false;
  bool flagTier2ServiceLoadCompleted_ = false;
  bool flagTier3ServiceLoadCompleted_ = false;
  bool flagTier4ServiceLoadCompleted_ = false;
  bool coreComplianceServiceLoadCompleted_ = false;
  std::shared_ptr<Framework::Services::CoreCompliance::ITRVNCoreComplianceService> coreComplianceService_;
  std::shared_ptr<Framework::Services::Analytics::IAnalyticsService> analyticsService_;
  std::shared_ptr<Framework::Services::Compliance::IComplianceService> complianceService_;
  std::shared_ptr<Framework::Services::Analytics::Attribution::ITRVNAttributionService> attributionService_;
  std::optional<sys::SubscriptionId> coreComplianceInitializedSubscription_;
  std::optional<sys::SubscriptionId> trackingConsentSubscription_;
  std::optional<sys::SubscriptionId> allResolvedSubscription_;
  std::optional<std::string> analyticsListenerRef_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  sys::Event<> onInitCompleted_;
};

}  // namespace TovelGames::Framework::Core::App

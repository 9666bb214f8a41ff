#pragma once
// The runner of the native path: starts the native ad SDK, answers the facade's queries from it, and
// turns the SDK's runner-level messages (session start, mediator start, tracking authorisation,
// impressions, the anonymous auth session, tracking calls) into the runner base's static events. Once
// the mediator reports, it runs consent management, so the facade hears of the mediator only when
// consent is settled.
//
// Main thread only: the facade's calls and the SDK's messages (frame phase 4) both arrive there. The
// static state outlives every runner; disposing a runner sends nothing to the SDK.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE {

class AdsRunner : public AdsRunnerBase {
 public:
  // The code the message receiver passes with each runner-level message.
  enum class NativeMessageType : std::int32_t {
    SessionStartSuccess = 0,
    SessionStartFailure = 1,
    MediatorSdkInitializationFinished = 2,
    RequestIDFATrackingAuthorizationCompletion = 3,
    DidTrackImpression = 4,
    DidTrackImpressionData = 5,
    AuthSessionFetchSuccess = 6,
    AuthSessionFetchFailure = 7,
    MakeTrackCall = 8,
  };

  using TokenFetchComplete = std::function<void(const std::optional<std::string>& token)>;
  using SessionStartEvent = sys::Event<QADEConstants::SDK, const std::string&>;

  // Raised with the SDK and its text; nothing in the product listens.
  static inline SessionStartEvent SessionStartSuccess;
  static inline SessionStartEvent SessionStartFailure;
  // Receives the next anonymous auth token; none until first armed, and it stays armed after it ran.
  static inline TokenFetchComplete AuthenticationTokenFetchComplete;

  // Arms it for `userContext` (may be none): the token becomes the consent parameters' auth token and
  // a consent-management pass starts, completing for that context.
  static void SetAuthenticationTokenFetchComplete(std::shared_ptr<UserContext> userContext);

  // Every runner-level message of the SDK. A malformed one (no ":" where the form has one, fewer than
  // eight tracking fields) is dropped; a type outside the enumeration does nothing.
  static void RaiseEventForNativeMessage(const std::string& message, NativeMessageType type);

  // Switches the runner base and the consent manager to the native implementation, keeps the consent
  // configuration (may be none) for the mediator's report and binds the SDK (AndroidJavaException when
  // it is missing).
  explicit AdsRunner(std::optional<ConsentManagementConfiguration> cmpConfigs);

  void Start(std::shared_ptr<QadeContext> qadeContext, const std::optional<std::string>& appId, std::int32_t clientId,
             std::shared_ptr<AdClientConfigOptions> options, const std::optional<std::string>& appVersion) override;
  void StartStandInAdLoad() override;
  void Pause() override;
  void Resume() override;
  // Asks the SDK.
  bool Started() override;
  // The SDK decides: a write is ignored.
  void SetStarted(bool) override {}
  bool Paused() override;
  void SetEnvironment(QAPEnvironment environment) override;
  // Also becomes the runner base's default mediator.
  void SetDefaultMediator(QADEConstants::Mediator defaultMediator) override;
  bool CanRequestTrackingAuthorization() override { return false; }
  void RequestTrackingAuthorization() override {}
  std::uint64_t TrackingAuthorizationStatus() override { return 0; }
  std::optional<std::string> Version() override;
  std::optional<AdImpressionDetails> GetLastBannerImpressionDetails() override;
  std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails() override;
  std::optional<QalviPrivacyPolicy> GetPrivacyPolicy() override;
  std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo() override;
  bool ShowMediationDebugger() override;
  // The consent manager's view while its configuration names Usercentrics; the SDK's privacy policy
  // otherwise.
  std::optional<QalviTapjoyConsent> GetTapjoyConsent() override;

 private:
  static void OnSessionOrMediatorMessage(const std::string& message, NativeMessageType type);
  static void OnMediatorSdkInitializationFinished(QADEConstants::SDK sdk, std::string log);
};

}  // namespace Qalvi::QADE

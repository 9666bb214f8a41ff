#pragma once
// The ad engine's consent manager, one per process: holds the consent configuration the engine server
// sent, takes consent from the consent-management SDK and passes it on per ad network through the
// applier, and reports consent events through the reporter (both of the implementation in use).
//
// In passive mode the game drives the consent-management SDK; the manager only applies its consents
// when told to. In active mode it initialises the SDK, restores or clears its session and shows its
// consent screens. Refusals go to the caller's callback (and the log), never as errors; only applying
// consent without a configuration raises (sys::InvalidOperationException).
//
// Main thread only. SDK actions run as frame routines on the routine host (the facade's object): an
// action is tried once and then at most five times more, one second of real time apart; an SDK that
// never answers keeps its action polling every frame without calling back.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Consent/Usercentrics.h"
#include "Engine/Consent/UsercentricsTypes.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"
#include "Sdk/Ads/Engine/ConsentManagementReporter.h"
#include "Sdk/Ads/Engine/ConsentManagementStatus.h"
#include "Sdk/Ads/Engine/ConsentManagementStorage.h"
#include "Sdk/Ads/Engine/IConsentManagementApplier.h"
#include "Sdk/Ads/Engine/IConsentManager.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"

namespace Qalvi::QADE {

class ConsentManager final : public IConsentManager, public std::enable_shared_from_this<ConsentManager> {
 public:
  using Implementation = InitializationConfiguration::Implementation;
  using Vendor = ConsentManagementConfiguration::Implementation;
  using ErrorCallback = std::function<void(const std::string& error)>;
  // Receives the error text, none on success.
  using CompletionCallback = std::function<void(const std::optional<std::string>& error)>;

  static constexpr std::string_view CmpCreativeType = "cmp";
  static constexpr int RetryLimit = 5;
  static constexpr float RetryIntervalSeconds = 1.0f;
  static constexpr std::string_view TapjoyNetworkName = "tapjoy";

  enum class ConsentManagementAction : std::int32_t { Initialize = 0, RestoreUserSession = 1 };
  struct CallbackExecutionContext {
    bool HasExecuted = false;
    std::optional<std::string> ErrorMessage;
  };
  // One SDK action under retry; `Callback` starts the SDK call, whose answer fills `ExecutionContext`.
  struct ConsentManagementActionContext {
    std::optional<std::string> ControllerId;
    ConsentManagementAction ActionType = ConsentManagementAction::Initialize;
    std::function<void()> Callback;
    std::shared_ptr<CallbackExecutionContext> ExecutionContext = std::make_shared<CallbackExecutionContext>();
  };

  // An implementation's applier and reporter.
  struct ImplementationPair {
    std::shared_ptr<IConsentManagementApplier> applier;
    std::shared_ptr<ConsentManagementReporter> reporter;
  };
  using ImplementationMaker = std::function<ImplementationPair()>;

  // Created on first use; replaced only by a hard reset after a clear.
  static std::shared_ptr<ConsentManager> Instance();
  // How the native implementation's pair is made: the native bridge installs it when the program
  // loads. Without it the native implementation has no applier and no reporter.
  static void InstallNativeImplementation(ImplementationMaker maker);
  // A fresh manager and a fresh check for the SDK's object, as at the start of a run: for a new engine
  // in the same process.
  static void ResetForNewRun();
  // The component whose object runs the SDK actions; the facade sets itself when it wakes.
  static void SetRoutineHost(stavo::Ref<stavo::Component> host);

  // Held by a shared pointer: SDK answers and actions keep the manager they belong to.
  ConsentManager() = default;

  Implementation GetImplementation() const { return implementation_; }
  // Native or StavoQade installs that implementation's applier and reporter; other values change nothing.
  void SetImplementation(Implementation implementation);
  bool EnablePassiveMode() const { return enablePassiveMode_; }
  void SetEnablePassiveMode(bool enabled) { enablePassiveMode_ = enabled; }
  // Set once this manager initialised the SDK (active mode only).
  bool CmpEnabled() const { return cmpEnabled_; }
  const ConsentManagementStatus& ConsentStatusAtInitialization() const { return consentStatusAtInitialization_; }
  bool CmpTapjoyConsent() const { return cmpTapjoyConsent_; }
  bool ShouldCollectConsent() const { return shouldCollectConsent_; }
  const std::optional<ConsentManagementConfiguration>& GetConsentManagementConfiguration() const { return configuration_; }
  void SetConsentManagementConfiguration(std::optional<ConsentManagementConfiguration> configuration) {
    configuration_ = std::move(configuration);
  }
  const std::shared_ptr<ConsentManagementReporter>& Reporter() const { return reporter_; }
  void SetReporter(std::shared_ptr<ConsentManagementReporter> reporter) { reporter_ = std::move(reporter); }
  const std::shared_ptr<IConsentManagementApplier>& Applier() const { return applier_; }
  void SetApplier(std::shared_ptr<IConsentManagementApplier> applier) { applier_ = std::move(applier); }
  ConsentManagementStorage& Storage();
  // A configuration is held and names the consent-management SDK.
  bool UsingCmp() const { return configuration_ && configuration_->UsingCmp(); }
  // The game's settings id, else the built-in one; a blank id is ignored.
  std::string DefaultSettingsId() const;
  void SetDefaultSettingsId(const std::optional<std::string>& settingsId);

  // Active mode: initialises the SDK with an enabled configuration that names it.
  void Initialize(std::optional<ConsentManagementConfiguration> config, std::function<void(bool shouldCollectConsent)> onSuccess,
                  ErrorCallback onError);
  // Active mode, once initialised: takes over the player's session of that controller id.
  void RestoreUserSession(const std::optional<std::string>& controllerId, std::function<void()> onSuccess,
                          ErrorCallback onError);
  // Active mode, once initialised: forgets the session and the stored player; a hard reset also
  // replaces this manager by a fresh one.
  void ClearUserSession(CompletionCallback onComplete, bool shouldHardReset);
  bool ShouldClearUserSession(const std::optional<std::string>& playerId, const ConsentManagementConfiguration& config);
  bool ShouldRestore(const std::optional<std::string>& playerId, const ConsentManagementConfiguration& config);

  void ShowFirstLayer(CompletionCallback onDismissed);
  void ShowConsentSettingsDialog(bool showCloseButton, CompletionCallback onDismissed);
  void ReadyToCollectConsent();
  // Passive mode: applies the SDK's current consents. Raises without a configuration with mappings.
  void ReadyToApplyConsent() override;
  // Passive mode: every network without consent subject to GDPR. Raises without a configuration.
  void SignalNotSubjectToGdpr() override;

  void ApplyConsent(const std::optional<std::vector<stavo::UsercentricsServiceConsent>>& consents);
  void ApplyConsent(const stavo::UsercentricsReadyStatus& status);
  void ApplyAllConsent(bool isOptedIn, bool isSubjectToGdpr);
  void SetAdEngineConsentManagementAttributes();
  static void ApplyAllConsent(const ConsentManagementConfiguration::Mappings& dpsMappings, bool isOptedIn,
                              bool isSubjectToGdpr);
  static void SetAdEngineConsentManagementAttributes(bool cmpShouldCollectConsent, Vendor cmpVendor, bool cmpEnabled,
                                                     bool cmpShouldReprompt);
  // Once per run: puts the SDK on an object "Usercentrics" when the scene has none.
  static void CheckUsercentricsObject();

  // The action under retry, from `currentRetry` on; see the header's opening.
  static stavo::Routine ExecuteConsentManagementAction(std::shared_ptr<ConsentManager> self,
                                                       ConsentManagementActionContext context,
                                                       std::function<void()> onSuccess, ErrorCallback onError,
                                                       int currentRetry);

 private:
  void StartAction(ConsentManagementActionContext context, std::function<void()> onSuccess, ErrorCallback onError);
  void GiveUp(const ConsentManagementActionContext& context, ErrorCallback onError);
  // Applies the SDK's answer of an initialisation or restore and sends the attributes.
  void TakeReadyStatus(const stavo::UsercentricsReadyStatus& status);
  // Reports, applies and announces a consent screen's answer.
  void TakeUserResponse(const stavo::UsercentricsConsentUserResponse& response, bool firstLayer);
  void ApplyAllConsentWith(const ConsentManagementConfiguration::Mappings& dpsMappings, bool isOptedIn,
                           bool isSubjectToGdpr);
  void SendAttributes(bool cmpShouldCollectConsent, Vendor cmpVendor, bool cmpEnabled, bool cmpShouldReprompt);
  // The SDK call of an action, whose answer fills the action's execution state.
  using SdkCall = std::function<void(stavo::Usercentrics& sdk, stavo::Usercentrics::ReadyCallback onReady,
                                     stavo::Usercentrics::ErrorCallback onError)>;
  ConsentManagementActionContext MakeAction(ConsentManagementAction action, std::optional<std::string> controllerId,
                                            SdkCall call);
  const ConsentManagementConfiguration::Mappings* Mappings() const;
  // Whether this manager initialised the SDK and the SDK is still initialised.
  bool SdkReady() const;

  Implementation implementation_ = Implementation::Native;
  std::unique_ptr<ConsentManagementStorage> storage_;
  bool shouldCollectConsent_ = false;
  std::optional<ConsentManagementConfiguration> configuration_;
  std::optional<std::string> defaultSettingsId_;
  std::shared_ptr<ConsentManagementReporter> reporter_;
  std::shared_ptr<IConsentManagementApplier> applier_;
  bool cmpEnabled_ = false;
  ConsentManagementStatus consentStatusAtInitialization_;
  bool cmpTapjoyConsent_ = false;
  bool enablePassiveMode_ = false;
};

// "Initialize" or "RestoreUserSession".
std::string ActionName(ConsentManager::ConsentManagementAction action);

}  // namespace Qalvi::QADE

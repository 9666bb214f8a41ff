/*
 * Drives the consent SDK for the current player and passes the resulting consents to the ad SDK
 * through the applier. Initialising and restoring are packed into an action context and run by a
 * routine that polls the context's state, retries errors and finally gives up into a denied state;
 * clearing and the consent screens call the SDK directly. A ready status or a player's response
 * updates the manager's flags first, and the flags are then sent to the applier. The current
 * manager can be replaced by a hard reset, so callbacks hold their own manager and do not look up
 * the current one.
 */
#include "Sdk/Ads/Engine/ConsentManager.h"

#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Base/WhiteSpace.h"
#include "Engine/Consent/Usercentrics.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManagementSettings.h"
#include "Sdk/Ads/Engine/StavoQadeConsentManagementApplier.h"
#include "Sdk/Ads/Engine/StavoQadeConsentManagementReporter.h"

namespace Qalvi::QADE {

namespace {

constexpr std::string_view kSdkObjectName = "Usercentrics";
// Follows a method name, as in "ShowFirstLayer cannot be invoked if the Usercentrics SDK has not
// yet been initialized...".
constexpr std::string_view kNotInitializedSuffix =
    " cannot be invoked if the Usercentrics SDK has not yet been initialized or if vendor consent management is not used";

// Held in a shared_ptr because the manager calls shared_from_this and weak_from_this, which need
// an owning shared_ptr.
std::shared_ptr<ConsentManager>& TheInstance() {
  static std::shared_ptr<ConsentManager> instance;
  return instance;
}

ConsentManager::ImplementationMaker& NativeImplementationMaker() {
  static ConsentManager::ImplementationMaker maker;
  return maker;
}

// Kept outside the manager, so the host stays set when a hard reset or a new run replaces the
// instance.
stavo::Ref<stavo::Component>& RoutineHost() {
  static stavo::Ref<stavo::Component> host;
  return host;
}

bool& UsercentricsObjectChecked() {
  static bool checked = false;
  return checked;
}

// The SDK's options that the manager owns, back to what it starts from.
void ResetEditableOptions(stavo::Usercentrics& sdk) {
  // Called before initialising, so that options of an earlier configuration do not carry over, and
  // again after a hard reset. SettingsID is not touched here; Initialize sets it right afterwards.
  sdk.RulesetID = std::string();
  sdk.Options.consentMediation = false;
  sdk.Options.defaultLanguage = std::string();
  sdk.Options.networkMode = stavo::UsercentricsNetworkMode::World;
  sdk.Options.version = "latest";
  sdk.Options.android.disableSystemBackButton = true;
  sdk.Options.android.statusBarColor = std::string();
}

// An exception_ptr can be read only by rethrowing it. The pointer must not be null, as rethrowing
// a null one is undefined.
std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

std::shared_ptr<ConsentManager> ConsentManager::Instance() {
  auto& instance = TheInstance();
  if (!instance) instance = std::make_shared<ConsentManager>();
  return instance;
}

// Lowers the checked flag too, so that the new run looks for its own SDK object. The routine host
// and the native maker are kept.
void ConsentManager::ResetForNewRun() {
  TheInstance() = std::make_shared<ConsentManager>();
  UsercentricsObjectChecked() = false;
}

// Takes effect at the next SetImplementation(Native); the applier and reporter in use do not
// change here.
void ConsentManager::InstallNativeImplementation(ImplementationMaker maker) {
  NativeImplementationMaker() = std::move(maker);
}

void ConsentManager::SetRoutineHost(stavo::Ref<stavo::Component> host) { RoutineHost() = std::move(host); }

void ConsentManager::SetImplementation(Implementation implementation) {
  switch (implementation) {
    case Implementation::Native: {
      const ImplementationMaker& maker = NativeImplementationMaker();
      // Without a maker both parts become null. The code that applies consent, sends attributes or
      // reports tests for that and does nothing.
      ImplementationPair pair = maker ? maker() : ImplementationPair{};
      applier_ = std::move(pair.applier);
      reporter_ = std::move(pair.reporter);
      break;
    }
    case Implementation::StavoQade:
      applier_ = std::make_shared<StavoQadeConsentManagementApplier>();
      reporter_ = std::make_shared<StavoQadeConsentManagementReporter>();
      break;
    // An unknown value returns before the assignment below, so the implementation, applier and
    // reporter stay in step.
    default:
      return;
  }
  implementation_ = implementation;
}

// Created on first use and owned by this manager, so the reference must not outlive it. A
// replacement manager reads the same record, which lives in the preferences.
ConsentManagementStorage& ConsentManager::Storage() {
  if (!storage_) storage_ = std::make_unique<ConsentManagementStorage>();
  return *storage_;
}

std::string ConsentManager::DefaultSettingsId() const {
  if (defaultSettingsId_ && !defaultSettingsId_->empty()) return *defaultSettingsId_;
  return std::string(ConsentManagementSettings::DefaultSettingsId);
}

// A blank id is ignored and an id set earlier stays in force.
void ConsentManager::SetDefaultSettingsId(const std::optional<std::string>& settingsId) {
  if (sys::IsNullOrWhiteSpace(settingsId)) {
    AdLogger::Info("ConsentManager: The provided DefaultSettingsId is either null or whitespaces");
    return;
  }
  defaultSettingsId_ = settingsId;
}

// Points into configuration_, so use it at once: it goes stale when the configuration is replaced.
// Null while there is no configuration.
const ConsentManagementConfiguration::Mappings* ConsentManager::Mappings() const {
  return configuration_ ? &configuration_->DpsMappings : nullptr;
}

// cmpEnabled_ is raised by a successful Initialize action, so an SDK initialised elsewhere does
// not count as ready for this manager.
bool ConsentManager::SdkReady() const {
  const auto sdk = stavo::Usercentrics::Instance();
  return cmpEnabled_ && sdk && sdk->IsInitialized();
}

// --- SDK actions

void ConsentManager::Initialize(std::optional<ConsentManagementConfiguration> config,
                                std::function<void(bool shouldCollectConsent)> onSuccess, ErrorCallback onError) {
  // The refusals come before any change of state: a rejected call leaves the stored configuration
  // and the SDK options as they were, and is not retried.
  if (enablePassiveMode_) {
    if (onError) onError("Initialize cannot be invoked when Passive Mode is enabled");
    return;
  }
  if (!config || !config->Enabled || !config->UsingCmp()) {
    if (onError) {
      onError(
          "Initialize cannot be invoked with a null configuration or with a configuration that does not enable CMP and "
          "does not specify the vendor: Usercentrics");
    }
    return;
  }
  const auto sdk = stavo::Usercentrics::Instance();
  if (!sdk) {
    if (onError) onError("Initialize cannot be invoked while the scene holds no Usercentrics SDK object");
    return;
  }
  // Stored before the SDK is called, because the ready status is turned into network consents with
  // this configuration's mappings and sent with its vendor.
  configuration_ = std::move(config);
  ResetEditableOptions(*sdk);
  sdk->SettingsID = configuration_->SettingsId.value_or("");

  auto context = MakeAction(ConsentManagementAction::Initialize, std::nullopt,
                            [](stavo::Usercentrics& sdk, auto onReady, auto onError) {
                              sdk.Initialize(std::move(onReady), std::move(onError));
                            });
  const std::weak_ptr<ConsentManager> weakSelf = weak_from_this();
  StartAction(
      std::move(context),
      [weakSelf, onSuccess = std::move(onSuccess)] {
        // The routine holds the manager while it runs this, so the lock succeeds there. The
        // collect flag is read now, after the ready status has set it.
        const auto self = weakSelf.lock();
        if (onSuccess && self) onSuccess(self->shouldCollectConsent_);
      },
      std::move(onError));
}

void ConsentManager::RestoreUserSession(const std::optional<std::string>& controllerId, std::function<void()> onSuccess,
                                        ErrorCallback onError) {
  if (enablePassiveMode_) {
    if (onError) onError("RestoreUserSession cannot be invoked when Passive Mode is enabled");
    return;
  }
  if (!SdkReady()) {
    if (onError) {
      onError(
          "RestoreUserSession cannot be invoked if the Usercentrics SDK has not yet been initialized or when vendor "
          "consent management is not used");
    }
    return;
  }
  if (sys::IsNullOrWhiteSpace(controllerId)) {
    if (onError) {
      onError("The provided controllerId is invalid. It is either null, empty or only contains whitespace characters");
    }
    return;
  }
  // The id is copied into the call because the call runs again on a retry, when the caller's
  // string may be gone.
  auto context = MakeAction(ConsentManagementAction::RestoreUserSession, controllerId,
                            [id = *controllerId](stavo::Usercentrics& sdk, auto onReady, auto onError) {
                              sdk.RestoreUserSession(id, std::move(onReady), std::move(onError));
                            });
  StartAction(std::move(context), std::move(onSuccess), std::move(onError));
}

// Wraps one SDK call so that it can be repeated. The SDK's answer is written to the shared
// execution state, which the routine polls; success and failure are told apart by whether an error
// message is present.
ConsentManager::ConsentManagementActionContext ConsentManager::MakeAction(ConsentManagementAction action,
                                                                         std::optional<std::string> controllerId,
                                                                         SdkCall call) {
  ConsentManagementActionContext context;
  context.ControllerId = std::move(controllerId);
  context.ActionType = action;
  // The callbacks hold the state weakly while the routine's context owns it. An answer that comes
  // after the routine has ended finds no state and changes nothing.
  const std::weak_ptr<CallbackExecutionContext> execution = context.ExecutionContext;
  const std::weak_ptr<ConsentManager> weakSelf = weak_from_this();
  const bool initializes = action == ConsentManagementAction::Initialize;
  context.Callback = [execution, weakSelf, initializes, call = std::move(call)] {
    // Looked up on each attempt, because the SDK object can disappear between retries. Its absence
    // is recorded as an ordinary error, so it uses up a retry.
    const auto sdk = stavo::Usercentrics::Instance();
    if (!sdk) {
      if (const auto state = execution.lock()) *state = {true, "The Usercentrics SDK object is gone"};
      return;
    }
    call(
        *sdk,
        [execution, weakSelf, initializes](const stavo::UsercentricsReadyStatus& status) {
          const auto state = execution.lock();
          const auto self = weakSelf.lock();
          if (!state || !self) return;
          // Raised before the status is taken, since TakeReadyStatus sends cmpEnabled_ to the ad
          // SDK.
          if (initializes) self->cmpEnabled_ = true;
          self->TakeReadyStatus(status);
          // Set last: the routine goes on when it sees this, and the success callback then reads
          // flags that TakeReadyStatus has written.
          state->HasExecuted = true;
        },
        [execution](const std::string& error) {
          if (const auto state = execution.lock()) *state = {true, error};
        });
  };
  return context;
}

// Serves both initialising and restoring. The flag and the consents are settled before the
// attributes go out, because the attributes carry the flag.
void ConsentManager::TakeReadyStatus(const stavo::UsercentricsReadyStatus& status) {
  shouldCollectConsent_ = status.shouldCollectConsent;
  ApplyConsent(status);
  SetAdEngineConsentManagementAttributes();
}

void ConsentManager::StartAction(ConsentManagementActionContext context, std::function<void()> onSuccess,
                                 ErrorCallback onError) {
  const stavo::Ref<stavo::Component> host = RoutineHost();
  // Without a host no routine can run, so the action fails at once with no retry.
  if (!host) {
    AdLogger::Error("ConsentManager: No object hosts the Usercentrics " + ActionName(context.ActionType) + " action");
    if (onError) onError(ActionName(context.ActionType) + " cannot be run without the QADEManager object");
    return;
  }
  // Passing shared_from_this keeps this manager alive until the routine ends, even if a hard reset
  // replaces it as the current one.
  host->StartRoutine(ExecuteConsentManagementAction(shared_from_this(), std::move(context), std::move(onSuccess),
                                                    std::move(onError), 0));
}

// Makes one first attempt and up to RetryLimit retries. currentRetry counts the failures so far:
// if the limit were 3, failures one to three would each lead to another attempt, and the fourth
// would make it 4 and give up. It is static and takes everything by value so that the coroutine
// frame owns what it uses across yields.
stavo::Routine ConsentManager::ExecuteConsentManagementAction(std::shared_ptr<ConsentManager> self,
                                                              ConsentManagementActionContext context,
                                                              std::function<void()> onSuccess, ErrorCallback onError,
                                                              int currentRetry) {
  // The context lives in the coroutine frame, so this reference stays valid across the yields.
  CallbackExecutionContext& state = *context.ExecutionContext;
  for (;;) {
    // False on the first round, when nothing has run yet; a later round gets here with the answer
    // of the attempt before.
    if (state.HasExecuted && !state.ErrorMessage) {
      if (onSuccess) onSuccess();
      co_return;
    }
    if (currentRetry > RetryLimit) {
      self->GiveUp(context, std::move(onError));
      co_return;
    }
    if (currentRetry > 0) {
      AdLogger::Info("ConsentManager: Usercentrics " + ActionName(context.ActionType) + " will be retried in 1 second(s)");
      // The wait stands at the top of the loop because a coroutine may not yield inside a catch
      // handler.
      co_yield stavo::WaitForSecondsRealtime{RetryIntervalSeconds};
    }
    // Clears the last answer. Otherwise the old HasExecuted would end the polling below before the
    // SDK has replied, and the old error would be counted again.
    state = {};
    try {
      if (context.Callback) context.Callback();
    } catch (...) {
      // The SDK refused synchronously: an error like any other, so the action is retried or given up.
      state = {true, ErrorText(std::current_exception())};
    }
    while (!state.HasExecuted) co_yield stavo::NextFrame{};
    // A success sets the count to 0, and the next round leaves through the success branch at the
    // top.
    currentRetry = state.ErrorMessage ? currentRetry + 1 : 0;
  }
}

// Puts the networks into a denied state before telling the caller: apply refusal under GDPR,
// record it as the initial status, send the attributes, then hard-reset the session. The reset
// comes last because it can replace the current manager, while the steps before it need this one's
// configuration and applier.
void ConsentManager::GiveUp(const ConsentManagementActionContext& context, ErrorCallback onError) {
  const std::string action = ActionName(context.ActionType);
  // Copied because the callback below may run after the routine has destroyed the context.
  const std::optional<std::string> lastError = context.ExecutionContext->ErrorMessage;
  AdLogger::Warning("ConsentManager: Retry limit exceeded! " + action + " failed using the Usercentrics SDK \"" +
                    lastError.value_or("") + "\"");
  ApplyAllConsent(false, true);
  consentStatusAtInitialization_ = ConsentManagementStatus::FromValue(false, Mappings());
  SendAttributes(false, configuration_ ? configuration_->Vendor : Vendor::Qalvi, cmpEnabled_, false);
  // If Initialize never succeeded, SdkReady is false and this call refuses at once. The callback
  // still runs, and the caller gets the action's own error in preference to the refusal.
  ClearUserSession(
      [action, lastError, onError = std::move(onError)](const std::optional<std::string>& clearError) {
        if (!onError) return;
        if (lastError) {
          onError(*lastError);
        } else if (!clearError) {
          onError(action + " failed using the Usercentrics SDK");
        } else {
          onError(action + " failed using the Usercentrics SDK: " + *clearError);
        }
      },
      true);
}

void ConsentManager::ClearUserSession(CompletionCallback onComplete, bool shouldHardReset) {
  if (enablePassiveMode_) {
    AdLogger::Warning("ConsentManager: ClearUserSession cannot be invoked when Passive Mode is enabled");
    if (onComplete) onComplete("ConsentManager: ClearUserSession cannot be invoked when Passive Mode is enabled");
    return;
  }
  if (!SdkReady()) {
    const std::string refusal = "ClearUserSession" + std::string(kNotInitializedSuffix);
    AdLogger::Warning("ConsentManager: " + refusal);
    if (onComplete) onComplete(refusal);
    return;
  }
  // The strong reference keeps the manager alive until the SDK answers.
  const auto self = shared_from_this();
  stavo::Usercentrics::Instance()->ClearUserSession(
      [self, onComplete, shouldHardReset](const stavo::UsercentricsReadyStatus&) {
        // Removed only after the SDK has confirmed, so a failed clear keeps the stored player and
        // time.
        self->Storage().Clear();
        if (shouldHardReset) {
          if (const auto sdk = stavo::Usercentrics::Instance()) ResetEditableOptions(*sdk);
          // Replaces the current manager only if it is still this one; a late answer must not
          // throw away a newer instance. The completion below runs after the swap, so Instance()
          // gives it the new manager.
          if (TheInstance() == self) TheInstance() = std::make_shared<ConsentManager>();
        }
        if (onComplete) onComplete(std::nullopt);
      },
      [onComplete](const std::string& error) {
        AdLogger::Warning("ConsentManager: Failed to ClearUserSession: " + error);
        if (onComplete) onComplete(error);
      });
}

// Decides whether the local session is stale when the server names no controller id. With nothing
// stored, player "p1" differs from null and gives true, while a null player equals it and gives
// false. With "p1" and a time stored, the same player also gives true, because a dated session
// exists that the configuration no longer names.
bool ConsentManager::ShouldClearUserSession(const std::optional<std::string>& playerId,
                                            const ConsentManagementConfiguration& config) {
  // A real controller id means the session may be restored instead, so it is not cleared.
  if (!sys::IsNullOrWhiteSpace(config.ControllerId)) return false;
  const auto storedPlayerId = Storage().PlayerId();
  if (playerId != storedPlayerId) return true;
  return !sys::IsNullOrWhiteSpace(storedPlayerId) && Storage().LastUpdated().has_value();
}

// Restores for a different player, when either time is missing, or when the server's time is
// later. With 1000 ms stored for the same player, a configuration time of 1001 restores and 1000
// does not.
bool ConsentManager::ShouldRestore(const std::optional<std::string>& playerId,
                                   const ConsentManagementConfiguration& config) {
  if (sys::IsNullOrWhiteSpace(config.ControllerId)) return false;
  if (playerId != Storage().PlayerId()) return true;
  const auto storedLastUpdated = Storage().LastUpdated();
  if (!config.LastUpdated || !storedLastUpdated) return true;
  // Compares in milliseconds, the unit in which the storage keeps the time.
  return config.LastUpdated->ToUnixMilliseconds() > storedLastUpdated->ToUnixMilliseconds();
}

// --- consent screens

void ConsentManager::ShowFirstLayer(CompletionCallback onDismissed) {
  // The completion gets an error text when the screen is refused and null once the player has
  // answered.
  if (enablePassiveMode_) {
    if (onDismissed) onDismissed("ShowFirstLayer cannot be invoked when Passive Mode is enabled");
    return;
  }
  if (!SdkReady()) {
    const std::string refusal = "ShowFirstLayer" + std::string(kNotInitializedSuffix);
    AdLogger::Warning("ConsentManager: " + refusal);
    if (onDismissed) onDismissed(refusal);
    return;
  }
  const auto self = shared_from_this();
  stavo::Usercentrics::Instance()->ShowFirstLayer(
      stavo::UsercentricsBannerSettings{},
      [self, onDismissed = std::move(onDismissed)](const stavo::UsercentricsConsentUserResponse& response) {
        // The response is applied before the completion runs, so the caller already sees the new
        // consent state.
        self->TakeUserResponse(response, true);
        if (onDismissed) onDismissed(std::nullopt);
      });
}

void ConsentManager::ShowConsentSettingsDialog(bool showCloseButton, CompletionCallback onDismissed) {
  if (enablePassiveMode_) {
    if (onDismissed) onDismissed("ShowConsentSettingsDialog cannot be invoked when Passive Mode is enabled");
    return;
  }
  if (!SdkReady()) {
    const std::string refusal = "ShowConsentSettingsDialog" + std::string(kNotInitializedSuffix);
    AdLogger::Warning("ConsentManager: " + refusal);
    if (onDismissed) onDismissed(refusal);
    return;
  }
  stavo::UsercentricsBannerSettings settings;
  settings.secondLayerStyle = stavo::UsercentricsSecondLayerStyleSettings{showCloseButton};
  const auto self = shared_from_this();
  stavo::Usercentrics::Instance()->ShowSecondLayer(
      settings, [self, onDismissed = std::move(onDismissed)](const stavo::UsercentricsConsentUserResponse& response) {
        // False marks the settings dialog: an answer here does not cancel a first layer that is
        // still due.
        self->TakeUserResponse(response, false);
        if (onDismissed) onDismissed(std::nullopt);
      });
}

// Reports the choice, applies it to the networks, and only then announces the change, so listeners
// run after the applier has been given the new consents.
void ConsentManager::TakeUserResponse(const stavo::UsercentricsConsentUserResponse& response, bool firstLayer) {
  if (reporter_) reporter_->ReportConsentStatus(response.controllerId, response.userInteraction);
  ApplyConsent(response.consents);
  // An answer on the first layer settles the question, so both prompt flags are dropped and sent
  // again. A later ReadyToCollectConsent then shows nothing.
  if (firstLayer) {
    shouldCollectConsent_ = false;
    if (configuration_) configuration_->ShouldReprompt = false;
    SetAdEngineConsentManagementAttributes();
  }
  AdsRunnerBase::InvokeConsentChanged(ConsentManagementStatus::FromConsents(response.consents, Mappings()));
}

void ConsentManager::ReadyToCollectConsent() {
  if (enablePassiveMode_) {
    AdLogger::Warning("ConsentManager: ReadyToCollectConsent cannot be invoked when Passive Mode is enabled");
    return;
  }
  // Nothing is shown unless initialising succeeded and the SDK asked for consent; this case
  // returns without a log line.
  if (!cmpEnabled_ || !shouldCollectConsent_) return;
  ShowFirstLayer([](const std::optional<std::string>& error) {
    if (error && !error->empty()) AdLogger::Warning("ConsentManager: " + *error);
  });
}

void ConsentManager::ReadyToApplyConsent() {
  if (!enablePassiveMode_) {
    AdLogger::Info("CMP is not in passive mode. ReadyToApplyConsent is a no-op.");
    return;
  }
  const auto sdk = stavo::Usercentrics::Instance();
  // Asks the SDK directly and not through SdkReady, because cmpEnabled_ is raised by this
  // manager's own Initialize, which passive mode refuses.
  if (!sdk || !sdk->IsInitialized()) {
    AdLogger::Warning("CMP (Passive Mode) cannot apply consent as Usercentrics is not initialized.");
    return;
  }
  const auto consents = sdk->GetConsents();
  // Consents can be assigned to networks only through mappings, so real consents without them
  // throw. An empty or missing list does not throw; ApplyConsent logs it and returns.
  if (consents && !consents->empty() && (!configuration_ || configuration_->DpsMappings.Empty())) {
    throw sys::InvalidOperationException(
        "ConsentManager: ReadyToApplyConsent needs a consent configuration with mappings");
  }
  ApplyConsent(consents);
}

void ConsentManager::SignalNotSubjectToGdpr() {
  if (!enablePassiveMode_) {
    AdLogger::Info("CMP is not in passive mode. SignalNotSubjectToGdpr is a no-op.");
    return;
  }
  if (!configuration_) {
    throw sys::InvalidOperationException("ConsentManager: SignalNotSubjectToGdpr needs a consent configuration");
  }
  // Not subject to GDPR, so the applier receives an empty list and false; the opt-in value has no
  // effect.
  ApplyAllConsent(true, false);
}

// --- applying consent

void ConsentManager::ApplyConsent(const std::optional<std::vector<stavo::UsercentricsServiceConsent>>& consents) {
  // An empty list is not read as a refusal: the networks keep whatever was applied before.
  if (!consents || consents->empty()) {
    AdLogger::Warning("The provided consent status list is null or empty");
    return;
  }
  const NetworkConsents networkConsents = ConsentManagementStatus::FromConsents(consents, Mappings()).Consents;
  // One network's answer is also kept in the manager. If the list does not contain that network,
  // the earlier value stays.
  if (const bool* tapjoy = networkConsents.Find(std::string(TapjoyNetworkName))) cmpTapjoyConsent_ = *tapjoy;
  if (applier_) applier_->ApplyConsent(networkConsents, true);
}

void ConsentManager::ApplyConsent(const stavo::UsercentricsReadyStatus& status) {
  // While the player still has to be asked, consent is applied as refused, and any consents in the
  // status are ignored. The recorded initial status follows the same choice.
  if (status.shouldCollectConsent) {
    ApplyAllConsent(false, true);
    consentStatusAtInitialization_ = ConsentManagementStatus::FromValue(false, Mappings());
  } else {
    ApplyConsent(status.consents);
    consentStatusAtInitialization_ = ConsentManagementStatus::FromConsents(status.consents, Mappings());
  }
}

void ConsentManager::ApplyAllConsent(bool isOptedIn, bool isSubjectToGdpr) {
  // Without a configuration the mappings are empty, so no network is named in what gets applied.
  ApplyAllConsentWith(configuration_ ? configuration_->DpsMappings : ConsentManagementConfiguration::Mappings{},
                      isOptedIn, isSubjectToGdpr);
}

// Works on the current manager with mappings given by the caller, for a configuration that the
// manager has not stored.
void ConsentManager::ApplyAllConsent(const ConsentManagementConfiguration::Mappings& dpsMappings, bool isOptedIn,
                                     bool isSubjectToGdpr) {
  Instance()->ApplyAllConsentWith(dpsMappings, isOptedIn, isSubjectToGdpr);
}

void ConsentManager::ApplyAllConsentWith(const ConsentManagementConfiguration::Mappings& dpsMappings, bool isOptedIn,
                                         bool isSubjectToGdpr) {
  if (!applier_) return;
  NetworkConsents consents;
  // The opt-in value counts only under GDPR. With (false, true) the list is built from the
  // mappings with false; with (true, false) it stays empty and only the flag tells the applier
  // what holds.
  if (isSubjectToGdpr) consents = ConsentManagementStatus::FromValue(isOptedIn, &dpsMappings).Consents;
  applier_->ApplyConsent(consents, isSubjectToGdpr);
}

// Sends the manager's own flags. Without a configuration the default vendor is named and
// reprompting is false.
void ConsentManager::SetAdEngineConsentManagementAttributes() {
  SendAttributes(shouldCollectConsent_, configuration_ ? configuration_->Vendor : Vendor::Qalvi, cmpEnabled_,
                 configuration_ && configuration_->ShouldReprompt);
}

void ConsentManager::SetAdEngineConsentManagementAttributes(bool cmpShouldCollectConsent, Vendor cmpVendor, bool cmpEnabled,
                                                            bool cmpShouldReprompt) {
  Instance()->SendAttributes(cmpShouldCollectConsent, cmpVendor, cmpEnabled, cmpShouldReprompt);
}

// Both attribute calls go together, so the ad SDK gets the collect flag along with the vendor and
// enabled state it belongs to.
void ConsentManager::SendAttributes(bool cmpShouldCollectConsent, Vendor cmpVendor, bool cmpEnabled,
                                    bool cmpShouldReprompt) {
  if (!applier_) return;
  applier_->SetShouldCollectConsent(cmpShouldCollectConsent);
  applier_->SetConsentManagementConfigAttributes(VendorName(cmpVendor), cmpEnabled, cmpShouldReprompt);
}

// Looks for the SDK object once per run and creates it if the scene has none. Call it before
// Initialize, which refuses without the object.
void ConsentManager::CheckUsercentricsObject() {
  if (UsercentricsObjectChecked()) return;
  if (!stavo::Usercentrics::Instance()) {
    stavo::Engine& engine = stavo::Engine::Current();
    const auto carrier = engine.CreateObject(std::string(kSdkObjectName));
    carrier->AddComponent<stavo::Usercentrics>();
    // While playing, the created object is marked to survive scene loads, because later actions
    // look the SDK up again.
    if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*carrier);
    AdLogger::Info("ConsentManager: Created the Usercentrics object as none was found in the scene");
  }
  // Set whether the object was found or created, so later calls return at once until
  // ResetForNewRun lowers it.
  UsercentricsObjectChecked() = true;
}

// Any action other than RestoreUserSession is named "Initialize", so a new action needs its own
// case here for logs and error texts.
std::string ActionName(ConsentManager::ConsentManagementAction action) {
  return action == ConsentManager::ConsentManagementAction::RestoreUserSession ? "RestoreUserSession" : "Initialize";
}

}  // namespace Qalvi::QADE

// The facade's start (argument check, the game's context, the init configuration, the runner), the
// relays of the runner's events, pause, resume, the end, and the runner's answers.
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Engine/Core/ApplicationInfo.h"
#include "Sdk/Ads/Engine/AdEntityMapper.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/EnumUtil.h"
#include "Sdk/Ads/Engine/GetConfigRequest.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Engine/TrackContext.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/StavoQade/IAdFactory.h"
#include "Sdk/Ads/StavoQade/ReportService.h"

namespace Qalvi::QADE {

namespace {

using Implementation = InitializationConfiguration::Implementation;

constexpr int kGetInitConfigRetryLimit = 5;
constexpr std::string_view kNotApplicable = "N/A";

bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The maker and the reporter are replaced together, so that a runner is reported by the function
// installed with it.
struct EngineSideRunner {
  QADEManager::EngineSideRunnerMaker make;
  QADEManager::EngineSideConfigReporter report;
};

// The default pair, used until another is installed and again when InstallEngineSideRunner is
// given an empty maker.
EngineSideRunner StavoQadeRunner() {
  return {[](std::shared_ptr<InitializationConfiguration> configuration,
             std::optional<ConsentManagementConfiguration> consentConfiguration) -> std::shared_ptr<AdsRunnerBase> {
            if (!consentConfiguration) return std::make_shared<StavoQadeAdsRunner>(std::move(configuration));
            return std::make_shared<StavoQadeAdsRunner>(std::move(configuration), std::move(consentConfiguration));
          },
          [](AdsRunnerBase& runner, const InitializationConfiguration& configuration) {
            // The configuration is reported through the runner's own factory. When the runner has
            // no factory, or the factory no report service, the report is skipped without a log
            // line.
            const auto factory = runner.AdFactory();
            if (const auto service = factory ? factory->ReportService() : nullptr) {
              service->ReportInitializedConfig(configuration);
            }
          }};
}

// One pair for the whole process, shared by all facades. It is built on first use, so it can be
// replaced before any start without depending on the order of static initialization; the returned
// reference is what lets the installer assign to it.
EngineSideRunner& InstalledEngineSideRunner() {
  static EngineSideRunner installed = StavoQadeRunner();
  return installed;
}

// Development mode wins over whatever the configuration names. Otherwise the LogLevel entry is
// read as text, empty when missing, and turned into a level with Warning as the fallback.
AdLogger::LogLevel SessionLogLevel(const InitializationConfiguration& configuration, bool developmentMode) {
  if (developmentMode) return AdLogger::LogLevel::Trace;
  const auto named = configuration.GetConfig<std::string>(InitializationConfiguration::ConfigKeys::LogLevel, "");
  return Util::EnumUtil::ToEnum(std::optional<std::string>(named), AdLogger::LogLevel::Warning);
}

}  // namespace

// Takes effect at the next StartRunner; a runner already made is untouched. An empty maker
// restores the default pair and ignores the reporter passed with it, while a maker with an empty
// reporter is accepted and simply reports nothing.
void QADEManager::InstallEngineSideRunner(EngineSideRunnerMaker maker, EngineSideConfigReporter reporter) {
  if (!maker) {
    InstalledEngineSideRunner() = StavoQadeRunner();
    return;
  }
  InstalledEngineSideRunner() = {std::move(maker), std::move(reporter)};
}

// Needs both the experimentation flag and a stored configuration of type StavoQade. It is false
// until StartRunner has stored one, and stays false with the flag off whatever the configuration
// says.
bool QADEManager::IsStavoQade() const {
  return implementationExperimentationEnabled_ && initializationConfiguration_ &&
         initializationConfiguration_->Type() == Implementation::StavoQade;
}

// Throws when there is no runner or the runner has no factory, so callers never get null.
// EngineSideFactory below meets the same case with a log line and a null result, which its callers
// must check.
std::shared_ptr<IAdFactory> QADEManager::AdFactory() const {
  auto factory = adsRunner_ ? adsRunner_->AdFactory() : nullptr;
  if (!factory) throw sys::InvalidOperationException("Ad factory has not been started");
  return factory;
}

std::shared_ptr<IAdFactory> QADEManager::EngineSideFactory() const {
  auto factory = adsRunner_ ? adsRunner_->AdFactory() : nullptr;
  if (!factory) AdLogger::Error("Ad factory has not been started");
  return factory;
}

// --- start

void QADEManager::InitializeSDKWithQadeContext(int clientId, const std::string& appId,
                                               std::shared_ptr<QadeContext> context, const std::string& appVersion) {
  // Stored first because the other overload reads the app id from the member, not from an
  // argument. It stays stored even if that overload then refuses the start.
  appId_ = appId;
  InitializeSDKWithQadeContext(clientId, std::move(context), appVersion);
}

// Checks the arguments, adopts the game's context, fills the shared client parameters and options,
// then hooks up the relays and goes for the configuration. The runner is started further down that
// path, possibly only when the configuration request answers.
void QADEManager::InitializeSDKWithQadeContext(int clientId, std::shared_ptr<QadeContext> context,
                                               const std::string& appVersion) {
  const std::string refusal = ValidateInitializeSDKParameters(clientId, appId_, appVersion);
  if (!refusal.empty()) {
    AdLogger::Error("InitializeSDKWithQadeContext error: " + refusal);
    // A refusal is announced like any other initialization result: initialized_ becomes false and
    // OnSDKInitialized carries the text. Context, parameters and subscriptions are left as they
    // were.
    OnSdkInitializationFinished(QADEConstants::SDK::unknown, refusal, false);
    return;
  }
  if (context) {
    // Must run before the move below: values already set on the facade's old context fill the
    // blanks of the game's one, and the old context is dropped right after.
    CascadeProperties(qadeContext_, context);
    qadeContext_ = std::move(context);
    // Written again so that the consent manager hears the game's values.
    qadeContext_->SetEnableCmpPassiveMode(qadeContext_->EnableCmpPassiveMode());
    qadeContext_->SetUsercentricsSdkVersion(qadeContext_->UsercentricsSdkVersion());
  }
  // StartRunner reads the client id and app version back from this shared instance, so it has to
  // be filled before the configuration is fetched.
  auto& parameters = ClientParameters::Instance();
  parameters.ClientId = clientId;
  parameters.AppVersion = appVersion;
  parameters.SdkVersion = std::string(QADEConstants::STAVO_SDK_VERSION);
  parameters.StavoVersion = std::string(stavo::kEngineVersion);
  parameters.AppId = appId_;
  if (adClientConfigOptions_) {
    adClientConfigOptions_->SetDevelopmentModeEnabled(developmentModeEnabled_);
    adClientConfigOptions_->SetContinueLoadingI12Enabled(continueLoadingI12Enabled_);
    adClientConfigOptions_->SetNetworksTestModeEnabled(networksTestModeEnabled_);
  }
  // Subscribed before the runner exists, so that events raised while it starts are already
  // relayed.
  SubscribeToRunnerEvents();
  GetConfigAndStartRunner();
}

// Gathers all the complaints instead of stopping at the first; an empty result means the arguments
// are accepted. An empty app id with version "1.0" and client id 0 gives "Empty appID Invalid
// clientId: 0".
std::string QADEManager::ValidateInitializeSDKParameters(int clientId, const std::optional<std::string>& appId,
                                                         const std::string& appVersion) {
  std::string message;
  if (IsNullOrEmpty(appId)) message += "Empty appID ";
  if (appVersion.empty()) message += "Empty appVersion ";
  if (clientId <= 0) message += "Invalid clientId: " + std::to_string(clientId);
  return message;
}

void QADEManager::SubscribeToRunnerEvents() {
  // The runner base's events outlive the facade: each relay holds the facade's handle, not the facade.
  const stavo::Ref<QADEManager> self(*this);
  AdsRunnerBase::ConsentChanged.Subscribe([self](const ConsentManagementStatus& status) {
    if (auto* facade = self.Get()) facade->OnConsentChanged.Raise(status);
  });
  AdsRunnerBase::MediatorSdkInitializationFinished.Subscribe(
      [self](QADEConstants::SDK sdkName, const std::string& message, bool initialized) {
        // Goes through the facade's method rather than straight to the event, because initialized_
        // has to be updated as well.
        if (auto* facade = self.Get()) facade->OnSdkInitializationFinished(sdkName, message, initialized);
      });
  AdsRunnerBase::RequestIDFATrackingAuthorizationCompletion.Subscribe([self](const std::string& message) {
    auto* facade = self.Get();
    // Without a listener the text is not even parsed, so no warning is logged for a malformed one.
    if (!facade || facade->OnRequestIDFATrackingAuthorizationCompletion.Count() == 0) return;
    std::uint64_t status = 0;
    const auto [end, error] = std::from_chars(message.data(), message.data() + message.size(), status);
    // The whole text must be an unsigned number. "3" is passed on as 3, while "", "-1", "3x" or a
    // value too large for 64 bits is logged and dropped, and the event is not raised.
    if (error != std::errc() || end != message.data() + message.size()) {
      AdLogger::Warning("Ignoring a tracking authorization status that is not a number: " + message);
      return;
    }
    facade->OnRequestIDFATrackingAuthorizationCompletion.Raise(status);
  });
  AdsRunnerBase::DidTrackImpressionData.Subscribe([self](const AdImpressionData& impressionData) {
    // Listeners receive the address of the runner's own object, not a copy.
    if (auto* facade = self.Get()) facade->OnDidTrackImpressionData.Raise(&impressionData);
  });
  AdsRunnerBase::MakeTrackCall.Subscribe(
      [self](const std::optional<std::string>& counter, const std::optional<std::string>& kingdom,
             const std::optional<std::string>& phylum, const std::optional<std::string>& clazz,
             const std::optional<std::string>& family, const std::optional<std::string>& genus,
             const std::optional<std::string>& value, const std::optional<std::string>& milestone) {
        auto* facade = self.Get();
        if (!facade || facade->OnMakeTrackCall.Count() == 0) return;
        facade->OnMakeTrackCall.Raise(TrackContext(counter, kingdom, phylum, clazz, family, genus, value, milestone));
      });
}

void QADEManager::OnSdkInitializationFinished(QADEConstants::SDK sdkName, const std::string& message,
                                              bool initialized) {
  // Set before the event is raised, so that a listener which calls Pause or Resume from its
  // handler already meets the new state.
  initialized_ = initialized;
  OnSDKInitialized.Raise(sdkName, message);
}

// Every path ends in StartRunner. Without a user, token, snId or the experimentation flag it
// starts at once on the empty native configuration; test mode starts on the test one; otherwise
// the request's answer decides, and a failure falls back to the native configuration.
void QADEManager::GetConfigAndStartRunner() {
  const auto user = qadeContext_ ? qadeContext_->UserContext() : nullptr;
  const auto authInfo = user ? user->GetUserAuthInfo() : QADE::UserAuthInfo{};
  if (!user || IsNullOrEmpty(authInfo.SnAuthToken) || IsNullOrEmpty(authInfo.snId) ||
      !implementationExperimentationEnabled_) {
    AdLogger::Warning(
        "Either no auth token or snid or \"IsImplementationExperimentationEnabled=false\". Skipping getInitConfig "
        "call");
    StartRunner(InitializationConfiguration::GetEmptyNativeConfiguration(), std::nullopt);
    return;
  }
  // Comes after the check above, so test mode also needs an auth token, an snId and the
  // experimentation flag; without them the native configuration is used.
  if (TestMode()) {
    StartRunner(InitializationConfiguration::GetTestStavoQadeConfiguration(), std::nullopt);
    return;
  }
  // The handlers may run after this method has returned, so they hold the handle and do nothing
  // when the facade is gone.
  const stavo::Ref<QADEManager> self(*this);
  try {
    const auto request = std::make_shared<GetConfigRequest>(user->PlayerId(), authInfo.SnAuthToken);
    request->Execute(
        [self](const Core::Util::LooseMapPtr& response) {
          auto* facade = self.Get();
          if (!facade) return;
          auto configuration = AdEntityMapper::From<InitializationConfiguration>(response);
          // An answer that is not an object maps to nothing: the shipped configuration then.
          if (!configuration) configuration = InitializationConfiguration::GetEmptyNativeConfiguration();
          // Both settings are read from the same response. The consent part may be absent, and
          // then the runner is made without it.
          facade->StartRunner(std::move(configuration), AdEntityMapper::From<ConsentManagementConfiguration>(response));
        },
        [self](const std::optional<std::string>& error) {
          auto* facade = self.Get();
          if (!facade) return;
          AdLogger::Error("Failed to retrieve config from getInitConfig call " + error.value_or(""));
          facade->StartRunner(InitializationConfiguration::GetEmptyNativeConfiguration(), std::nullopt);
        },
        kGetInitConfigRetryLimit);
  } catch (const std::exception& error) {
    // Making or launching the request may throw; the start still goes on with the native
    // configuration instead of ending here.
    AdLogger::Error(std::string("Error occured making getInitConfig call ") + error.what());
    StartRunner(InitializationConfiguration::GetEmptyNativeConfiguration(), std::nullopt);
  }
}

// Chooses, creates and starts the runner, then sets up what depends on it. The configuration must
// not be null: it is dereferenced for the log level and for the report.
void QADEManager::StartRunner(std::shared_ptr<InitializationConfiguration> initializationConfiguration,
                              std::optional<ConsentManagementConfiguration> consentManagementConfiguration) {
  // The configuration's text is written and redacted only for a line that is let through.
  if (AdLogger::ShouldLogForLevel(AdLogger::LogLevel::Trace)) {
    AdLogger::Trace(LOG_TAG, "StartRunner", initializationConfiguration->ToString());
  }
  // Stored before IsStavoQade is asked, since that method reads the member. Asked earlier, it
  // would judge by the previous configuration, or by none.
  initializationConfiguration_ = std::move(initializationConfiguration);
  const bool useEngineSide = IsStavoQade();
  if (useEngineSide) {
    adsRunner_ = InstalledEngineSideRunner().make(initializationConfiguration_, std::move(consentManagementConfiguration));
  } else {
    adsRunner_ = std::make_shared<AdsRunner>(std::move(consentManagementConfiguration));
  }
  // Set ahead of Start, so that the runner has its environment when it begins.
  adsRunner_->SetEnvironment(environment_);
  const auto& parameters = ClientParameters::Instance();
  adsRunner_->Start(qadeContext_, appId_, parameters.ClientId, adClientConfigOptions_, parameters.AppVersion);
  AdLogger::Info(useEngineSide ? "Using StavoQadeAdsRunner" : "Using AdsRunner");
  if (adClientConfigOptions_) {
    adClientConfigOptions_->SetAutomatedInAppPurchaseTrackingEnabled(automatedInAppPurchaseTrackingEnabled_);
  }
  // The level is worked out here but applied only after the report, so the lines logged up to that
  // point are still filtered by the earlier session settings.
  const auto level = SessionLogLevel(*initializationConfiguration_, developmentModeEnabled_);
  ReportInitializedConfig(useEngineSide);
  AdLogger::SetSessionVariables(level, useEngineSide ? Implementation::StavoQade : Implementation::Native);
  DAPs().emplace();
  CustomContentLoaders().emplace();
  PrestitialAds().emplace();
  InterstitialAds().emplace();
  RewardedAds().emplace();
  // Comes last, so that on a first start no credit reaches this facade before its runner and ad
  // collections are set up.
  SubscribeToCredits();
}

// Each side reports in its own way: the engine side through the installed reporter, if there is
// one, and the native side as an "initializedConfig" event. Both need the configuration to be
// stored, and the reporter needs the runner too.
void QADEManager::ReportInitializedConfig(bool engineSide) {
  if (engineSide) {
    if (InstalledEngineSideRunner().report)
      InstalledEngineSideRunner().report(*adsRunner_, *initializationConfiguration_);
    return;
  }
  auto attributes = std::make_shared<Core::Util::LooseMap>();
  attributes->Set("sdk.mediator", std::string(kNotApplicable));
  attributes->Set("sdk.version", ClientParameters::Instance().SdkVersion.value_or(""));
  attributes->Set("implementation", NameOf(initializationConfiguration_->Type()));
  attributes->Set("configuration", initializationConfiguration_->Name());
  attributes->Set("mediatorConfig", std::string(kNotApplicable));
  NativeInterface::ReportEvent("initializedConfig", sys::DateTime::UtcNow().ToUnixMilliseconds(), attributes,
                               /*shouldFlush=*/false);
}

// --- pause, resume, end

void QADEManager::Pause() {
  AdLogger::Trace(LOG_TAG, "Pause");
  // Passed on only after an initialization that reported success. A pause that comes earlier, or
  // after a failed start, is not remembered and not replayed later.
  if (adsRunner_ && initialized_) adsRunner_->Pause();
}

void QADEManager::Resume() {
  AdLogger::Trace(LOG_TAG, "Resume");
  if (adsRunner_ && initialized_) adsRunner_->Resume();
}

// Silences listeners, then ends the runner, then lets go of the credits. A second call logs its
// line and returns.
void QADEManager::Dispose() {
  AdLogger::Info("QADEManager::Dispose()");
  if (disposed_) return;
  // Cleared before the runner is disposed, so nothing it raises while ending reaches the game
  // through these four events.
  OnSDKInitialized.Clear();
  OnConsentChanged.Clear();
  OnSetPlayerIdCompleted.Clear();
  OnRequestIDFATrackingAuthorizationCompletion.Clear();
  if (adsRunner_) {
    // Called explicitly because the runner is held by a shared pointer: dropping this reference
    // alone would not end it if someone else still held one.
    adsRunner_->Dispose();
    adsRunner_.reset();
  }
  disposed_ = true;
  UnsubscribeFromCredits();
}

// Ends only the credit subscription; disposing the runner and clearing the listeners are left to
// Dispose.
void QADEManager::OnDestroy() { UnsubscribeFromCredits(); }

// --- the runner's answers

bool QADEManager::IsStarted() const { return adsRunner_ && adsRunner_->Started(); }
// With no runner the facade counts as paused, so before a start, and again after Dispose,
// IsStarted is false while this is true.
bool QADEManager::IsPaused() const { return !adsRunner_ || adsRunner_->Paused(); }

// Empty both when there is no runner and when the runner has nothing to tell, so callers cannot
// take an empty result as proof that nothing was started.
std::optional<AdImpressionDetails> QADEManager::GetLastBannerImpressionDetails() const {
  return adsRunner_ ? adsRunner_->GetLastBannerImpressionDetails() : std::nullopt;
}

std::optional<AdImpressionDetails> QADEManager::GetLastFullScreenImpressionDetails() const {
  return adsRunner_ ? adsRunner_->GetLastFullScreenImpressionDetails() : std::nullopt;
}

// Empty rather than 0 without a runner, so that a missing runner is not mistaken for a size.
std::optional<std::int32_t> QADEManager::GetNativeScreenHeight() const {
  if (!adsRunner_) return std::nullopt;
  return adsRunner_->GetNativeScreenHeight();
}

std::optional<std::int32_t> QADEManager::GetNativeScreenWidth() const {
  if (!adsRunner_) return std::nullopt;
  return adsRunner_->GetNativeScreenWidth();
}

std::optional<QalviPrivacyPolicy> QADEManager::GetPrivacyPolicy() const {
  return adsRunner_ ? adsRunner_->GetPrivacyPolicy() : std::nullopt;
}

std::optional<QalviAdsNetworkInfo> QADEManager::GetAdsNetworkInfo() const {
  return adsRunner_ ? adsRunner_->GetAdsNetworkInfo() : std::nullopt;
}

std::optional<QalviTapjoyConsent> QADEManager::TapjoyConsent() const {
  return adsRunner_ ? adsRunner_->GetTapjoyConsent() : std::nullopt;
}

bool QADEManager::ShowMediationDebugger() const { return adsRunner_ && adsRunner_->ShowMediationDebugger(); }

bool QADEManager::CanRequestTrackingAuthorization() const {
  return adsRunner_ && adsRunner_->CanRequestTrackingAuthorization();
}

// Without a runner the request is dropped, not kept for a later start.
void QADEManager::RequestTrackingAuthorization() {
  if (adsRunner_) adsRunner_->RequestTrackingAuthorization();
}

// Answers 0 when there is no runner, so a 0 alone does not show that a runner was asked.
std::uint64_t QADEManager::TrackingAuthorizationStatus() const {
  return adsRunner_ ? adsRunner_->TrackingAuthorizationStatus() : 0;
}

}  // namespace Qalvi::QADE

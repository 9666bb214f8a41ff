#include "Source/Framework/Services/ConsentManagement/Adapters/UsercentricsAdapter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"

namespace TovelGames::Framework::Services::ConsentManagement {

namespace {

using Settings = CMPServiceConsts::Context;
using BuiltIn = CMPServiceConsts::Usercentrics;

constexpr std::string_view kNotReady = "Usercentrics is not ready yet.";

// Reads an optional text setting: absent gives none; present but not text fails with the context's
// reason.
bool TryReadText(const Core::Context& context, std::string_view key, std::optional<std::string>& value,
                 std::string& errorMessage) {
  value.reset();
  if (!context.ContainsData(Settings::Name, key)) return true;
  std::string text;
  std::optional<std::string> error;
  if (!context.TryGet(Settings::Name, key, text, error)) {
    errorMessage = error.value_or("");
    return false;
  }
  value = std::move(text);
  return true;
}

bool IsUsableMap(const FeatureTemplateIdMap& map) {
  return !map.empty() && std::none_of(map.begin(), map.end(), [](const auto& pair) {
    return pair.first == CMPFeatures::Unknown || pair.second.empty();
  });
}

}  // namespace

UsercentricsAdapter::UsercentricsAdapter() : logger_(Core::Logging::Logger::Factory::Create<UsercentricsAdapter>()) {
  UseBuiltInSettings();
}

bool UsercentricsAdapter::IsConsentCollected() const {
  return persistencyService_ && persistencyService_->GetBool(CMPServiceConsts::PersistencyConsentCollected, false);
}

void UsercentricsAdapter::SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> persistencyService) {
  if (!persistencyService) throw sys::ArgumentNullException("persistencyService");
  persistencyService_ = std::move(persistencyService);
}

void UsercentricsAdapter::UseBuiltInSettings() {
  settingsId_ = std::string(BuiltIn::QalviSettingId);
  rulesetId_.reset();
  featureTemplateIdMap_ = BuiltIn::QalviFeatureTemplateIdMap();
  androidStatusBarColor_ = std::string(BuiltIn::QalviAndroidStatusBarColor);
}

bool UsercentricsAdapter::TrySetOptions(const Core::Context& context, std::string& errorMessage) {
  if (!context.HasContext(Settings::Name)) {
    logger_.Debug("No Context data provided therefore Qalvi Defaults will be used for Usercentrics.");
    UseBuiltInSettings();
    return true;
  }
  return TryReadContext(context, errorMessage);
}

bool UsercentricsAdapter::TryReadContext(const Core::Context& context, std::string& errorMessage) {
  std::optional<std::string> settingsId;
  if (!TryReadText(context, Settings::KeyUsercentricsSettingsId, settingsId, errorMessage)) return false;
  if (!settingsId) {
    logger_.Debug("No Setting data provided by Context therefore Qalvi Setting Id will be used for Usercentrics.");
    settingsId = std::string(BuiltIn::QalviSettingId);
  }

  std::optional<std::string> rulesetId;
  if (!TryReadText(context, Settings::KeyUsercentricsRulesetId, rulesetId, errorMessage)) return false;
  if (!rulesetId) {
    logger_.Debug("No Setting data provided by Context therefore Qalvi Ruleset Id will be used for Usercentrics.");
  }

  FeatureTemplateIdMap map;
  if (context.ContainsData(Settings::Name, Settings::KeyUsercentricsFeatureTemplateIdMap)) {
    if (!context.TryGet(Settings::Name, Settings::KeyUsercentricsFeatureTemplateIdMap, map)) {
      errorMessage = "Context 'CMPService' of 'UsercentricsFeatureTemplateIdMap' data is not valid.";
      return false;
    }
    if (!IsUsableMap(map)) {
      errorMessage =
          "Context 'CMPService' of 'UsercentricsFeatureTemplateIdMap' data cannot be empty or empty template id or "
          "Unknown feature as map key.";
      return false;
    }
  } else {
    logger_.Debug(
        "No Setting data provided by Context therefore Qalvi Feature Template Id Map will be used for Usercentrics.");
    map = BuiltIn::QalviFeatureTemplateIdMap();
  }

  std::optional<std::string> statusBarColor;
  if (!TryReadText(context, Settings::KeyUsercentricsAndroidStatusBarColor, statusBarColor, errorMessage)) {
    return false;
  }
  if (!statusBarColor) {
    logger_.Debug(
        "No Setting data provided by Context therefore Qalvi Android Status Bar Color will be used for Usercentrics.");
    statusBarColor = std::string(BuiltIn::QalviAndroidStatusBarColor);
  }

  // Taken only once every setting is usable, so a refused context leaves the earlier settings.
  settingsId_ = std::move(*settingsId);
  rulesetId_ = std::move(rulesetId);
  featureTemplateIdMap_ = std::move(map);
  androidStatusBarColor_ = std::move(statusBarColor);
  return true;
}

stavo::Ref<stavo::Usercentrics> UsercentricsAdapter::FindOrCreateSdk() const {
  stavo::Engine& engine = stavo::Engine::Current();
  stavo::Ref<stavo::SceneObject> carrier = engine.Find(SdkObjectName);
  if (!carrier) carrier = engine.CreateObject(std::string(SdkObjectName));
  if (!carrier->GetComponent<stavo::Usercentrics>()) {
    carrier->AddComponent<stavo::Usercentrics>();
    if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*carrier);
  }
  return stavo::Usercentrics::Instance();
}

void UsercentricsAdapter::ConfigureSdk(stavo::Usercentrics& sdk) const {
  sdk.SettingsID = settingsId_;
  sdk.RulesetID = rulesetId_;
  stavo::UsercentricsOptions options;
  options.defaultLanguage = std::nullopt;
  options.networkMode = BuiltIn::NetworkMode == USNetworkMode::EU ? stavo::UsercentricsNetworkMode::EU
                                                                    : stavo::UsercentricsNetworkMode::World;
  options.debugMode = false;
  options.android.disableSystemBackButton = true;
  options.android.fullScreen = false;
  options.android.statusBarColor = androidStatusBarColor_;
  sdk.Options = std::move(options);
}

void UsercentricsAdapter::Initialize(Completion onComplete) {
  try {
    sdk_ = FindOrCreateSdk();
    logger_.Debug("Initializing Usercentrics Adapter (SettingId={0}, NetworkMode={1})", settingsId_,
                  BuiltIn::NetworkMode);
    ConfigureSdk(*sdk_);
    const std::weak_ptr<UsercentricsAdapter> weak = weak_from_this();
    sdk_->Initialize(
        [weak, onComplete](const stavo::UsercentricsReadyStatus& status) {
          if (auto self = weak.lock()) self->OnInitializeSucceeded(status, onComplete);
        },
        [weak, onComplete](const std::string& message) {
          auto self = weak.lock();
          if (!self) return;
          self->logger_.Error("Usercentrics Initialization has failed with error=" + message);
          self->OnInitializeFailed(onComplete);
        });
  } catch (...) {
    const std::exception_ptr exception = std::current_exception();
    logger_.Error("An exception raised from Usercentrics SDK while the initialization: " + sys::ExceptionMessage(exception),
                  exception);
    OnInitializeFailed(onComplete);
  }
}

void UsercentricsAdapter::OnInitializeSucceeded(const stavo::UsercentricsReadyStatus& status,
                                                const Completion& onComplete) {
  readyStatus_ = status;
  logger_.Debug("Usercentrics initialization success. ShouldCollectConsent={0}", status.shouldCollectConsent);
  if (!status.shouldCollectConsent) PublishConsents(status.consents);
  initialized_ = true;
  if (onComplete) onComplete(true);
  onInitialized_.Raise(this, true);
}

void UsercentricsAdapter::OnInitializeFailed(const Completion& onComplete) {
  if (onComplete) onComplete(false);
  onInitialized_.Raise(this, false);
}

bool UsercentricsAdapter::IsReady() const {
  if (sdk_ && sdk_->IsInitialized()) return true;
  logger_.Warn(kNotReady);
  return false;
}

void UsercentricsAdapter::ShowConsentDialog(Action onDismiss, Action onFailToShow) {
  ShowLayer(Layer::First, std::move(onDismiss), std::move(onFailToShow));
}

void UsercentricsAdapter::ShowSettingsDialog(Action onDismiss, Action onFailToShow) {
  ShowLayer(Layer::Second, std::move(onDismiss), std::move(onFailToShow));
}

void UsercentricsAdapter::ShowLayer(Layer layer, Action onDismiss, Action onFailToShow) {
  if (!IsReady()) {
    if (onFailToShow) onFailToShow();
    return;
  }
  const std::weak_ptr<UsercentricsAdapter> weak = weak_from_this();
  auto dismissed = [weak, onDismiss = std::move(onDismiss)](const stavo::UsercentricsConsentUserResponse& response) {
    if (auto self = weak.lock()) self->PublishConsents(response.consents);
    if (onDismiss) onDismiss();
  };
  if (layer == Layer::First) {
    sdk_->ShowFirstLayer(std::nullopt, std::move(dismissed));
  } else {
    sdk_->ShowSecondLayer(std::nullopt, std::move(dismissed));
  }
}

void UsercentricsAdapter::GetTCFString(TCFStringReceived onReceived) {
  if (!IsReady()) {
    if (onReceived) onReceived(std::nullopt);
    return;
  }
  const std::weak_ptr<UsercentricsAdapter> weak = weak_from_this();
  sdk_->GetTCFData([weak, onReceived = std::move(onReceived)](const std::optional<stavo::UsercentricsTCFData>& data) {
    auto self = weak.lock();
    if (!data || data->tcString.empty()) {
      if (self) self->logger_.Debug("TCF Data is null.");
      if (onReceived) onReceived(std::nullopt);
      return;
    }
    if (self) {
      self->logger_.Debug("TCF String received: {0}", data->tcString);
      self->onTCString_.Raise(self.get(), TCStringEventArgs{data->tcString});
    }
    if (onReceived) onReceived(data->tcString);
  });
}

bool UsercentricsAdapter::TryGetConsent(FeatureAvailabilityData& data) {
  if (!IsReady()) return false;
  const auto consents = sdk_->GetConsents();
  if (!consents) {
    logger_.Warn("GetConsents on Usercentrics returned a null object.");
    return false;
  }
  data = Map(*consents);
  return true;
}

void UsercentricsAdapter::DeleteAll() {
  if (!IsReady()) return;
  logger_.Warn("Resetting all data for Usercentrics!");
  try {
    sdk_->ClearUserSession(nullptr, nullptr);
  } catch (...) {
    const std::exception_ptr exception = std::current_exception();
    logger_.Error("Error occurred while clearing the user session: " + sys::ExceptionMessage(exception), exception);
  }
}

FeatureAvailabilityData UsercentricsAdapter::Map(const ServiceConsents& consents) const {
  std::vector<FeatureData> features;
  features.reserve(consents.size());
  for (const auto& consent : consents) {
    const auto mapped = std::find_if(featureTemplateIdMap_.begin(), featureTemplateIdMap_.end(),
                                     [&](const auto& pair) { return pair.second == consent.templateId; });
    CMPFeatures feature = CMPFeatures::Unknown;
    if (mapped != featureTemplateIdMap_.end()) {
      feature = mapped->first;
    } else {
      logger_.Error("Usercentrics Template Id '" + consent.templateId + "' '" + consent.dataProcessor +
                    "' is not mapped trough the Context. Please fix this ASAP.");
    }
    features.emplace_back(feature, consent.status, consent.isEssential, consent.templateId, consent.dataProcessor);
  }
  return FeatureAvailabilityData(std::move(features));
}

void UsercentricsAdapter::PublishConsents(const ServiceConsents& consents) {
  const FeatureAvailabilityData data = Map(consents);
  logger_.Debug("Update Consent received: {0}", data);
  if (ShouldCollectConsent() && persistencyService_) {
    persistencyService_->SetBool(CMPServiceConsts::PersistencyConsentCollected, true, true);
  }
  onUpdateFeaturesAvailability_.Raise(this, UpdateFeaturesEventArgs{data});
}

}  // namespace TovelGames::Framework::Services::ConsentManagement

/*
 * Keeps one ad facade registered per process and passes settings and consent calls to the objects
 * that act on them. Create makes a scene object whose component registers itself in Awake, which
 * also initialises it, makes it the consent manager's routine host and installs the lookup the
 * engine uses. Instance reads the same registration. Environment and option settings are kept in
 * fields and forwarded when their receiver exists, while client parameters and consent calls go
 * straight to state shared by the process.
 */
#include "Sdk/Ads/Integration/QADEManager.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/NativeBindings.h"
#include "Sdk/Ads/Stavo/StavoQadeBindings.h"

namespace Qalvi::QADE {

stavo::Ref<QADEManager>& QADEManager::Registered() {
  static stavo::Ref<QADEManager> instance;
  return instance;
}

bool& QADEManager::TestModeFlag() {
  static bool testMode = false;
  return testMode;
}

stavo::Ref<QADEManager> QADEManager::Create() {
  auto object = stavo::Engine::Current().CreateObject(std::string(kObjectName));
  object->AddComponent<QADEManager>();
  // Awake has filled the registration by now if the object was created active, so this may be an
  // earlier facade and not the component just added.
  return Registered();
}

stavo::Ref<QADEManager> QADEManager::Instance() {
  auto& registered = Registered();
  if (!registered && TestMode() && stavo::Engine::Exists()) {
    registered = stavo::Engine::Current().FindObjectOfType<QADEManager>();
    // Needed because this component may not have woken. If it wakes later, Awake finds it
    // registered and skips Initialize, which keeps the context and options made here.
    if (registered) registered->Initialize();
  }
  return registered;
}

void QADEManager::SetTestMode(bool testMode) { TestModeFlag() = testMode; }

bool QADEManager::TestMode() { return TestModeFlag(); }

QADEManager::QADEManager() : environment_(QAPEnvironment::production) {}

void QADEManager::Awake() {
  auto& registered = Registered();
  if (registered && registered.Get() != this) {
    // Destroys the whole object, with its other components. Returning at once leaves the routine
    // host and the lookup with the first facade.
    stavo::Engine::Current().Destroy(GetSceneObject());
    AdLogger::Warning("Another instance of QADEManager already exists. Destroying this object");
    return;
  }
  if (!registered) Initialize();
  registered = stavo::Ref<QADEManager>(*this);
  // The consent manager's SDK actions run as routines on this object.
  ConsentManager::SetRoutineHost(registered);
  // The engine's own parts (server requests) find the registered facade through this lookup.
  IAdEngineFacade::InstallLookup([]() -> IAdEngineFacade* { return QADEManager::Instance().Get(); });
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

// Replaces the context and options with empty ones, so a second run would discard what had been
// written into them.
void QADEManager::Initialize() {
  NativeBindings::Install();
  StavoQadeBindings::Install();
  qadeContext_ = std::make_shared<QadeContext>();
  adClientConfigOptions_ = std::make_shared<AdClientConfigOptions>();
}

void QADEManager::SetEnvironment(QAPEnvironment environment) {
  environment_ = environment;
  if (adsRunner_) adsRunner_->SetEnvironment(environment);
}

void QADEManager::SetDefaultMediator(QADEConstants::Mediator mediator) {
  // No field keeps the mediator: before a runner exists it goes into a static of AdsRunnerBase,
  // which is shared by the whole process.
  if (adsRunner_) {
    adsRunner_->SetDefaultMediator(mediator);
  } else {
    AdsRunnerBase::DefaultMediatorType = mediator;
  }
}

void QADEManager::SetDevelopmentModeEnabled(bool enabled) {
  developmentModeEnabled_ = enabled;
  // The options exist only after Initialize, hence the check; the getter reads the field and works
  // either way. The next three setters follow the same pattern.
  if (adClientConfigOptions_) adClientConfigOptions_->SetDevelopmentModeEnabled(enabled);
}

void QADEManager::SetContinueLoadingI12Enabled(bool enabled) {
  continueLoadingI12Enabled_ = enabled;
  if (adClientConfigOptions_) adClientConfigOptions_->SetContinueLoadingI12Enabled(enabled);
}

void QADEManager::SetAutomatedInAppPurchaseTrackingEnabled(bool enabled) {
  automatedInAppPurchaseTrackingEnabled_ = enabled;
  if (adClientConfigOptions_) adClientConfigOptions_->SetAutomatedInAppPurchaseTrackingEnabled(enabled);
}

void QADEManager::SetNetworksTestModeEnabled(bool enabled) {
  networksTestModeEnabled_ = enabled;
  if (adClientConfigOptions_) adClientConfigOptions_->SetNetworksTestModeEnabled(enabled);
}

void QADEManager::SetAppID(std::optional<std::string> appId) { ClientParameters::Instance().AppId = std::move(appId); }

void QADEManager::SetAppVersion(std::optional<std::string> appVersion) {
  ClientParameters::Instance().AppVersion = std::move(appVersion);
}

void QADEManager::SetClientID(int clientId) { ClientParameters::Instance().ClientId = clientId; }

// Reads the shared parameters, so it also reflects a client id written elsewhere in the process.
int QADEManager::GetClientId() const { return ClientParameters::Instance().ClientId; }

// The consent members keep nothing here and need no runner, so they work before the start.
bool QADEManager::CmpEnabled() const { return ConsentManager::Instance()->CmpEnabled(); }

std::string QADEManager::CmpDefaultSettingsId() const { return ConsentManager::Instance()->DefaultSettingsId(); }

void QADEManager::SetCmpDefaultSettingsId(const std::optional<std::string>& settingsId) {
  ConsentManager::Instance()->SetDefaultSettingsId(settingsId);
}

void QADEManager::ShowConsentSettingsDialog(bool showCloseButton,
                                            std::function<void(const std::optional<std::string>&)> onDismissed) {
  ConsentManager::Instance()->ShowConsentSettingsDialog(showCloseButton, std::move(onDismissed));
}

void QADEManager::ReadyToCollectConsent() { ConsentManager::Instance()->ReadyToCollectConsent(); }

void QADEManager::ReadyToApplyConsent() { ConsentManager::Instance()->ReadyToApplyConsent(); }

void QADEManager::SignalNotSubjectToGdpr() { ConsentManager::Instance()->SignalNotSubjectToGdpr(); }

}  // namespace Qalvi::QADE

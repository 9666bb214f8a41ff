// Start-up: the facade's set-up, the player id, the engine context, the start result, consent and the
// Facebook targeting.

#include <exception>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/Analytics/BreadcrumbRecorder.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

namespace {

// Starts the ad engine in steps: create and configure the facade, ask for the player id, build the
// engine context, then hand it over. A missing id does not stop the start; a missing facade or an
// exception does, and is reported as a false start result. The engine answers later through
// OnSDKInitialized, which begins following Facebook logins if the facade is initialized, raises
// the result and then passes on consent. Callbacks that may arrive late hold a weak reference to
// _lifetime and test it before touching the object.
constexpr const char* kUsercentricsSdkVersion = "2.15.4";

// A mediator without an engine counterpart gives no value, and the caller then leaves the facade's
// default mediator alone.
std::optional<Engine::QADEConstants::Mediator> EngineMediator(AdsConsts::Mediator mediator) {
  switch (mediator) {
    case AdsConsts::Mediator::GAM:
      return Engine::QADEConstants::Mediator::gam;
    case AdsConsts::Mediator::Helium:
      return Engine::QADEConstants::Mediator::helium;
    case AdsConsts::Mediator::AppLovin:
      return Engine::QADEConstants::Mediator::applovin;
  }
  return std::nullopt;
}

// Turns a missing text into an empty Object, which lets the caller store the key in either case.
sys::Object TextOrNone(const std::optional<std::string>& text) { return text ? sys::Object(*text) : sys::Object(); }

}  // namespace

// Subscribers to the start result should be in place before this call, since the failure paths can
// raise it before returning.
void QADEInternal::Initialize() {
  if (Compliance::SunsetActivation::IsPhase2()) {
    _onSdkInitialized.Raise(AdapterSender(), AdEventArgs::SdkInitializedEventArgs(false));
    return;
  }
  BreadcrumbRecorder::Log("Ads initialization begin.");
  // Done before the id is requested, so the facade is configured and its listeners are attached by
  // the time either answer calls InitializeSdk.
  if (!InstantiateAndSetupQadeManager()) {
    _logger.Error("QADEManager is not available: the ad decision engine cannot start.");
    BreadcrumbRecorder::Log("Ads initialization has failed: no QADEManager.");
    _onSdkInitialized.Raise(AdapterSender(), AdEventArgs::SdkInitializedEventArgs(false));
    return;
  }
  if (!_qidService) {
    BreadcrumbRecorder::Log("Ads initialization continues with no ID.");
    InitializeSdk(std::nullopt);
    return;
  }
  // The id can arrive after this object is gone. The callbacks capture a raw this, so they must
  // test the token before using any member.
  const std::weak_ptr<const bool> alive = _lifetime;
  _qidService->Get(
      [this, alive](const std::string& qid) {
        if (alive.expired()) return;
        _logger.Debug("Ads initialization received the player id {0}.", qid);
        BreadcrumbRecorder::Log("Ads initialization continues with ID.");
        InitializeSdk(qid);
      },
      [this, alive] {
        if (alive.expired()) return;
        BreadcrumbRecorder::Log("Ads initialization continues with no ID.");
        // Failing to get an id is not a failed start: the engine is started without a player id.
        InitializeSdk(std::nullopt);
      });
}

// Creates the facade anew and applies the configuration. False means there was no facade to
// configure and no listener was attached.
bool QADEInternal::InstantiateAndSetupQadeManager() {
  _qadeInstance = _createFacade ? _createFacade() : nullptr;
  const auto facade = Facade();
  if (!facade) return false;
  if (_service.IsAdhoc()) {
    facade->SetEnvironment(Engine::QAPEnvironment::production);
    // An ad hoc build gets both settings: the production environment and development mode.
    facade->SetDevelopmentModeEnabled(true);
  }
  facade->SetContinueLoadingI12Enabled(_adsContext.GetConfigContinueLoadingInterstitial());
  facade->SetAutomatedInAppPurchaseTrackingEnabled(_adsContext.GetConfigAutomatedInAppPurchaseTrackingEnabled());
  // The facade's default is changed only if a mediator is configured and it also has an engine
  // counterpart.
  if (const auto mediator = _adsContext.GetConfigDefaultMediator()) {
    if (const auto engineMediator = EngineMediator(*mediator)) facade->SetDefaultMediator(*engineMediator);
  }
  Attach(_engineListeners, &Engine::IQADEManager::OnSDKInitialized,
         [this](Engine::QADEConstants::SDK sdk, const std::string& message) { OnSDKInitialized(sdk, message); });
  Attach(_engineListeners, &Engine::IQADEManager::OnMakeTrackCall,
         [this](const Engine::TrackContext& trackContext) { OnMakeTrackCall(trackContext); });
  Attach(_engineListeners, &Engine::IQADEManager::OnDidTrackImpressionData,
         [this](const Engine::AdImpressionData* impressionData) { OnDidTrackImpressionData(impressionData); });
  return true;
}

void QADEInternal::InitializeSdk(const std::optional<std::string>& qid) {
  try {
    // Looked up again because time may have passed since set-up while the id was being fetched.
    const auto facade = Facade();
    // Thrown into the handler below, so a lost facade and a failing engine call end in the same
    // log, breadcrumb and event.
    if (!facade) throw sys::InvalidOperationException("QADEManager is no longer available.");
    // A missing app id is passed as an empty string and does not stop the start here.
    const auto appId = _adsContext.GetQADEAppId().value_or("");
    facade->InitializeSDKWithQadeContext(ClientId(), appId, CreateQADEContext(qid),
                                         Core::Infra::ApplicationInfo::Version());
    BreadcrumbRecorder::Log("Ads initialization continues with the Context.");
  } catch (...) {
    _logger.Error("QADE initialization has failed with an exception.", std::current_exception());
    BreadcrumbRecorder::Log("Ads initialization has failed due to an exception.");
    // The facade will never report this start: whoever waits on it hears the failure now.
    _onSdkInitialized.Raise(AdapterSender(), AdEventArgs::SdkInitializedEventArgs(false));
  }
}

// Gathers what the engine needs at start: the player, the application's attributes and the
// mediator's settings. Each part is handed over as a shared pointer.
std::shared_ptr<Engine::QadeContext> QADEInternal::CreateQADEContext(const std::optional<std::string>& qid) const {
  auto userContext = std::make_shared<Engine::UserContext>();
  // Without an id the player id is left unset, not set to an empty text.
  if (qid) userContext->SetPlayerId(*qid);

  auto ulmContext = std::make_shared<Engine::ULMContext>();
  ulmContext->AddAttribute("name", stavo::Application::productName());
  ulmContext->AddAttribute("version", stavo::Application::version());
  ulmContext->AddAttribute("stavo_version", std::string(stavo::kEngineVersion));

  auto helium = std::make_shared<::Qalvi::Core::Util::LooseMap>();
  // Both keys are set even when the configuration has no value for them; they then hold an empty
  // Object.
  helium->Set("app_id", TextOrNone(_adsContext.GetHeliumAppId()));
  helium->Set("app_signature", TextOrNone(_adsContext.GetHeliumAppSignature()));
  auto mediatorContext = std::make_shared<Engine::MediatorContext>(std::move(helium));
  mediatorContext->SetImplementation(Engine::InitializationConfiguration::Implementation::Native);

  return std::make_shared<Engine::QadeContext>(std::move(userContext), std::move(ulmContext), kUsercentricsSdkVersion,
                                               std::move(mediatorContext), /*cmpPassiveMode=*/true);
}

void QADEInternal::OnSDKInitialized(Engine::QADEConstants::SDK sdk, const std::string& message) {
  const auto facade = Facade();
  // The result comes from asking the facade, not from the event having arrived: an event received
  // while the facade is not initialized is reported as false.
  const bool isInitialized = facade && facade->IsInitialized();
  if (isInitialized) FollowFacebookLogin();
  _logger.Debug("{0} Initialized. Message: {1} and IsInitialized: {2}", std::string(Engine::NameOf(sdk)), message,
                isInitialized);
  BreadcrumbRecorder::Log(sys::Format("Ads initialization ended with status: {0}", isInitialized));
  _onSdkInitialized.Raise(AdapterSender(), AdEventArgs::SdkInitializedEventArgs(isInitialized));
  // Comes after the result event, so its listeners run before consent is handed over. It is also
  // reached when the status is false.
  SetConsent();
}

void QADEInternal::SetConsent() {
  if (!_complianceService) {
    _logger.Error("No compliance service: the player's consent cannot be handed to QADE.");
    return;
  }
  const auto gdprAdapter = _complianceService->GetAdapter<Compliance::Adapter::IGDPRAdapter>();
  if (!gdprAdapter) {
    _logger.Error("No GDPR adapter: the player's consent cannot be handed to QADE.");
    return;
  }
  const std::weak_ptr<const bool> alive = _lifetime;
  // Held weakly so that a callback waiting inside the adapter does not keep that same adapter
  // alive.
  const std::weak_ptr<Compliance::Adapter::IGDPRAdapter> adapter = gdprAdapter;
  gdprAdapter->WhenResolved([this, alive, adapter] {
    const auto resolved = adapter.lock();
    // Both ends are tested: this object may be gone, or the adapter may be, by the time consent is
    // resolved.
    if (alive.expired() || !resolved) return;
    ApplyConsent(*resolved);
  });
}

// Chooses by two answers. GDPR applies with legacy consent: nothing is passed to the engine here.
// It applies without legacy consent: the consent manager is told to apply consent. It does not
// apply but legacy consent is in use: an error is logged. Neither: the engine is told that the
// player is not subject to GDPR.
void QADEInternal::ApplyConsent(const Compliance::Adapter::IGDPRAdapter& gdprAdapter) {
  const bool applicable = gdprAdapter.IsApplicableFastCheck();
  const bool legacyConsent = gdprAdapter.UseLegacyConsent();
  if (applicable && legacyConsent) {
    _logger.Debug("Setting consent value via s2s due to legacy consent.");
    BreadcrumbRecorder::Log("Settings consent value via s2s due to legacy consent.");
    return;
  }
  if (applicable) {
    _logger.Debug("Setting consent value via CMP.");
    BreadcrumbRecorder::Log("Settings consent value via CMP.");
    try {
      auto* const consentManager = ConsentManager();
      // Thrown only to reach the handler below, which treats a missing manager like a failing
      // call. The exception stays inside this method, so the adapter's callback is not
      // interrupted.
      if (!consentManager) throw sys::InvalidOperationException("The engine's consent manager is not available.");
      consentManager->ReadyToApplyConsent();
    } catch (...) {
      constexpr const char* failure =
          "Passing consents to QADE has failed. It is probably QADE doesn't configured to enable CMP.";
      _logger.Debug(failure, std::current_exception());
      BreadcrumbRecorder::Log(failure);
    }
    return;
  }
  // Applicable is false from here on, since both branches above return.
  if (legacyConsent) {
    const auto failure = sys::Format("Cannot set consent value via CMP. GDPRAdapter IsResolved={0}, Applicable={1}",
                                     gdprAdapter.IsResolved(), applicable);
    _logger.Error(failure);
    BreadcrumbRecorder::Log(failure);
    return;
  }
  _logger.Debug("Signaling Non-GDPR CMP state to QADE.");
  BreadcrumbRecorder::Log("Signaling Non-GDPR CMP state to QADE.");
  try {
    auto* const consentManager = ConsentManager();
    if (!consentManager) throw sys::InvalidOperationException("The engine's consent manager is not available.");
    consentManager->SignalNotSubjectToGdpr();
  } catch (...) {
    constexpr const char* failure = "Signaling Non-GDPR CMP state to QADE has failed with an exception.";
    _logger.Debug(failure, std::current_exception());
    BreadcrumbRecorder::Log(failure);
  }
}

// The service is requested asynchronously, so the subscriptions are made whenever it is delivered.
void QADEInternal::FollowFacebookLogin() {
  const std::weak_ptr<const bool> alive = _lifetime;
  Core::ServiceLocator::Instance().GetServiceAsync<Social::Facebook::IFacebookService>(
      [this, alive](const std::shared_ptr<Core::IService>& service) {
        const auto facebook = std::dynamic_pointer_cast<Social::Facebook::IFacebookService>(service);
        if (alive.expired() || !facebook) return;
        // A player who logged in before the subscription below would otherwise have no Facebook
        // data written until the next login event.
        if (facebook->IsLoggedIn()) OnFacebookLoggedIn(*facebook);
        const auto loggedIn = facebook->OnLoggedIn().Subscribe(
            [this](Social::Facebook::IFacebook& sender, const Social::Facebook::FacebookLoginEventArgs&) {
              OnFacebookLoggedIn(sender);
            });
        // Logging out clears both the id and the token in the user context.
        const auto loggedOut = facebook->OnLoggedOut().Subscribe(
            [this](Social::Facebook::IFacebook&) { WriteFacebookInfo(std::nullopt, std::nullopt); });
        // The stored detach function holds the service weakly, so it does not prolong the
        // service's life; if the service is gone there is nothing to unsubscribe from.
        const std::weak_ptr<Social::Facebook::IFacebookService> weakFacebook = facebook;
        // The event handlers above capture this without a lifetime test, so they depend on this
        // function being run before the object goes away.
        _facebookDetaches.push_back([weakFacebook, loggedIn, loggedOut] {
          if (const auto subscribed = weakFacebook.lock()) {
            subscribed->OnLoggedIn().Unsubscribe(loggedIn);
            subscribed->OnLoggedOut().Unsubscribe(loggedOut);
          }
        });
        _subscribedToFacebook = true;
      });
}

// A login without a current token still writes the user id and clears any token left from before.
void QADEInternal::OnFacebookLoggedIn(const Social::Facebook::IFacebook& facebook) {
  const auto token = facebook.GetCurrentToken();
  WriteFacebookInfo(facebook.GetUserId(), token ? std::optional<std::string>(token->GetTokenString()) : std::nullopt);
}

// Can be called repeatedly: the flag ends the call if nothing was subscribed or the detaching has
// already been done.
void QADEInternal::DetachFromFacebook() {
  if (!_subscribedToFacebook) return;
  DetachAll(_facebookDetaches);
  _subscribedToFacebook = false;
}

}  // namespace TovelGames::Framework::Services::Advertising::QADE

/*
 * Runs the start-up as a chain that events carry forward. Init prepares the process and loads tier
 * 1; tier 2 follows once tier 1 is loaded and core compliance has reported, and it goes straight
 * on to tier 3; tier 4 follows once three flags are set together. Each gate is checked again
 * wherever one of its flags is set, so the signals may arrive in any order, even while a batch is
 * still loading. For that to work, subscriptions are made before the batch that loads the sender.
 * The flags are plain bools without a lock, so everything has to run on one thread.
 */
#include "Source/Framework/Core/App/TVAppStartup.h"

#include <exception>
#include <string_view>
#include <utility>

#include "Base/Culture.h"
#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/App/CoreAppConsts.h"
#include "Source/Framework/Core/App/CoreAppContextInitializer.h"
#include "Source/Framework/Core/App/TVApp.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Events/EventDispatcher.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNCoreComplianceAnalyticsHelper.h"

namespace TovelGames::Framework::Core::App {
namespace {

namespace Svc = ::TovelGames::Framework::Services;
using Svc::CoreCompliance::AppTrackingAuthorizationStatus;

// Used both to add and to remove the listener; the two calls must name the same event.
constexpr std::string_view kAnalyticsEventTrack = "analytics_event_track";

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Rethrows the stored exception to reach its what() text; anything not derived from std::exception
// gives a fixed text. The pointer must not be null, which holds for the callers here, as they pass
// current_exception() from inside a catch block.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// TInterface is the type the service is registered under and has to be named by the caller, while
// TImpl is deduced from the maker. The test is needed because calling an empty std::function
// throws std::bad_function_call.
template <class TInterface, class TImpl>
void AddMade(ServiceBatch& batch, const std::function<std::shared_ptr<TImpl>()>& maker) {
  if (maker) batch.Add<TInterface>(maker());
}

// For services the start-up has already made because it also keeps them; a null pointer adds
// nothing.
template <class TInterface>
void AddInstance(ServiceBatch& batch, const std::shared_ptr<TInterface>& instance) {
  if (instance) batch.Add<TInterface>(instance);
}

}  // namespace

TVAppStartup::TVAppStartup(TVAppServices services)
    : logger_(Logging::Logger::Factory::Create<TVApp>()), services_(std::move(services)) {
  // Tests the member, because the parameter has been moved from by now. Failing here keeps tiers 1
  // and 3 from calling an empty maker halfway through the start-up.
  if (!services_.coreCompliance) throw sys::ArgumentNullException("services.coreCompliance");
  if (!services_.compliance) throw sys::ArgumentNullException("services.compliance");
}

// Takes back the subscriptions whose callbacks capture this. An id is present only if the
// subscription was made, so an object that never got past tier 1, or never ran Init, is destroyed
// without touching services it does not have. The age gate callback has no id to give back and
// relies on alive_ alone.
TVAppStartup::~TVAppStartup() {
  if (coreComplianceService_) {
    if (coreComplianceInitializedSubscription_)
      coreComplianceService_->OnServiceInitialized().Unsubscribe(*coreComplianceInitializedSubscription_);
    if (trackingConsentSubscription_)
      coreComplianceService_->OnAppleAppTrackingTransparencyConsentChanged().Unsubscribe(*trackingConsentSubscription_);
  }
  if (complianceService_ && allResolvedSubscription_) complianceService_->OnAllResolved().Unsubscribe(*allResolvedSubscription_);
  if (analyticsListenerRef_) EventDispatcher::RemoveEventListener(kAnalyticsEventTrack, *analyticsListenerRef_);
}

// The steps before validation run even for a config that is then rejected. As started_ is still
// false at that point, Init can be called again with a corrected config and repeats them. From
// started_ on, further calls return early, also while the first one waits at a gate.
void TVAppStartup::Init(const TVAppConfig& appConfig) {
  if (initialized_) {
    logger_.Debug("TovelGames Core App already initialized, skipping init this request!!!");
    return;
  }
  // A second start-up while the first waits at a gate would load every tier twice.
  if (started_) {
    logger_.Warn("TovelGames Core App initialization is under way, skipping init this request!!!");
    return;
  }
  logger_.Debug("Starting initialization TovelGames Core App " + std::string(49, '='));
  // Kept as a copy because tiers 3 and 4 read the handlers from it, possibly long after Init has
  // returned.
  appConfig_ = appConfig;
  RunContextInitializer();
  ForceCulture();
  StartFileCache();
  logger_.Info("Starting TVErrorRepository...");
  TVErrorRepository::Instance().Start();

  if (!appConfig_->Validate()) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::SdkNotConfiguredProperlyToRun, &typeid(TVApp),
                                             {sys::TypeName<TVApp>()});
  }
  started_ = true;
  logger_.Info("Creating CoreApp context.");
  CoreAppContextInitializer::Run(*appConfig_);
  const Context& context = Context::GetInstance();
  // Both contexts must exist for AppId and RunMode to answer. If one is missing, the start-up
  // still goes on and those two throw.
  ctxInitialized_ = context.HasContext(CoreAppConsts::Context::Name) && context.HasContext("AnalyticsService");
  try {
    // Called for its effect, as the result is dropped. A failure is logged and does not stop the
    // start-up.
    ThreadDispatcher::GlobalInstance();
  } catch (...) {
    logger_.Error("ThreadDispatcher could NOT initialized due to an exception.", std::current_exception());
  }
  logger_.Info(std::string("Starting core frameworks... [") + TrueOrFalse(ctxInitialized_) + "]");
  LoadCoreTier1Services();
}

// Runs the game's own code, so whatever it throws is logged and swallowed; the steps after it run
// either way.
void TVAppStartup::RunContextInitializer() {
  const auto& initializer = appConfig_->ContextInitializer();
  if (!initializer) {
    logger_.Debug("ContextInitializer is not provided in TVAppConfig.");
    return;
  }
  logger_.Debug("ContextInitializer is provided in TVAppConfig. Trying to initialize...");
  try {
    initializer->Initialize();
    logger_.Debug("ContextInitializer execution is success.");
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    logger_.Error("ContextInitializer initializing has been failed with an exception: " + MessageOf(error), error);
  }
}

// Without a configured name the current culture is left alone. Unlike the steps on either side
// there is no catch here, so an exception from the culture lookup leaves Init before started_ is
// set.
void TVAppStartup::ForceCulture() {
  const auto& cultureName = appConfig_->ForceCultureThreadInfo();
  if (!cultureName) return;
  logger_.Debug("Current Culture = {0}", sys::CultureInfo::CurrentCulture().ToString());
  std::string lowered = *cultureName;
  // Folds ASCII letters by hand, so the result does not depend on the culture that is about to be
  // replaced. "Invariant" and "INVARIANT" both match below, while "fr-FR" does not and is looked
  // up in its original spelling.
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  sys::CultureInfo culture = sys::CultureInfo::InvariantCulture();
  if (lowered == "invariant") {
    logger_.Debug("Culture info overwriting for current thread to Invariant");
  } else {
    logger_.Debug("Culture info overwriting for current thread: {0}", *cultureName);
    culture = sys::CultureInfo::GetCultureInfo(*cultureName);
  }
  sys::CultureInfo::SetCurrentCulture(culture);
  logger_.Debug("Current Culture After Modification = {0}", culture.DisplayName());
}

// The cache is initialised before its collector is attached. If either throws, the error is logged
// and the start-up continues.
void TVAppStartup::StartFileCache() {
  try {
    Caching::Cache::Initialize();
    SceneAttachment::AttachCoroutine(Caching::Cache::RunGarbageCollectorInCoroutine(false, std::nullopt));
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    logger_.Error("Caching mechanism threw an exception: " + MessageOf(error), error);
  }
}

// Core compliance is made and subscribed to first, then joins the batch as an existing instance.
// Were the batch loaded first, an initialised signal raised during loading would be missed and
// tier 2 would never start.
void TVAppStartup::LoadCoreTier1Services() {
  logger_.Info("Loading Tier 1 core services...");
  coreComplianceService_ = services_.coreCompliance();
  // The callbacks hold a weak pointer to alive_, which expires with this object, and test it
  // before they touch any member.
  const std::weak_ptr<const bool> alive = alive_;
  coreComplianceInitializedSubscription_ = coreComplianceService_->OnServiceInitialized().Subscribe([this, alive] {
    if (alive.expired()) return;
    coreComplianceServiceLoadCompleted_ = true;
    logger_.Info("=== TRVNCoreComplianceService.OnInitialized received... call ContinueWithTier2");
    CheckAndContinueLoadingTier2Services();
  });
  trackingConsentSubscription_ = coreComplianceService_->OnAppleAppTrackingTransparencyConsentChanged().SubscribeOnce(
      [this, alive](const Svc::CoreCompliance::ITRVNCoreComplianceService*, AppTrackingAuthorizationStatus status) {
        if (alive.expired()) return;
        // A one-time subscription is used up once it fires, so its id is dropped and the
        // destructor does not try to remove it.
        trackingConsentSubscription_.reset();
        OnAppleAppTrackingTransparencyConsentChanged(status);
      });

  ServiceBatch batch;
  AddMade<Svc::Persistence::IPersistencyService>(batch, services_.persistency);
  AddMade<Svc::User::IUserService>(batch, services_.user);
  AddInstance<Svc::CoreCompliance::ITRVNCoreComplianceService>(batch, coreComplianceService_);
  AddMade<Svc::QApi::IQApiService>(batch, services_.qApi);
  AddMade<Svc::QId::IQidService>(batch, services_.qid);
  AddMade<Svc::PavixProxy::IPavixProxyService>(batch, services_.pavixProxy);
  AddMade<Svc::QdkImpl::IQdkService>(batch, services_.qdk);
  AddMade<Svc::Compliance::IULMPrefetchService>(batch, services_.ulmPrefetch);
  ServiceLocator::Instance().LoadServices(batch);

  logger_.Info("Completed loading Tier 1 core services...");
  // Set only after the batch has loaded. If core compliance reports during loading, its callback
  // finds this flag false and returns, and the check on the next line then starts tier 2.
  flagTier1ServiceLoadCompleted_ = true;
  CheckAndContinueLoadingTier2Services();
}

// Called from the initialised callback and from the end of tier 1; the later of the two gets
// through. A repeated initialised signal stops at the tier 2 flag.
void TVAppStartup::CheckAndContinueLoadingTier2Services() {
  logger_.Info(std::string("=== CheckAndContinueLoadingTier2Services: [_flagTier1ServiceLoadCompleted:") +
               TrueOrFalse(flagTier1ServiceLoadCompleted_) + "][_coreComplianceServiceLoadCompleted:" +
               TrueOrFalse(coreComplianceServiceLoadCompleted_) + "]");
  // Tier 2 loads once, whichever of the two passes the check first.
  if (!flagTier1ServiceLoadCompleted_ || !coreComplianceServiceLoadCompleted_ || flagTier2ServiceLoadCompleted_) return;
  LoadCoreTier2Services();
  // Set after tier 2 and tier 3 have both returned. If compliance resolves everything while tier 3
  // is loading, its callback finds this flag false and tier 4 waits; the check below then picks it
  // up, so tier 4 never starts inside the tier 3 load.
  flagTVAppCoreInitCompletedEventReceived_ = true;
  CheckAndContinueInitIfFlagAreOk();
}

void TVAppStartup::LoadCoreTier2Services() {
  logger_.Info("Loading Tier 2 core services...");
  // Kept as a member because the event listener forwards to it. With no maker it stays null and
  // the listener drops its events.
  analyticsService_ = services_.analytics ? services_.analytics() : nullptr;
  ServiceBatch batch;
  AddInstance<Svc::Analytics::IAnalyticsService>(batch, analyticsService_);
  AddMade<Services::Compliance::StavoComplianceListenerService>(batch, services_.complianceListener);
  ServiceLocator::Instance().LoadServices(batch);
  logger_.Info("Completed starting Tier 2 core services...");

  // The reference is kept so the destructor can remove the listener, which is bound to this
  // object.
  analyticsListenerRef_ = EventDispatcher::AddEventListener(
      kAnalyticsEventTrack, EventDispatchAction::Bind(*this, &TVAppStartup::TrackAnalyticsEventListener));
  // Set before tier 3 loads, so a repeated initialised signal during that load cannot start tier 2
  // again.
  flagTier2ServiceLoadCompleted_ = true;
  LoadCoreTier3Services();
}

void TVAppStartup::LoadCoreTier3Services() {
  logger_.Info("Loading Tier 3 core services...");
  complianceService_ = services_.compliance(appConfig_->OnDeleteDataFromDeviceCallback());
  const std::weak_ptr<const bool> alive = alive_;
  // Subscribed before the batch loads, since compliance may already resolve everything while it
  // starts.
  allResolvedSubscription_ = complianceService_->OnAllResolved().Subscribe([this, alive](const auto*) {
    if (!alive.expired()) OnComplianceServiceAllResolved();
  });
  complianceService_->WhenAgeGateVerified([this, alive] {
    if (alive.expired() || !services_.crashReporter) return;
    // Runs inside the compliance service's start: a crash reporter that cannot start must not stop it.
    try {
      ServiceUtils::LoadDependency<Svc::CrashReporter::ICrashReporterService>(services_.crashReporter());
    } catch (...) {
      logger_.Error("The crash reporter could not be loaded; the start-up goes on without it.", std::current_exception());
    }
  });

  // Null without a maker; the install queries below then return false and -1.
  attributionService_ = services_.attribution ? services_.attribution() : nullptr;
  ServiceBatch batch;
  AddInstance<Svc::Analytics::Attribution::ITRVNAttributionService>(batch, attributionService_);
  AddInstance<Svc::Compliance::IComplianceService>(batch, complianceService_);
  AddMade<ITaskSchedulerService>(batch, services_.taskScheduler);
  ServiceLocator::Instance().LoadServices(batch);

  flagTier3ServiceLoadCompleted_ = true;
  logger_.Debug("Waiting loading Tier 3 core services for Compliance boot event...");
}

// Sets two of the three flags at once, so on this path tier 4 does not wait for a separate
// tracking consent signal.
void TVAppStartup::OnComplianceServiceAllResolved() {
  flagComplianceServiceCompletedEventReceived_ = true;
  logger_.Info(
      "Game running on a non-iOS Device. Do not check if Apple AppTracking supported on current device, continue "
      "execution.");
  flagAppleATTComplianceCompletedEventReceived_ = true;
  CheckAndContinueInitIfFlagAreOk();
}

// Any status opens this flag, a refusal included: what counts is that an answer came. The signal
// alone does not start tier 4.
void TVAppStartup::OnAppleAppTrackingTransparencyConsentChanged(AppTrackingAuthorizationStatus status) {
  logger_.Info("=== TVApp received AppTrackingAuthorizationStatus change signal -- {0}", status);
  flagAppleATTComplianceCompletedEventReceived_ = true;
  CheckAndContinueInitIfFlagAreOk();
}

// Goes on only with all three flags set. For example, a consent signal during tier 3 sets one and
// returns; compliance resolving sets the second and returns; the end of tier 2's check sets the
// third and gets through.
void TVAppStartup::CheckAndContinueInitIfFlagAreOk() {
  if (!flagComplianceServiceCompletedEventReceived_ || !flagTVAppCoreInitCompletedEventReceived_ ||
      !flagAppleATTComplianceCompletedEventReceived_) {
    return;
  }
  logger_.Info("Completed starting Tier 3 core services...");
  ContinueAfterLoadingTier3CoreServicesCompleted();
  // Clearing the flags keeps tier 4 from loading again. A later consent change sets one flag, but
  // the core flag is set only on the way through tier 2, which runs once.
  flagComplianceServiceCompletedEventReceived_ = false;
  flagTVAppCoreInitCompletedEventReceived_ = false;
  flagAppleATTComplianceCompletedEventReceived_ = false;
}

void TVAppStartup::ContinueAfterLoadingTier3CoreServicesCompleted() {
  logger_.Debug("Compliance Service boot complete event received... Continuing to initialize...");
  LoadCoreTier4Services();
  // Set before the event is raised, so handlers see Initialized() as true and a call to Init from
  // one of them returns at once.
  initialized_ = true;
  logger_.Debug("Starting initialization TovelGames Core App ended successfully! " + std::string(29, '='));
  onInitCompleted_.Raise();
}

// The game's handlers are attached before the batch loads, so they also receive what the service
// raises while starting. Empty handlers are skipped. With no maker an empty batch is loaded and
// the start-up still completes.
void TVAppStartup::LoadCoreTier4Services() {
  logger_.Info("Loading Tier 4 core services...");
  ServiceBatch batch;
  if (services_.abTest) {
    const auto abTest = services_.abTest();
    if (const auto& handler = appConfig_->OnABTestRegisterSuccessCallback()) abTest->OnRegisterTestSuccess().Subscribe(handler);
    if (const auto& handler = appConfig_->OnABTestRegisterFailCallback()) abTest->OnRegisterTestFail().Subscribe(handler);
    if (const auto& handler = appConfig_->OnABTestExitTestCallback()) abTest->OnExitTest().Subscribe(handler);
    if (const auto& handler = appConfig_->OnABTestBootFlowCompletedCallback()) abTest->OnBootFlowCompleted().Subscribe(handler);
    batch.Add<Svc::ABTest::IABTestService>(abTest);
  }
  ServiceLocator::Instance().LoadServices(batch);
  flagTier4ServiceLoadCompleted_ = true;
  logger_.Info("Completed starting Tier 4 core services...");
}

// Turns a dispatched payload into an analytics event. Keys whose value is not a string are kept
// without a value: event_name "login", level "3" and a numeric count 7 send the event "login" with
// event_name and level filled in and count unset. If event_name is missing, empty or not a string,
// nothing is sent.
void TVAppStartup::TrackAnalyticsEventListener(const std::string& /*eventType*/, const EventPayload& payload) {
  Svc::Analytics::AnalyticsStringMap data;
  std::string eventName;
  for (const auto& [key, value] : payload) {
    const std::string* text = value.As<std::string>();
    data.Set(key, text ? std::optional<std::string>(*text) : std::nullopt);
    if (key == "event_name" && text) eventName = *text;
  }
  if (!eventName.empty() && analyticsService_) analyticsService_->TrackEvent(eventName, data);
}

// The key serves only as text in the exception, to show which value was asked for.
void TVAppStartup::RequireContexts(const char* key) const {
  if (!ctxInitialized_) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceParametersAreNotSetInContext, &typeid(TVApp), {std::string(key)});
  }
}

// Throws while the contexts are missing, but returns nullopt if they exist and hold no app id.
std::optional<std::string> TVAppStartup::AppId() const {
  RequireContexts("CoreAppConsts.Context.KEY__TV_APP_ID");
  std::string appId;
  if (!Context::GetInstance().TryGet(CoreAppConsts::Context::Name, CoreAppConsts::Context::KeyTVAppId, appId))
    return std::nullopt;
  return appId;
}

Infra::Mode TVAppStartup::RunMode() const {
  RequireContexts("CoreAppConsts.Context.KEY__APP_RUN_MODE");
  // Debug is the starting value, and the result of TryGet is not checked, so a mode that is not in
  // the context raises no error.
  Infra::Mode mode = Infra::Mode::Debug;
  Context::GetInstance().TryGet(CoreAppConsts::Context::Name, CoreAppConsts::Context::KeyAppRunMode, mode);
  return mode;
}

// False also means not known yet: before tier 3 there is no attribution service to ask.
bool TVAppStartup::IsFirstInstallSession() const {
  return attributionService_ && attributionService_->IsFirstInstallSession();
}

std::int64_t TVAppStartup::GetFirstInstallTimestamp() const {
  return attributionService_ ? attributionService_->GetFirstInstallTimestamp() : -1;
}

// More than a query: each call sends a funnel event, and a second one when the answer is no.
// Before tier 1 there is no service, so the checks give false, the status counts as NotDetermined
// and the answer is no.
bool TVAppStartup::ShouldShowAppleAppTrackingTransparencyPopup() const {
  const auto& service = coreComplianceService_;
  const bool supported = service && service->IsAppleAppTrackingSupportedOnCurrentDevice();
  const bool authorized = service && service->IsAppleAppTrackingTransparencyConsentAuthorized();
  const bool deniedOrRestricted = service && service->IsAppleAppTrackingTransparencyConsentDeniedOrRestricted();
  const AppTrackingAuthorizationStatus status =
      service ? service->AppleAppTrackingTransparencyUserConsentStatus() : AppTrackingAuthorizationStatus::NotDetermined;
  // False only if a controller is configured, onboarding was displayed on an earlier start and the
  // config does not ask for it on each start. Without a config or a controller nothing holds the
  // popup back.
  const bool onboardingEnabled =
      !appConfig_ || !appConfig_->AppleTrackingOnboardingViewController() ||
      !(service && service->IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore()) ||
      appConfig_->DisplayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded();
  const bool shouldShow = supported && !authorized && !deniedOrRestricted && onboardingEnabled;

  using Helper = Svc::CoreCompliance::TRVNCoreComplianceAnalyticsHelper;
  Helper::TrackATTFunnelStepPopupQueryEvent(authorized, supported, onboardingEnabled, status);
  logger_.Info(std::string("=== Checking parameters for ShouldShowAppleAppTrackingTransparencyPopup call (shouldShow: ") +
               TrueOrFalse(shouldShow) + ")\n|--- IsAppleAppTrackingSupportedOnCurrentDevice: " + TrueOrFalse(supported) +
               "\n|--- IsAppleAppTrackingTransparencyConsentAuthorized: " + TrueOrFalse(authorized) +
               "\n|--- IsAppleAppTrackingTransparencyConsentDeniedOrRestricted: " + TrueOrFalse(deniedOrRestricted));
  if (!shouldShow) {
    // The order decides which reason is reported: an unsupported device gives "not_supported" even
    // if consent was answered. "unknown" remains for a supported device with no answer yet, where
    // onboardingEnabled was false.
    const char* reason = !supported ? "not_supported" : (authorized || deniedOrRestricted) ? "responded_before" : "unknown";
    Helper::TrackATTFunnelPopupShowStepNotShownEvent(reason, status, "app_start");
  }
  return shouldShow;
}

}  // namespace TovelGames::Framework::Core::App

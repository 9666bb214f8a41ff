/*
 * Drives the whole compliance service through the container, first on the platform's empty
 * tracking script and then on a scripted one whose status and answers the test controls. The usual
 * path is settings, load, one frame until ready, then a request. From there the onboarding view
 * answers, the platform answers, and the test reads the recorded consent changes, disposals and
 * funnel steps. Settings have to exist before the load and persistence has to be in the container
 * already. The scripted platform state is shared between the test and the component, so a change
 * made by the test is seen at the service's next query.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Scene/Component.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Events/EventDispatcher.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleAppTrackingComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNCoreComplianceAnalyticsHelper.h"
#include "Source/Framework/Services/CoreCompliance/TRVNCoreComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/tests/CoreComplianceTestSupport.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::CoreCompliance::Testing {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using Persistence::IPersistencyService;
using Settings = TRVNCoreComplianceServiceConts::Context;
using AttStatus = AppTrackingAuthorizationStatus;
using ::testing::ElementsAre;

constexpr std::string_view kOnboardingFlag = TRVNCoreComplianceServiceConts::PersistencyAppleATTOnBoardingDisplayedOnAppStartBeforeFlag;

// A platform with the tracking API, answering as the test says.
struct TrackingPlatform {
  // Read afresh at each query, so a test can change it at any moment, for instance while the app
  // is paused.
  AttStatus status = AttStatus::NotDetermined;
  // Requests stay here unanswered until the test replies, as a system dialog would stay open until
  // the player chooses.
  std::vector<TrackingAuthorizationCallback> pendingRequests;
  int preferencesOpened = 0;
};

// Keeps no answers of its own: queries go to the shared platform object, which the test still
// holds while the engine owns the component.
class ScriptedTrackingScript final : public stavo::Component, public IAppTrackingTransparencyScript {
 public:
  explicit ScriptedTrackingScript(std::shared_ptr<TrackingPlatform> platform) : platform_(std::move(platform)) {}
  sys::Event<>& OnInitialized() override { return onInitialized_; }
  bool IsInitialized() const override { return initialized_; }
  void RequestTrackingAuthorization(TrackingAuthorizationCallback callback) override {
    platform_->pendingRequests.push_back(std::move(callback));
  }
  AttStatus TrackingAuthorizationStatus() const override { return platform_->status; }
  void OpenTrackingPreferences() override { ++platform_->preferencesOpened; }
  bool IsSupported() const override { return true; }

 protected:
  void Start() override {
    // Set before the event is raised, so that a handler which asks whether the script is
    // initialized gets true.
    initialized_ = true;
    onInitialized_.Raise();
  }

 private:
  std::shared_ptr<TrackingPlatform> platform_;
  sys::Event<> onInitialized_;
  bool initialized_ = false;
};

// A pre-prompt that shows nothing. It counts its showings, records the arguments of its disposals,
// and completes only when the test calls Answer.
class RecordingOnboarding final : public ITRVNAppleTrackingOnboardingViewController {
 public:
  CompleteEvent& OnComplete() override { return onComplete_; }
  void Show(ITRVNCoreComplianceService&) override {
    // Throws before counting, so a failed showing leaves the count at zero.
    if (failShow) throw sys::InvalidOperationException("no view");
    ++shown;
  }
  void Dispose(bool popupRequested, AttStatus status) override { disposed.emplace_back(popupRequested, status); }
  void Answer(TRVNAppleTrackingOnboardingStatus status) {
    onComplete_.Raise(TRVNAppleTrackingOnboardingCompleteEventArgs(status));
  }

  bool failShow = false;
  int shown = 0;
  // One entry for each disposal: whether the system popup was requested, and the status at the
  // end. Keeping a list lets the tests notice a second disposal.
  std::vector<std::pair<bool, AttStatus>> disposed;

 private:
  CompleteEvent onComplete_;
};

// Records the three outputs the tests compare: ready events, consent changes and funnel steps.
// Persistence is loaded at construction, whereas the service under test is loaded by each test
// once its settings are in place.
class CoreComplianceServiceTest : public CoreComplianceTest {
 protected:
  CoreComplianceServiceTest() {
    Core::EventDispatcher::Reset();
    Core::EventDispatcher::AddEventListener(
        TRVNCoreComplianceAnalyticsHelper::DispatchEventType,
        Core::EventDispatchAction([this](const std::string&, const Core::EventPayload& payload) {
          auto step = payload.find("step");
          // An event without a step is recorded as an empty string, so unexpected events also
          // break the comparisons of the funnel.
          funnel_.push_back(step == payload.end() ? "" : *step->second.As<std::string>());
        }));
    RestartContainer();
  }
  ~CoreComplianceServiceTest() override { Core::EventDispatcher::Reset(); }

  // Only the persistence service, over the same preferences.
  void RestartContainer() {
    // The old services go first, so that the new persistence service does not meet the earlier one
    // in the container. Stored values survive, because the new one reads the same preferences.
    ServiceLocator::Instance().Destroy();
    persistence_ = Persistence::Testing::NewPreferencesPersistence();
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IPersistencyService>(persistence_));
  }

  // As the game's context initialiser writes the context; the app-set identifier off unless asked.
  static void GameSettings(bool useAppSetId = false) {
    for (auto key : {Settings::KeyDisableComplianceGDPR, Settings::KeyDisableComplianceCCPA, Settings::KeyDisableComplianceAppleATT}) {
      PutSetting(key, false);
    }
    PutSetting(Settings::KeyUseAppSetIDForVendorID, useAppSetId);
  }

  // The handlers are attached before the container starts the service, so nothing raised during
  // Start is missed. This is what lets a test claim that no ready event came from within it.
  void Load(AppTrackingScriptFactory script = AppTrackingTransparencyController::PlatformScript()) {
    service_ = std::make_shared<TRVNCoreComplianceService>(std::move(script));
    service_->OnServiceInitialized().Subscribe([this] { ++readyCount_; });
    service_->OnAppleAppTrackingTransparencyConsentChanged().Subscribe(
        [this](const ITRVNCoreComplianceService* sender, AttStatus status) {
          EXPECT_EQ(sender, service_.get());
          consentChanges_.push_back(status);
        });
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<ITRVNCoreComplianceService>(service_));
  }

  // Ready, on a platform whose tracking API the test drives.
  void LoadWithTrackingPlatform() {
    // The settings must come before the load: without a context the service never becomes ready
    // and the check below would fail.
    GameSettings();
    Load([platform = platform_](stavo::SceneObject& host) -> stavo::Ref<IAppTrackingTransparencyScript> {
      return host.AddComponent<ScriptedTrackingScript>(platform);
    });
    // The scripted component reports from its engine start, which needs a frame.
    Host().RunFrames(1);
    // A failed assertion leaves only this helper, not the calling test, which then runs on and may
    // report further failures.
    ASSERT_EQ(readyCount_, 1);
  }

  // Plays the player's choice in the system dialog. Exactly one request must be pending, so a
  // doubled or absent request fails here.
  void AnswerSystemRequest(AttStatus status) {
    ASSERT_EQ(platform_->pendingRequests.size(), 1u);
    // Changed before the callback runs, so code that queries the platform from within the callback
    // sees the same status as the one it was handed.
    platform_->status = status;
    // Taken out and cleared before the call, so that a request made from within the callback would
    // stay in the list.
    auto callback = std::move(platform_->pendingRequests.front());
    platform_->pendingRequests.clear();
    callback(status);
  }

  void PauseAndResume(std::optional<AttStatus> changeWhilePaused) {
    Host().InjectPause(true);
    // Lets the pause reach the service before the status changes. Otherwise the service could take
    // the new status for the one that held when the pause began.
    Host().RunFrames(1);
    if (changeWhilePaused) platform_->status = *changeWhilePaused;
    Host().InjectPause(false);
    Host().RunFrames(1);
  }

  std::shared_ptr<IPersistencyService> persistence_;
  std::shared_ptr<TRVNCoreComplianceService> service_;
  std::shared_ptr<TrackingPlatform> platform_ = std::make_shared<TrackingPlatform>();
  int readyCount_ = 0;
  std::vector<AttStatus> consentChanges_;
  std::vector<std::string> funnel_;
};

// With the empty script, consent counts as authorized while the raw status stays NotDetermined, so
// callers must not derive one from the other. Showing, requesting and opening the settings then
// have no effect: no view appears, no event or funnel step is sent and the onboarding flag is not
// stored.
TEST_F(CoreComplianceServiceTest, OnThisPlatformIsReadyAfterStartAndEveryTrackingQuestionIsInert) {
  GameSettings();
  Load();
  EXPECT_TRUE(service_->Initialized());
  // Initialized is already true at this point, so the two signals are not interchangeable.
  EXPECT_EQ(readyCount_, 0) << "never within Start";
  EXPECT_TRUE(ServiceLocator::Instance().HasService<ITRVNPersonalDataAccessService>());
  EXPECT_EQ(service_->PersonalDataAccessService(), ServiceLocator::Instance().GetService<ITRVNPersonalDataAccessService>());

  Host().RunFrames(3);
  EXPECT_EQ(readyCount_, 1);
  EXPECT_TRUE(ServiceLocator::Instance().GetService<ITRVNAppleAppTrackingComplianceService>()->IsEnabled());
  EXPECT_FALSE(service_->IsAppleAppTrackingSupportedOnCurrentDevice());
  EXPECT_TRUE(service_->IsAppleAppTrackingTransparencyConsentAuthorized());
  EXPECT_TRUE(service_->IsAnalyticsMMPSDKLoadAuthorized());
  EXPECT_TRUE(service_->IsIDFAAccessAuthorized());
  EXPECT_FALSE(service_->IsAppleAppTrackingTransparencyConsentDeniedOrRestricted());
  EXPECT_EQ(service_->AppleAppTrackingTransparencyUserConsentStatus(), AttStatus::NotDetermined);

  auto onboarding = std::make_shared<RecordingOnboarding>();
  service_->ShowAppleAppTrackingTransparencyPopup(onboarding);
  service_->ShowAppleAppTrackingTransparencyPopup(nullptr);
  EXPECT_NO_THROW(service_->RequestUserConsentForAppleAppTrackingTransparency(nullptr));
  service_->OpenAppleAppTrackingTransparencyPreferencesInSettings();
  PauseAndResume(std::nullopt);
  EXPECT_EQ(onboarding->shown, 0);
  EXPECT_TRUE(consentChanges_.empty());
  EXPECT_TRUE(funnel_.empty());
  EXPECT_FALSE(persistence_->HasKey(kOnboardingFlag));
}

// In the first pass the app-set identifier is off, so personal data does not wait for the plugin:
// the count is 1 after three frames and stays 1 when the plugin loads. In the second pass it is
// on, and the count stays 0 until the plugin has loaded. The ten further frames would also expose
// a second ready event.
TEST_F(CoreComplianceServiceTest, IsReadyOnceAfterBothSubServicesInWhicheverOrderTheyReport) {
  for (bool dataAccessLast : {false, true}) {
    SCOPED_TRACE(dataAccessLast ? "personal data reports last" : "app tracking reports last");
    RestartContainer();
    readyCount_ = 0;
    GameSettings(dataAccessLast);
    auto plugin = ScriptAppSetIdPlugin();
    Load();
    Host().RunFrames(3);
    EXPECT_EQ(readyCount_, dataAccessLast ? 0 : 1);
    plugin->loaded = true;
    Host().RunFrames(10);
    EXPECT_EQ(readyCount_, 1);
  }
}

// No settings are written, so the service finds no context. It logs that, creates neither
// sub-service and stays silent, which means that code waiting for the ready event would wait for
// good.
TEST_F(CoreComplianceServiceTest, MissingContextLoadsNothingAndNeverBecomesReady) {
  // Capturing starts before the load, because the message is logged while the service starts.
  Core::Testing::LogCapture logs{&Core::Logging::Logger::Factory::Create<TRVNCoreComplianceService>()};
  Load();
  Host().RunFrames(3);
  EXPECT_FALSE(service_->Initialized());
  EXPECT_EQ(readyCount_, 0);
  EXPECT_EQ(service_->PersonalDataAccessService(), nullptr);
  EXPECT_FALSE(ServiceLocator::Instance().HasService<ITRVNAppleAppTrackingComplianceService>());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.All(), "The context 'TRVNCoreComplianceService' is not defined."));
}

// The setting is a disable switch, so its value is the reverse of the service's state: true gives
// a disabled service, while false and an absent key both give an enabled one.
TEST_F(CoreComplianceServiceTest, TheTrackingSwitchCreatesTheAppTrackingServiceEnabledOrNot) {
  struct Case {
    const char* name;
    // Optional, because an absent key and a stored false are separate cases even though both end
    // in an enabled service.
    std::optional<bool> disableAppleAtt;
    bool enabled;
  };
  for (const Case& c : {Case{"absent", std::nullopt, true}, Case{"false", false, true}, Case{"true", true, false}}) {
    SCOPED_TRACE(c.name);
    RestartContainer();
    // The context outlives the container restart, so it is rebuilt here. Otherwise a key from an
    // earlier case or test could remain and the "absent" case would prove nothing.
    Core::Context::Destroy();
    CreateSettingsContext();
    if (c.disableAppleAtt) PutSetting(Settings::KeyDisableComplianceAppleATT, *c.disableAppleAtt);
    Load();
    EXPECT_EQ(ServiceLocator::Instance().GetService<ITRVNAppleAppTrackingComplianceService>()->IsEnabled(), c.enabled);
  }
}

// The flag has to be stored before the load, because the service reads it at start and does not
// look again when asked.
TEST_F(CoreComplianceServiceTest, TheOnboardingFlagIsTheValueStoredBeforeStart) {
  persistence_->SetBool(kOnboardingFlag, true, true);
  GameSettings();
  Load();
  EXPECT_TRUE(service_->IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore());
}

// The status is settled before the first request, so neither the view nor the system is asked. The
// consent event is still raised, with Denied, so a caller can wait for it whether or not anything
// was shown.
TEST_F(CoreComplianceServiceTest, AnAlreadyDecidedStatusCompletesTheFirstRequestWithoutShowingAnything) {
  LoadWithTrackingPlatform();
  platform_->status = AttStatus::Denied;
  auto onboarding = std::make_shared<RecordingOnboarding>();
  service_->ShowAppleAppTrackingTransparencyPopup(onboarding);
  EXPECT_EQ(onboarding->shown, 0);
  EXPECT_TRUE(platform_->pendingRequests.empty());
  EXPECT_THAT(consentChanges_, ElementsAre(AttStatus::Denied));
  EXPECT_TRUE(service_->IsAppleAppTrackingTransparencyConsentDeniedOrRestricted());
  EXPECT_FALSE(service_->IsAnalyticsMMPSDKLoadAuthorized());
}

// Follows a first request to its end. Showing the view stores the flag at once, Ok sends one
// request to the system, and the system's answer disposes the view with {true, Authorized} and
// raises one consent change. The funnel then holds the show step followed by the result step.
TEST_F(CoreComplianceServiceTest, FirstRequestWithOnboardingAsksTheSystemAndReportsTheFunnel) {
  LoadWithTrackingPlatform();
  auto onboarding = std::make_shared<RecordingOnboarding>();
  service_->ShowAppleAppTrackingTransparencyPopup(onboarding);
  EXPECT_EQ(onboarding->shown, 1);
  EXPECT_TRUE(persistence_->GetBool(kOnboardingFlag, false)) << "the pre-prompt was shown at an app start";
  EXPECT_FALSE(service_->IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore()) << "as read at start";
  // The first view has not answered yet, so a second one is refused with an exception rather than
  // queued or swapped in.
  EXPECT_THROW(service_->ShowAppleAppTrackingTransparencyPopup(std::make_shared<RecordingOnboarding>()), Core::TVException);

  onboarding->Answer(TRVNAppleTrackingOnboardingStatus::Ok);
  AnswerSystemRequest(AttStatus::Authorized);
  EXPECT_THAT(onboarding->disposed, ElementsAre(std::pair{true, AttStatus::Authorized}));
  EXPECT_THAT(consentChanges_, ElementsAre(AttStatus::Authorized));
  EXPECT_THAT(funnel_, ElementsAre("att_popup_show", "att_popup_result"));

  // A late repeat of Ok must not open another system request, so the service has to have dropped
  // its subscription to the view by now.
  onboarding->Answer(TRVNAppleTrackingOnboardingStatus::Ok);
  EXPECT_TRUE(platform_->pendingRequests.empty()) << "a finished onboarding is no longer heard";
}

// An exception thrown by the view does not reach the caller. That the next view is accepted shows
// that the failed one is no longer counted as in progress, since two at once would throw. The
// single consent change belongs to the cancelled view, so the failed one raised none.
TEST_F(CoreComplianceServiceTest, CancelledOrFailingOnboardingLeavesNoneInProgress) {
  LoadWithTrackingPlatform();
  auto failing = std::make_shared<RecordingOnboarding>();
  failing->failShow = true;
  service_->ShowAppleAppTrackingTransparencyPopup(failing);

  auto cancelled = std::make_shared<RecordingOnboarding>();
  service_->ShowAppleAppTrackingTransparencyPopup(cancelled);
  cancelled->Answer(TRVNAppleTrackingOnboardingStatus::Cancel);
  // Cancel ends the flow without a system request: the first value is false and the status is
  // still the undecided one.
  EXPECT_THAT(cancelled->disposed, ElementsAre(std::pair{false, AttStatus::NotDetermined}));
  EXPECT_THAT(consentChanges_, ElementsAre(AttStatus::NotDetermined));
  EXPECT_TRUE(platform_->pendingRequests.empty());
}

// Null is an error here because the platform supports tracking; on an unsupported one the same
// call is harmless. For an authorized player the view is disposed without being shown, so a view
// has to cope with a disposal that no showing came before.
TEST_F(CoreComplianceServiceTest, RequestAgainRefusesNoViewAndSkipsAnAuthorizedPlayer) {
  LoadWithTrackingPlatform();
  EXPECT_THROW(service_->RequestUserConsentForAppleAppTrackingTransparency(nullptr), sys::ArgumentNullException);
  platform_->status = AttStatus::Authorized;
  auto onboarding = std::make_shared<RecordingOnboarding>();
  service_->RequestUserConsentForAppleAppTrackingTransparency(onboarding);
  EXPECT_EQ(onboarding->shown, 0);
  EXPECT_THAT(onboarding->disposed, ElementsAre(std::pair{false, AttStatus::Authorized}));
}

// After a denial, Ok opens the settings instead of asking the system again, and the view stays
// undisposed until the player returns. On resume the service reads the status, here Denied turned
// into Authorized, disposes the view with {false, Authorized} and raises one consent change. The
// false records that no system popup was requested.
TEST_F(CoreComplianceServiceTest, RequestAgainAfterADenialSendsThePlayerToTheSettingsAndTakesTheAnswerOnResume) {
  LoadWithTrackingPlatform();
  platform_->status = AttStatus::Denied;
  auto onboarding = std::make_shared<RecordingOnboarding>();
  service_->RequestUserConsentForAppleAppTrackingTransparency(onboarding);
  onboarding->Answer(TRVNAppleTrackingOnboardingStatus::Ok);
  EXPECT_EQ(platform_->preferencesOpened, 1);
  EXPECT_FALSE(persistence_->HasKey(kOnboardingFlag)) << "not a first request";

  // The pause listener exists only after a completed authorization flow.
  service_->ShowAppleAppTrackingTransparencyPopup(nullptr);
  // Drops the Denied report from the call above, so that what follows holds only the change made
  // while paused.
  consentChanges_.clear();
  PauseAndResume(AttStatus::Authorized);
  EXPECT_THAT(onboarding->disposed, ElementsAre(std::pair{false, AttStatus::Authorized}));
  EXPECT_THAT(consentChanges_, ElementsAre(AttStatus::Authorized));
}

// The opening request, with a decided status, completes at once and so brings the pause listener
// into being. A resume with the status still Denied reports nothing; a change from Denied to
// Authorized reports once. With a view on screen the same kind of change, NotDetermined to Denied,
// neither raises an event nor disposes the view.
TEST_F(CoreComplianceServiceTest, ResumingReportsOnlyAStatusChangedWhilePausedAndNotDuringAnOnboarding) {
  LoadWithTrackingPlatform();
  platform_->status = AttStatus::Denied;
  service_->ShowAppleAppTrackingTransparencyPopup(nullptr);
  consentChanges_.clear();

  PauseAndResume(std::nullopt);
  EXPECT_TRUE(consentChanges_.empty());
  PauseAndResume(AttStatus::Authorized);
  EXPECT_THAT(consentChanges_, ElementsAre(AttStatus::Authorized));

  consentChanges_.clear();
  // Set back to undecided, because an Authorized player would be skipped and no onboarding would
  // be open during the next pause.
  platform_->status = AttStatus::NotDetermined;
  auto onboarding = std::make_shared<RecordingOnboarding>();
  service_->RequestUserConsentForAppleAppTrackingTransparency(onboarding);
  PauseAndResume(AttStatus::Denied);
  EXPECT_TRUE(consentChanges_.empty()) << "an onboarding on screen keeps the change for its own flow";
  EXPECT_TRUE(onboarding->disposed.empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CoreCompliance::Testing

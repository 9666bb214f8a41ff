/*
 * Checks the layers beneath core compliance one at a time: the app-tracking service, the
 * controller with its empty script, the mock onboarding view and the analytics helper. The service
 * tests load through the container and then advance the host's frames, since the script reports
 * only once the engine has started it. The analytics tests need no frames: they listen on the
 * static event dispatcher and compare what arrives. That dispatcher is shared state, so the
 * analytics fixture resets it on both sides of a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Core/Events/EventDispatcher.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingTransparencyConsts.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingTransparencyController.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/EmptyAppTrackingTransparencyScript.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleAppTrackingComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNCoreComplianceAnalyticsHelper.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNMockAppleTrackingOnboardingViewController.h"
#include "Source/Framework/Services/CoreCompliance/TRVNCoreComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/tests/CoreComplianceTestSupport.h"

namespace TovelGames::Framework::Services::CoreCompliance::Testing {
namespace {

using Core::EventPayload;
using Core::ServiceBatch;
using Core::ServiceLocator;
using Helper = TRVNCoreComplianceAnalyticsHelper;

class AppTrackingServiceTest : public CoreComplianceTest {
 protected:
  // Subscribes before loading, so a report made too early, within Start, would be counted too and
  // show up as a wrong count.
  std::shared_ptr<TRVNAppleAppTrackingComplianceService> Load(bool enabled) {
    auto service = std::make_shared<TRVNAppleAppTrackingComplianceService>(enabled);
    service->OnInitialized().Subscribe([this] { ++initializedCount_; });
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<ITRVNAppleAppTrackingComplianceService>(service));
    return service;
  }

  int initializedCount_ = 0;
};

// Follows one service from load to destruction. Before the first frame an enabled service throws
// when asked about support; after it, it answers false. The authorization callback then runs
// inside the request call itself, with NotDetermined, although the empty script on its own reports
// Authorized.
TEST_F(AppTrackingServiceTest, OnThisPlatformTrackingIsUnsupportedAndInert) {
  auto service = Load(true);
  EXPECT_EQ(initializedCount_, 0) << "the script reports from its first engine start, not within Start";
  EXPECT_THROW(service->IsSupported(), sys::InvalidOperationException);

  Host().RunFrames(1);
  EXPECT_EQ(initializedCount_, 1);
  EXPECT_TRUE(service->IsInitialized());
  EXPECT_TRUE(service->IsEnabled());
  EXPECT_EQ(service->Name(), "Apple-AppTrackingTransparency");
  EXPECT_FALSE(service->IsSupported());
  EXPECT_EQ(service->TrackingAuthorizationStatus(), AppTrackingAuthorizationStatus::NotDetermined);
  std::optional<AppTrackingAuthorizationStatus> answer;
  service->RequestTrackingAuthorization([&](AppTrackingAuthorizationStatus status) { answer = status; });
  EXPECT_EQ(answer, AppTrackingAuthorizationStatus::NotDetermined) << "answered at once";
  service->OpenTrackingPreferences();
  EXPECT_TRUE(GetEngine().Find(AppTrackingTransparencyConsts::ObjectName).Get() != nullptr);

  // A frame runs before the lookup, so the object need not be gone by the time Destroy returns.
  ServiceLocator::Instance().Destroy();
  Host().RunFrames(1);
  EXPECT_EQ(GetEngine().Find(AppTrackingTransparencyConsts::ObjectName).Get(), nullptr) << "destroyed with the service";
}

// No frame is run here, so the script has not started. A disabled service must still answer,
// unlike an enabled one, which throws at this point when asked whether tracking is supported.
TEST_F(AppTrackingServiceTest, ADisabledServiceNeverAsksTheScriptAlsoBeforeItStarted) {
  auto service = Load(false);
  EXPECT_EQ(service->TrackingAuthorizationStatus(), AppTrackingAuthorizationStatus::NotDetermined);
  std::optional<AppTrackingAuthorizationStatus> answer;
  service->RequestTrackingAuthorization([&](AppTrackingAuthorizationStatus status) { answer = status; });
  EXPECT_EQ(answer, AppTrackingAuthorizationStatus::NotDetermined);
  EXPECT_NO_THROW(service->OpenTrackingPreferences());
}

// Uses the controller directly, without a service. Two frames give a second script time to start
// if one had been made; the count of one object and the silent second callback show that it was
// not.
TEST_F(AppTrackingServiceTest, ASecondControllerInitMakesNoSecondObjectAndDropsItsCallback) {
  AppTrackingTransparencyController controller;
  int first = 0;
  int second = 0;
  controller.Init([&] { ++first; });
  controller.Init([&] { ++second; });
  Host().RunFrames(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(GetEngine().FindObjectsOfType<EmptyAppTrackingTransparencyScript>().size(), 1u);
  EXPECT_EQ(controller.TrackingAuthorizationStatus(), AppTrackingAuthorizationStatus::Authorized)
      << "the empty script counts tracking as authorised";
  // No service owns this controller, so the test has to take down the scene object itself.
  controller.Destroy();
}

// With a frame delta of 1.0, four frames make about 4 seconds, which is short of five, so there is
// no answer yet. Two more make about 6 and pass the limit. The exact fifth second is left
// untested, and the list of answers would also reveal a repeated one.
TEST_F(AppTrackingServiceTest, TheMockOnboardingAnswersItsStatusAfterFiveRealSeconds) {
  TRVNMockAppleTrackingOnboardingViewController mock(TRVNAppleTrackingOnboardingStatus::Cancel);
  std::vector<TRVNAppleTrackingOnboardingStatus> answers;
  mock.OnComplete().Subscribe([&](const TRVNAppleTrackingOnboardingCompleteEventArgs& args) { answers.push_back(args.Status); });
  // Show takes a service by reference, so one is needed, but it is neither loaded nor started.
  TRVNCoreComplianceService unstarted;
  mock.Show(unstarted);
  Host().SetFrameDelta(1.0);
  Host().RunFrames(4);
  EXPECT_TRUE(answers.empty());
  Host().RunFrames(2);
  EXPECT_THAT(answers, ::testing::ElementsAre(TRVNAppleTrackingOnboardingStatus::Cancel));
}

// Every dispatched payload, text values only.
class AnalyticsHelperTest : public ::testing::Test {
 protected:
  using Texts = std::map<std::string, std::string>;

  // Resetting first drops listeners left by earlier tests, which would otherwise share the
  // dispatcher with this one.
  AnalyticsHelperTest() {
    Core::EventDispatcher::Reset();
    Core::EventDispatcher::AddEventListener(
        Helper::DispatchEventType, Core::EventDispatchAction([this](const std::string&, const EventPayload& payload) {
          Texts texts;
          // A value that holds no string yields a null pointer here, so it is replaced by a
          // marker. A payload with the wrong type then fails the comparison instead of crashing
          // the test.
          for (const auto& [key, value] : payload) texts[key] = value.As<std::string>() ? *value.As<std::string>() : "<not text>";
          sent_.push_back(texts);
          // Kept only to compare identity. A payload made by the helper may be gone after the
          // dispatch, so these pointers must not be dereferenced.
          payloads_.push_back(&payload);
        }));
  }
  // The listener captures this fixture, so it has to be removed before the members it writes to
  // are destroyed.
  ~AnalyticsHelperTest() override { Core::EventDispatcher::Reset(); }

  std::vector<Texts> sent_;
  std::vector<const EventPayload*> payloads_;
};

// The list check fixes the order of the events, while the entries within one event are a map and
// may be written in any order. Status names are sent in lower case without a separator, so
// NotDetermined becomes "notdetermined". In the result event the new status comes first and the
// status at app start second: Restricted and NotDetermined arrive as att_status_new and
// att_status_appstart.
TEST_F(AnalyticsHelperTest, FunnelStepsCarryTheirEntries) {
  Helper::TrackATTFunnelStepPopupQueryEvent(true, false, true, AppTrackingAuthorizationStatus::Denied);
  Helper::TrackATTFunnelPopupShowStepShownEvent(AppTrackingAuthorizationStatus::NotDetermined, "app_start");
  Helper::TrackATTFunnelPopupShowStepNotShownEvent("responded_before", AppTrackingAuthorizationStatus::Authorized, "app_start");
  Helper::TrackATTFunnelStepPopupShowResultEvent(AppTrackingAuthorizationStatus::Restricted,
                                                 AppTrackingAuthorizationStatus::NotDetermined);
  Helper::TrackATTFunnelOpenSettingStepEvent();
  EXPECT_THAT(sent_, ::testing::ElementsAre(
                         Texts{{"event_name", "att_funnel"}, {"step", "att_popup_query"}, {"is_authorized", "true"},
                               {"is_supported", "false"}, {"is_enabled", "true"}},
                         Texts{{"event_name", "att_funnel"}, {"step", "att_popup_show"}, {"status", "shown"},
                               {"att_status", "notdetermined"}, {"source", "app_start"}},
                         Texts{{"event_name", "att_funnel"}, {"step", "att_popup_show"}, {"status", "not_shown"},
                               {"reason", "responded_before"}, {"att_status", "authorized"}, {"source", "app_start"}},
                         Texts{{"event_name", "att_funnel"}, {"step", "att_popup_result"},
                               {"att_status_new", "restricted"}, {"att_status_appstart", "notdetermined"}},
                         Texts{{"event_name", "att_funnel"}, {"step", "att_settings_open"}}));
  EXPECT_TRUE(Helper::IsInitialized());
}

// A fixed launch reason, whose text is expected under the "type" key of the pre-prompt events.
class Reason final : public ITRVNAppleTrackingOnboardingLaunchReason {
 public:
  std::string ToAnalyticsEventType() const override { return "first_launch"; }
};

// The given map starts with event_name "mine", action "x" and level "7". The helper replaces the
// first two with "pre_att_popup" and "allow", adds the type and leaves the level alone. A caller
// that reuses its map will therefore find it changed. With a null map the event carries just the
// helper's own three keys.
TEST_F(AnalyticsHelperTest, PrePromptEventsOverwriteTheirKeysInTheGivenMapAndDispatchThatMap) {
  auto custom = std::make_shared<EventPayload>(EventPayload{
      {"event_name", sys::Object(std::string("mine"))}, {"action", sys::Object(std::string("x"))}, {"level", sys::Object(std::string("7"))}});
  Helper::TrackATTOnboardingPopupAllowEvent(Reason(), custom);
  Helper::TrackATTOnboardingPopupCloseEvent(Reason(), nullptr);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[0], (Texts{{"event_name", "pre_att_popup"}, {"type", "first_launch"}, {"action", "allow"}, {"level", "7"}}));
  EXPECT_EQ(payloads_[0], custom.get()) << "the caller's own map";
  EXPECT_EQ(sent_[1], (Texts{{"event_name", "pre_att_popup"}, {"type", "first_launch"}, {"action", "close"}}));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CoreCompliance::Testing

/*
 * Runs the service against a controllable platform and a scheduler that only records, so each test
 * decides when answers arrive and when retries run. Running frames delivers the platform's answer
 * to the main thread; RunPending then plays the retries that a failure has left. The platform, the
 * service container and the Context are process-wide, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GamingServices/StavoServices.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/GamingServices/StavoGamingService.h"
#include "Source/Framework/Services/GamingServices/StavoGamingServiceConsts.h"
#include "Source/Framework/Services/GamingServices/StavoGamingServiceInternal.h"

namespace TovelGames::Framework::Services::GamingServices {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using stavo::StavoServices;
using State = StavoGamingServiceState;

// Keeps the scheduled retries for the test to run, with their delays.
class RecordingScheduler : public Core::AbstractService, public Core::ITaskSchedulerService {
 public:
  // Both ways of scheduling end in the same two lists, so a test sees a delay whichever one is
  // used.
  Action ScheduleTask(float delayTime, Action task) override { return ScheduleTaskRealtime(delayTime, std::move(task)); }
  Action ScheduleTaskRealtime(float delayTime, Action task) override {
    delays.push_back(delayTime);
    pending.push_back(std::move(task));
    return [] {};
  }
  void RunPending() {
    // The list is emptied before the tasks run, because a task may schedule another one; that one
    // waits for the next call instead of growing the list being walked.
    auto tasks = std::move(pending);
    pending.clear();
    for (auto& task : tasks) task();
  }
  std::vector<float> delays;
  std::vector<Action> pending;
};

// Starts each test with a platform that is not yet started and an empty container, and can put
// settings into the Context before the service reads them.
class StavoGamingServiceTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StavoServices::Instance().Reset();
    ServiceLocator::Instance().Destroy();
  }
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    StavoServices::Instance().Reset();
    EngineTest::TearDown();
  }
  void Setting(std::string_view key, sys::Object value) {
    auto& context = Core::Context::GetInstance();
    // Created only when absent, so a test can put in several settings one after another.
    if (!context.HasContext(StavoGamingServiceConsts::Context::Name)) {
      context.CreateContext(StavoGamingServiceConsts::Context::Name);
    }
    context.PutData(StavoGamingServiceConsts::Context::Name, key, std::move(value));
  }
  std::shared_ptr<StavoGamingService> Start() {
    auto service = std::make_shared<StavoGamingService>();
    // The recording scheduler is registered along with the service, so Awake finds it and doesn't
    // fall back to the default one.
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<Core::ITaskSchedulerService>(scheduler).Add<IStavoGamingService>(service));
    return service;
  }
  std::function<void(State)> Recorder(std::vector<State>& into) {
    // Keeps a reference, so the vector must outlive any outcome the service may still raise.
    return [&into](State state) { into.push_back(state); };
  }

  std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
};

// Covers the three ways in: starting the platform, joining a running start, and coming after it is
// done.
TEST_F(StavoGamingServiceTest, TwoEarlyCallersShareOneStartAndALaterCallerHearsAtOnce) {
  // Holds the platform in Initializing, so that the second call has to take the waiting branch.
  StavoServices::Instance().HoldAnswers(true);
  auto service = Start();
  std::vector<State> first;
  std::vector<State> second;
  service->Initialize(Recorder(first));
  service->Initialize(Recorder(second));
  EXPECT_EQ(StavoServices::Instance().StartedEnvironments(), std::vector<std::string>{"production"});
  // The second Initialize took this state over; the first one took its snapshot before the
  // platform began.
  EXPECT_EQ(service->State(), State::Initializing);

  ASSERT_TRUE(StavoServices::Instance().Answer(true));
  // The answer is handed on through the main thread, so nothing is heard until frames run.
  Host().RunFrames(2);
  EXPECT_EQ(first, std::vector<State>{State::Initialized});
  EXPECT_EQ(second, std::vector<State>{State::Initialized});
  EXPECT_EQ(service->State(), State::Initialized);

  std::vector<State> late;
  service->Initialize(Recorder(late));
  // No frames are run here: the late callback is called inside Initialize itself.
  EXPECT_EQ(late, std::vector<State>{State::Initialized});
  EXPECT_EQ(StavoServices::Instance().StartedEnvironments().size(), 1U);
}

// Covers a valid name, an unknown name and a value that isn't a string; the last two fall back to
// the default.
TEST_F(StavoGamingServiceTest, TheEnvironmentOverrideIsTakenOnlyWhenValid) {
  const std::vector<std::pair<sys::Object, std::string>> cases = {
      {sys::Object(std::string("dev")), "dev"},
      {sys::Object(std::string("staging")), "production"},
      {sys::Object(7), "production"},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(expected);
    // Each case needs a fresh platform and Context by hand, since a platform already started would
    // refuse the next start.
    TearDown();
    SetUp();
    Setting(StavoGamingServiceConsts::Context::KeyEnvironmentOverride, value);
    Start()->Initialize();
    // The environment is recorded as soon as the start is asked for, so no frames are needed.
    EXPECT_EQ(StavoServices::Instance().StartedEnvironments(), std::vector<std::string>{expected});
  }
}

// Three failures and then a success, heard by a callback that was handed over only once.
TEST_F(StavoGamingServiceTest, WithRetriesOnFailuresAreRetriedWithGrowingDelaysAndEveryCallbackHearsEach) {
  Setting(StavoGamingServiceConsts::Context::KeyRetryUntilSuccess, sys::Object(true));
  StavoServices::Instance().FailNextStarts(3);
  auto service = Start();
  std::vector<State> heard;
  service->Initialize(Recorder(heard));
  // In each round the frames deliver a failure, which schedules a retry, and RunPending starts the
  // platform again. After three rounds the fourth start is under way, and the frames below deliver
  // its success.
  for (int retry = 0; retry < 3; ++retry) {
    Host().RunFrames(2);
    scheduler->RunPending();
  }
  Host().RunFrames(2);
  // Each delay is 1.5 times the one before: 2000, then 3000, then 4500. The success adds none.
  EXPECT_EQ(scheduler->delays, (std::vector<float>{2000, 3000, 4500}));
  EXPECT_EQ(heard, (std::vector<State>{State::InitializationFailed, State::InitializationFailed,
                                       State::InitializationFailed, State::Initialized}));
  // The first start plus three retries.
  EXPECT_EQ(StavoServices::Instance().StartedEnvironments().size(), 4U);
}

TEST_F(StavoGamingServiceTest, WithoutTheRetrySettingAFailureIsFinal) {
  // The null object stands for no setting at all; the string "true" is a setting of the wrong
  // type. Both must leave retries off.
  for (const sys::Object& setting : {sys::Object(), sys::Object(std::string("true"))}) {
    TearDown();
    SetUp();
    if (!setting.IsNull()) Setting(StavoGamingServiceConsts::Context::KeyRetryUntilSuccess, setting);
    StavoServices::Instance().FailNextStarts(1);
    std::vector<State> heard;
    Start()->Initialize(Recorder(heard));
    Host().RunFrames(2);
    EXPECT_EQ(heard, std::vector<State>{State::InitializationFailed});
    // The scheduler is shared by both rounds, so an empty list shows that neither scheduled
    // anything.
    EXPECT_TRUE(scheduler->delays.empty());
  }
}

TEST_F(StavoGamingServiceTest, InSunsetPhaseTwoNothingStarts) {
  // Set up before the service is used, because the phase is asked for at each Initialize.
  Compliance::Testing::SunsetActivationTesting phase2(Compliance::SunsetState::Phase2);
  auto service = Start();
  std::vector<State> heard;
  service->Initialize(Recorder(heard));
  // Both overloads are called, as each makes its own phase check.
  service->Initialize();
  Host().RunFrames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(StavoServices::Instance().StartedEnvironments().empty());
  EXPECT_EQ(service->State(), State::Uninitialized);
}

TEST_F(StavoGamingServiceTest, WithoutATaskSchedulerTheDependencyCheckFailsNamingTheInternalService) {
  try {
    // Built directly, so Awake never ran and no scheduler was set.
    StavoGamingServiceInternal().Validate();
    ADD_FAILURE() << "no dependency error";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400004);
    EXPECT_NE(std::string(e.what()).find("StavoGamingServiceInternal"), std::string::npos) << e.what();
  }
}

// A throw from the start call must look to the caller like any other failure.
TEST_F(StavoGamingServiceTest, AStartThatThrowsIsLoggedAndHeardAsAFailure) {
  // Listens to the working object's own logger and has to be in place before the start that logs.
  const Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<StavoGamingServiceInternal>()});
  StavoServices::Instance().ThrowOnNextStart("no platform");
  auto service = Start();
  std::vector<State> heard;
  service->Initialize(Recorder(heard));
  // The failure was already heard inside Initialize; the frames would bring out a second, unwanted
  // notice.
  Host().RunFrames(2);
  EXPECT_EQ(heard, std::vector<State>{State::InitializationFailed});
  bool logged = false;
  for (const auto& line : log.Errors()) logged = logged || line == "StavoService initialization result in exception: no platform";
  EXPECT_TRUE(logged);
  // The platform never left this state, which is what lets a later Initialize try again.
  EXPECT_EQ(StavoServices::Instance().State(), stavo::ServicesInitializationState::Uninitialized);
}

TEST(StavoGamingServiceStateTest, PlatformStatesKeepTheirNumbersAndUnknownOnesCountAsUninitialised) {
  EXPECT_EQ(ToStavoGamingServiceState(stavo::ServicesInitializationState::Initialized), State::Initialized);
  // 9 lies outside 0 to 2, so it takes the logged fallback.
  EXPECT_EQ(ToStavoGamingServiceState(static_cast<stavo::ServicesInitializationState>(9)), State::Uninitialized);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::GamingServices

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"
#include "Source/Framework/Core/tests/RuntimeHostTest.h"

namespace TovelGames::Framework::Core {
namespace {

using State = FrameControlledTaskExecutionState;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using Testing::RuntimeHostTest;
using Testing::UpdateNoter;

constexpr const char* kDispatcherHook = "ThreadDispatcher.EnsureGlobalInstanceCreatedOnMainThread";
constexpr const char* kTaskManagerHook = "FrameControlledTaskManager.EnsureGlobalInstanceCreatedOnMainThread";

stavo::LoadHook RegisteredHook(const std::string& name) {
  for (const auto& hook : stavo::RegisteredLoadHooks()) {
    if (hook.name == name) return hook;
  }
  throw std::runtime_error("no hook " + name);
}

class StavoPlatformBroadcasterTest : public RuntimeHostTest {
 protected:
  StavoPlatformBroadcaster& Broadcaster() { return *StavoPlatformBroadcaster::Initialize(); }
};

TEST_F(StavoPlatformBroadcasterTest, TheLoadHooksMakeOneBroadcasterInEitherOrder) {
  const std::vector<std::vector<std::string>> orders = {{kDispatcherHook, kTaskManagerHook},
                                                        {kTaskManagerHook, kDispatcherHook}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    auto config = Config();
    for (const auto& name : order) config.loadHooks.push_back(RegisteredHook(name));
    StartHost(std::move(config));

    EXPECT_EQ(CountObjects(StavoPlatformBroadcaster::ObjectName), 1u);
    auto broadcaster = GetEngine().Find(StavoPlatformBroadcaster::ObjectName)->GetComponent<StavoPlatformBroadcaster>();
    ASSERT_TRUE(broadcaster);
    ASSERT_TRUE(broadcaster->GetThreadDispatcher());
    ASSERT_TRUE(broadcaster->GetTaskManager());
    EXPECT_EQ(ThreadDispatcher::GlobalInstance(), broadcaster->GetThreadDispatcher());
    EXPECT_EQ(FrameControlledTaskManager::GlobalInstance(), broadcaster->GetTaskManager());
    EXPECT_EQ(broadcaster->GetThreadDispatcher()->OwnerThreadId(), std::this_thread::get_id());
    EXPECT_EQ(broadcaster->UpdatePriority(), StavoPlatformBroadcaster::kUpdatePriority);
  }
}

TEST_F(StavoPlatformBroadcasterTest, InitializeFindsTheObjectItMadeAcrossSceneLoads) {
  auto config = Config();
  config.scenes.Register("Next", [](stavo::Engine& engine) { engine.CreateObject("Scenery"); });
  StartHost(std::move(config));
  const auto first = StavoPlatformBroadcaster::Initialize();
  EXPECT_EQ(StavoPlatformBroadcaster::Initialize(), first);

  stavo::SceneManager::LoadScene("Next");
  Host().Step();
  ASSERT_TRUE(first);
  EXPECT_EQ(StavoPlatformBroadcaster::Initialize(), first);
  EXPECT_EQ(CountObjects(StavoPlatformBroadcaster::ObjectName), 1u);
}

TEST_F(StavoPlatformBroadcasterTest, AQueuedActionRunsNextFrameBeforeTheTasksAndEveryOtherUpdate) {
  std::vector<std::string> notes;
  NewObject("Game").AddComponent<UpdateNoter>(notes, "game update");  // made before the broadcaster
  Host().Step();
  const auto dispatcher = ThreadDispatcher::GlobalInstance();
  FrameControlledTaskManager::GlobalInstance()->Push(
      "Task", [&] { notes.push_back("task"); return State::Done; }, FrameControlledTaskOptions::None, "Test");
  std::thread([&] { dispatcher->RunOnOwnerThreadAsync([&] { notes.push_back("action"); }); }).join();
  notes.clear();

  Host().Step();
  EXPECT_THAT(notes, ElementsAre("action", "task", "game update"));
}

TEST_F(StavoPlatformBroadcasterTest, TheTasksStepInScaledTime) {
  int runs = 0;
  FrameControlledTaskManager::GlobalInstance()->Push(
      "Task", [&] { ++runs; return State::Recurring; }, FrameControlledTaskOptions::TimeBasedExecution, "Test");
  Host().SetFrameDelta(0.5);
  Host().Step();
  ASSERT_EQ(runs, 1);
  stavo::Time::SetTimeScale(0);
  Host().RunFrames(100);  // 50 real seconds
  EXPECT_EQ(runs, 1);
  stavo::Time::SetTimeScale(1);
  Host().RunFrames(60);  // the first threshold: 30 seconds
  EXPECT_EQ(runs, 2);
}

TEST_F(StavoPlatformBroadcasterTest, TheGlobalInstancesGoWithTheirEngine) {
  const auto firstDispatcher = ThreadDispatcher::GlobalInstance();
  const auto firstManager = FrameControlledTaskManager::GlobalInstance();
  ASSERT_TRUE(firstDispatcher);
  StartHost(Config());

  // A worker cannot make the broadcaster; until the main thread has, there is none.
  std::shared_ptr<ThreadDispatcher> seenByWorker = firstDispatcher;
  std::thread([&] { seenByWorker = ThreadDispatcher::GlobalInstance(); }).join();
  EXPECT_EQ(seenByWorker, nullptr);

  const auto secondDispatcher = ThreadDispatcher::GlobalInstance();
  ASSERT_TRUE(secondDispatcher);
  EXPECT_NE(secondDispatcher, firstDispatcher);
  EXPECT_NE(FrameControlledTaskManager::GlobalInstance(), firstManager);
  std::thread([&] { seenByWorker = ThreadDispatcher::GlobalInstance(); }).join();
  EXPECT_EQ(seenByWorker, secondDispatcher);

  // Queued work reaches the new engine's frames.
  bool ran = false;
  std::thread([&] { seenByWorker->RunOnOwnerThreadAsync([&] { ran = true; }); }).join();
  Host().Step();
  EXPECT_TRUE(ran);
}

TEST_F(StavoPlatformBroadcasterTest, ADestroyedBroadcasterIsMadeAgainOnNextUse) {
  const auto first = ThreadDispatcher::GlobalInstance();
  GetEngine().Destroy(GetEngine().Find(StavoPlatformBroadcaster::ObjectName));
  Host().Step();
  const auto second = ThreadDispatcher::GlobalInstance();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(CountObjects(StavoPlatformBroadcaster::ObjectName), 1u);
}

TEST_F(StavoPlatformBroadcasterTest, ADispatcherOwnedByAnotherThreadIsRefused) {
  const auto own = ThreadDispatcher::GlobalInstance();
  std::shared_ptr<ThreadDispatcher> foreign;
  std::thread([&] { foreign = std::make_shared<ThreadDispatcher>(); }).join();
  stavo::ConsoleCapture console;

  Broadcaster().SetThreadDispatcher(foreign);

  EXPECT_EQ(Broadcaster().GetThreadDispatcher(), own);
  const auto lines = console.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Error);
  EXPECT_THAT(lines[0].text,
              EndsWith("ThreadDispatcher owner id and main thread id is not matched. This can cause a lot of errors."));
}

TEST_F(StavoPlatformBroadcasterTest, PauseFocusAndQuitReachTheHandlersAroundTheAvailabilityCheck) {
  std::vector<std::string> notes;
  auto& broadcaster = Broadcaster();
  const auto manager = FrameControlledTaskManager::GlobalInstance();
  const auto listed = [&] { return std::to_string(manager->Count()); };
  broadcaster.SetOnInternetAvailabilityHandler([](bool) {});
  broadcaster.SetPauseHandler([&] { notes.push_back("pause, checks listed: " + listed()); });
  broadcaster.SetResumeHandler([&] { notes.push_back("resume, checks listed: " + listed()); });
  broadcaster.SetGainFocusHandler([&] { notes.push_back("gain focus"); });
  broadcaster.SetLooseFocusHandler([&] { notes.push_back("lose focus"); });
  broadcaster.SetQuitHandler([&] { notes.push_back("quit"); });
  ASSERT_EQ(manager->Count(), 1);

  Host().InjectFocus(false);
  Host().InjectPause(true);
  Host().Step();
  Host().InjectPause(false);
  Host().InjectFocus(true);
  Host().Step();
  EXPECT_EQ(manager->Count(), 1);
  // A handler of none is skipped.
  broadcaster.SetGainFocusHandler({});
  Host().InjectFocus(true);
  Host().InjectQuit();
  Host().Step();

  EXPECT_THAT(notes, ElementsAre("lose focus", "pause, checks listed: 0", "resume, checks listed: 0", "gain focus",
                                 "quit"));
}

TEST_F(StavoPlatformBroadcasterTest, ReplacingTheAvailabilityHandlerKeepsOneCheck) {
  auto& broadcaster = Broadcaster();
  const auto manager = FrameControlledTaskManager::GlobalInstance();
  broadcaster.SetOnInternetAvailabilityHandler([](bool) {});
  broadcaster.SetOnInternetAvailabilityHandler([](bool) {});
  EXPECT_EQ(manager->Count(), 1);
  broadcaster.SetOnInternetAvailabilityHandler({});
  EXPECT_EQ(manager->Count(), 0);
  // Without a check, a resume pushes nothing.
  Host().InjectPause(true);
  Host().InjectPause(false);
  Host().Step();
  EXPECT_EQ(manager->Count(), 0);
}

}  // namespace
}  // namespace TovelGames::Framework::Core

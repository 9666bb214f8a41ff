/*
 * Checks on which thread and in which frame StavoThreadDispatcher runs the work it is given, and
 * how its timers count game time. Calls on the main thread run at once, while a worker's calls are
 * queued for the next frame and run ahead of the heart beat. Tests record what ran in trace_ or
 * fired_ and step the engine by hand between checks. After Dispose nothing queued runs and new
 * requests are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Base/TypeRegistry.h"
#include "Engine/Scene/HideFlags.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"
#include "Sdk/Core/tests/PreconditionFailures.h"
#include "Sdk/Core/tests/QLogCapture.h"

namespace Qalvi::Core::StavoUtil {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StavoThreadDispatcherTest : public stavo::testing::EngineTest {
 protected:
  // Joins at once, so the worker's calls have ended before the test goes on; trace_ then needs no
  // lock, and the order of the queued actions is fixed.
  void FromWorker(const std::function<void()>& work) { std::thread(work).join(); }

  // Made after the EngineTest base and destroyed before it, so the engine exists for the
  // dispatcher's whole life.
  std::shared_ptr<StavoThreadDispatcher> dispatcher_ = std::make_shared<StavoThreadDispatcher>();
  std::vector<std::string> trace_;
};

TEST_F(StavoThreadDispatcherTest, MakesAHiddenPersistentObjectThatUpdatesEarly) {
  const auto& object = dispatcher_->ScriptObject();
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Name(), "Stavo Thread Dispatcher");
  EXPECT_EQ(object->GetHideFlags(), stavo::HideFlags::HideAndDontSave);
  EXPECT_TRUE(object->IsPersistent());
  EXPECT_FALSE(GetEngine().Find("Stavo Thread Dispatcher"));
  EXPECT_EQ(dispatcher_->Script()->UpdatePriority(), StavoThreadDispatcherScript::kUpdatePriority);
}

TEST_F(StavoThreadDispatcherTest, TheMainThreadRunsAtOnceWorkersInTheNextFrameBeforeTheHeartBeat) {
  dispatcher_->GenerateHeartBeat()->HeartBeat().Subscribe([&] { trace_.push_back("beat"); });
  dispatcher_->Invoke([&] { trace_.push_back("main"); });
  EXPECT_THAT(trace_, ElementsAre("main"));
  FromWorker([&] {
    dispatcher_->Invoke([&] { trace_.push_back("worker 1"); });
    dispatcher_->Invoke([&] { trace_.push_back("worker 2"); });
  });
  EXPECT_THAT(trace_, ElementsAre("main"));
  Host().Step();
  EXPECT_THAT(trace_, ElementsAre("main", "worker 1", "worker 2", "beat"));
  Host().Step();
  EXPECT_THAT(trace_, ElementsAre("main", "worker 1", "worker 2", "beat", "beat"));
}

TEST_F(StavoThreadDispatcherTest, WhileTheQueueRunsAMainThreadInvokeRunsAtOnceAWorkersWaits) {
  FromWorker([&] {
    dispatcher_->Invoke([&] {
      // Queued while the pump is running, so it waits for the following frame instead of extending
      // this pump. The Invoke after it is on the main thread and runs inline, before "first".
      FromWorker([&] { dispatcher_->Invoke([&] { trace_.push_back("queued meanwhile"); }); });
      dispatcher_->Invoke([&] { trace_.push_back("inline"); });
      trace_.push_back("first");
    });
  });
  Host().Step();
  EXPECT_THAT(trace_, ElementsAre("inline", "first"));
  Host().Step();
  EXPECT_THAT(trace_, ElementsAre("inline", "first", "queued meanwhile"));
}

TEST_F(StavoThreadDispatcherTest, AFailingActionIsLoggedAndTheNextRunsInTheSamePump) {
  testing::QLogCapture log;
  FromWorker([&] {
    dispatcher_->Invoke([] { throw std::runtime_error("boom"); });
    dispatcher_->Invoke([&] { trace_.push_back("next"); });
  });
  Host().Step();
  EXPECT_THAT(trace_, ElementsAre("next"));
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(log.Records()[0].message, "Exception thrown during execution");
}

TEST_F(StavoThreadDispatcherTest, EveryCallGivesTheOneHeartBeat) {
  EXPECT_EQ(dispatcher_->GenerateHeartBeat(), dispatcher_->GenerateHeartBeat());
}

TEST_F(StavoThreadDispatcherTest, DisposeDestroysTheObjectAndDropsWhatIsQueued) {
  FromWorker([&] { dispatcher_->Invoke([&] { trace_.push_back("queued"); }); });
  dispatcher_->Dispose();
  EXPECT_FALSE(dispatcher_->ScriptObject());
  // Collects the three refusals below: Invoke, StartTimer and GenerateHeartBeat each report one.
  testing::PreconditionFailures failures;
  dispatcher_->Invoke([&] { trace_.push_back("after"); });
  EXPECT_EQ(dispatcher_->StartTimer(sys::TimeSpan(), [] {}), nullptr);
  EXPECT_EQ(dispatcher_->GenerateHeartBeat(), nullptr);
  Host().Step();
  EXPECT_THAT(trace_, IsEmpty());
  EXPECT_EQ(failures.Texts().size(), 3u);
}

TEST_F(StavoThreadDispatcherTest, ADispatcherReleasedOffTheMainThreadTakesItsObjectAlongInTheNextFrame) {
  const stavo::Ref<stavo::SceneObject> object = dispatcher_->ScriptObject();
  // The fixture's pointer moves into the worker and is released there, leaving dispatcher_ null.
  // The scene object outlives it until the main thread's next frame.
  std::thread([dispatcher = std::move(dispatcher_)]() mutable { dispatcher.reset(); }).join();
  EXPECT_TRUE(object);
  Host().Step();
  EXPECT_FALSE(object);
}

TEST_F(StavoThreadDispatcherTest, IsRegisteredUnderItsQualifiedName) {
  const auto made = sys::TypeRegistry::Process().TryCreate<Threading::ThreadDispatcherBase>(
      "Qalvi.Core.StavoUtil.StavoThreadDispatcher");
  EXPECT_NE(std::dynamic_pointer_cast<StavoThreadDispatcher>(made), nullptr);
}

class StavoTimerTest : public StavoThreadDispatcherTest {
 protected:
  // A frame is 0.25 s of game time, so a wait of 1 s takes four frames.
  StavoTimerTest() { Host().SetFrameDelta(0.25); }
  std::shared_ptr<Threading::ITimer> Start(double seconds) {
    return dispatcher_->StartTimer(sys::TimeSpan::FromSeconds(seconds), [this] { ++fired_; });
  }
  int fired_ = 0;
};

TEST_F(StavoTimerTest, WaitsTheDelayInGameTime) {
  Start(1);
  Host().RunFrames(3);
  EXPECT_EQ(fired_, 0);
  // The first three frames make 0.75 s. Two more pass the 1 s mark, so the action may come in
  // either the fourth or the fifth.
  Host().RunFrames(2);
  EXPECT_EQ(fired_, 1);
  Host().RunFrames(8);
  EXPECT_EQ(fired_, 1) << "once";
}

TEST_F(StavoTimerTest, StartedFromAWorkerItBeginsItsWaitInTheNextFrame) {
  std::shared_ptr<Threading::ITimer> timer;
  FromWorker([&] { timer = Start(0.5); });
  Host().Step();  // the wait begins here, at 0.25 s
  Host().Step();
  EXPECT_EQ(fired_, 0);
  // Counted from 0.25 s, the 0.5 s wait ends at 0.75 s, in the third frame.
  Host().Step();
  EXPECT_EQ(fired_, 1);
}

TEST_F(StavoTimerTest, CancelledBeforeItFiresTheActionNeverRuns) {
  const auto timer = Start(0.5);
  Host().Step();
  FromWorker([&] { timer->Cancel(); });
  // Ten frames are 2.5 s, well past the 0.5 s delay.
  Host().RunFrames(10);
  EXPECT_EQ(fired_, 0);
}

TEST_F(StavoTimerTest, ARestartAfterItFiredRunsTheActionOnceMore) {
  const auto timer = Start(0.25);
  Host().RunFrames(3);
  ASSERT_EQ(fired_, 1);
  // The same timer runs its own action again after a new delay; ten frames leave time for a
  // further repeat, which must not come.
  timer->RestartWithTime(sys::TimeSpan::FromSeconds(0.5));
  Host().RunFrames(10);
  EXPECT_EQ(fired_, 2);
}

TEST_F(StavoTimerTest, OnceTheObjectIsDestroyedCancelAndRestartDoNothing) {
  const auto timer = Start(0.25);
  Host().RunFrames(3);
  ASSERT_EQ(fired_, 1);
  // Only the scene object goes; the dispatcher and the timer are still held, and the timer's calls
  // must cope with the missing object.
  GetEngine().DestroyImmediate(dispatcher_->ScriptObject());
  timer->RestartWithTime(sys::TimeSpan::FromSeconds(0.25));
  timer->Cancel();
  Host().RunFrames(4);
  EXPECT_EQ(fired_, 1);
}

}  // namespace
}  // namespace Qalvi::Core::StavoUtil

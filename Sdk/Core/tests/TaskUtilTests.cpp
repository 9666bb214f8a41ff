/*
 * Exercises delays that end on a chosen dispatcher, the combinators over several tasks, and named
 * queues that run one task at a time per name. The named queues and the dispatcher factory are
 * static state shared by the whole process, so both fixtures clear them after each test. The first
 * fixture works without an engine and drains a manual dispatcher by hand; the second runs on the
 * engine, where the main thread's dispatcher and the routine runner come into play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskRunnerComponent.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Threading/ImmediateThreadDispatcher.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"
#include "Sdk/Core/tests/PreconditionFailures.h"
#include "Sdk/Core/tests/TaskErrors.h"

namespace Qalvi::Core::Tasks {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using sys::Task;
using sys::TaskCompletionSource;

using Core::testing::Error;

class TaskUtilTest : public ::testing::Test {
 protected:
  // Several tests leave unfinished tasks under a name or a factory that captures the fixture.
  // Without this call the next test would inherit them.
  ~TaskUtilTest() override { TaskUtil::Cleanup(); }

  std::shared_ptr<Threading::ManualThreadDispatcher> dispatcher_ =
      std::make_shared<Threading::ManualThreadDispatcher>(false);
};

TEST_F(TaskUtilTest, ADelayEndsOnItsDispatchersThread) {
  // The zero timer ends at once, but it only queues the completion. The delay stays open until
  // ProcessQueue runs it.
  const auto delay = TaskUtil::Delay(sys::TimeSpan(), dispatcher_);
  EXPECT_FALSE(delay.IsCompleted());
  EXPECT_TRUE(dispatcher_->HasQueuedActions()) << "the zero timer ended during the call";
  dispatcher_->ProcessQueue();
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(TaskUtilTest, ACanceledDelayIsCanceledOnItsDispatchersThread) {
  sys::CancellationTokenSource source;
  const auto delay = TaskUtil::Delay(sys::TimeSpan::FromSeconds(3600), source.Token(), dispatcher_);
  // Cancellation takes the same path as a normal end: it is queued on the dispatcher, so the delay
  // is still open right after this call.
  source.Cancel();
  EXPECT_FALSE(delay.IsCompleted());
  dispatcher_->ProcessQueue();
  EXPECT_TRUE(delay.IsCanceled());
}

TEST_F(TaskUtilTest, ADisposedDispatcherDoesNotLoseTheDelay) {
  dispatcher_->Dispose();
  // A disposed dispatcher no longer runs actions, so the delay has to complete without it;
  // otherwise whoever awaits it would wait forever.
  EXPECT_TRUE(TaskUtil::Delay(sys::TimeSpan(), dispatcher_).IsCompletedSuccessfully());
}

TEST_F(TaskUtilTest, AnOutOfRangeDelayIsRefusedAtOnce) {
  // The exception leaves the call itself; no faulted task is returned.
  EXPECT_THROW(TaskUtil::Delay(sys::TimeSpan::FromMilliseconds(-2), dispatcher_), sys::ArgumentOutOfRangeException);
}

TEST_F(TaskUtilTest, ADelayWithoutADispatcherTakesTheFactorysAndWithoutOneTheDefault) {
  int made = 0;
  // The count shows that one delay without a dispatcher asks the factory once.
  TaskUtil::SetThreadDispatcherFactory([&] {
    ++made;
    return dispatcher_;
  });
  EXPECT_FALSE(TaskUtil::Delay(sys::TimeSpan()).IsCompleted());
  EXPECT_EQ(made, 1);
  // A factory may answer null. The default is then used, and since it runs actions immediately,
  // the zero delay is complete on return.
  TaskUtil::SetThreadDispatcherFactory([] { return nullptr; });
  EXPECT_TRUE(TaskUtil::Delay(sys::TimeSpan()).IsCompletedSuccessfully()) << "no engine: an immediate dispatcher";
}

TEST_F(TaskUtilTest, WhenAnyOfAnAlreadyFaultedTaskRunsToCompletionWithIt) {
  const auto faulted = Task<>::FromException(Error("failed"));
  // The first task never ends, as its source is a discarded temporary. The faulted one wins, and
  // the outer task still succeeds with it as the value.
  const auto first = TaskUtil::WhenAny({Task<>(TaskCompletionSource<>().GetTask()), faulted});
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(first.Result() == faulted);
  EXPECT_THROW(TaskUtil::WhenAny(std::vector<Task<>>{}), sys::ArgumentException);
  // An empty task handle could never end, so it is refused just like an empty list.
  EXPECT_THROW(TaskUtil::WhenAny({Task<>()}), sys::ArgumentException);
}

TEST_F(TaskUtilTest, WhenAllPrefersAnErrorToACancellation) {
  // The canceled task adds no exception of its own: one fault among the three tasks leaves exactly
  // one inner exception.
  const auto all = TaskUtil::WhenAll({Task<>::CompletedTask(), Task<>::FromException(Error("failed")), Task<>::FromCanceled()});
  ASSERT_TRUE(all.IsFaulted());
  EXPECT_EQ(all.InnerExceptions().size(), 1u);
  // No tasks means nothing to wait for, so the result is an empty list at once.
  EXPECT_TRUE(TaskUtil::WhenAll(std::vector<Task<int>>{}).Result().empty());
}

TEST_F(TaskUtilTest, RequestsOfOneNameRunOneAtATimeInCallOrder) {
  std::vector<std::string> started;
  TaskCompletionSource<int> first;
  TaskCompletionSource<int> second;
  const auto one = TaskUtil::RunExclusively<int>([&] { started.push_back("one"); return first.GetTask(); }, "name");
  // This creator is stored and runs later, inside first.SetResult, so the locals it captures by
  // reference must still exist at that point.
  const auto two = TaskUtil::RunExclusively<int>([&] { started.push_back("two"); return second.GetTask(); }, "name");
  // A different name has its own queue and does not wait for "one".
  const auto other = TaskUtil::RunExclusively([&] { started.push_back("other"); return Task<>::CompletedTask(); }, "other");
  EXPECT_THAT(started, ElementsAre("one", "other"));
  first.SetResult(1);
  EXPECT_EQ(one.Result(), 1);
  EXPECT_THAT(started, ElementsAre("one", "other", "two"));
  second.SetResult(2);
  EXPECT_EQ(two.Result(), 2);
  EXPECT_TRUE(other.IsCompletedSuccessfully());

  TaskUtil::RunExclusively([&] { started.push_back("three"); return Task<>::CompletedTask(); }, "name");
  EXPECT_EQ(started.back(), "three") << "the name was idle again";
}

TEST_F(TaskUtilTest, AFailingCreatorFaultsItsRequestAndFreesTheName) {
  // The exception is caught and faults the returned task. The name is free again at once, which
  // the third request shows by running.
  const auto failed = TaskUtil::RunExclusively([]() -> Task<> { throw sys::InvalidOperationException("no"); }, "name");
  const auto none = TaskUtil::RunExclusively([] { return Task<>(); }, "name");
  bool ran = false;
  TaskUtil::RunExclusively([&] { ran = true; return Task<>::CompletedTask(); }, "name");
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_TRUE(none.IsFaulted());
  EXPECT_TRUE(ran);
}

TEST_F(TaskUtilTest, BeyondTheLimitANewNameIsRefused) {
  TaskCompletionSource<> never;
  // Each name keeps a task that never ends, so all the places stay taken when the next name is
  // tried.
  for (int i = 0; i < TaskUtil::MaxExclusiveTasks; ++i) {
    TaskUtil::RunExclusively([&] { return Task<>(never.GetTask()); }, "name " + std::to_string(i));
  }
  // Collects failed checks from here on, so the single text expected below belongs to the refused
  // request.
  testing::PreconditionFailures failures;
  const auto refused = TaskUtil::RunExclusively([] { return Task<>::CompletedTask(); }, "one more");
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(refused.FirstException()), "Too many exclusive tasks are created 256");
  ASSERT_EQ(failures.Texts().size(), 1u);
  EXPECT_THAT(failures.Texts()[0], HasSubstr("Too many exclusive tasks are created 256"));
  // The limit applies to new names only. This request joins the queue of "name 0" and stays open
  // behind its unfinished task.
  EXPECT_FALSE(TaskUtil::RunExclusively([] { return Task<>::CompletedTask(); }, "name 0").IsCompleted())
      << "a name already held still queues";
}

struct Store {
  Task<> Fetch() { return Task<>::CompletedTask(); }
};

TEST_F(TaskUtilTest, TheNameOfAMemberFunctionIsItsClassAndItsName) {
  // The name is built from the member pointer alone and leaves out the enclosing namespaces.
  EXPECT_EQ(TaskUtil::FunctionName<&Store::Fetch>(), "Store.Fetch");
}

TEST_F(TaskUtilTest, CleanupDropsTheHeldNamesAndTheFactory) {
  TaskCompletionSource<> dropped;
  // Holds the name with a task that is still open when Cleanup drops it.
  TaskUtil::RunExclusively([&] { return Task<>(dropped.GetTask()); }, "name");
  TaskUtil::SetThreadDispatcherFactory([this] { return dispatcher_; });
  TaskUtil::Cleanup();
  EXPECT_TRUE(TaskUtil::Delay(sys::TimeSpan()).IsCompletedSuccessfully()) << "the default dispatcher again";

  std::vector<std::string> started;
  TaskCompletionSource<> running;
  TaskUtil::RunExclusively([&] { started.push_back("new"); return Task<>(running.GetTask()); }, "name");
  TaskUtil::RunExclusively([&] { started.push_back("queued"); return Task<>::CompletedTask(); }, "name");
  // The old request ends after its name has been taken anew. Were it to advance the queue by name
  // alone, "queued" would start while running is still open.
  dropped.SetResult();
  EXPECT_THAT(started, ElementsAre("new")) << "a dropped request leaves the new queue of its name alone";
  running.SetResult();
  EXPECT_THAT(started, ElementsAre("new", "queued"));
}

class TaskUtilOnTheEngineTest : public stavo::testing::EngineTest {
 protected:
  // The static state must not outlive the engine test that filled it.
  ~TaskUtilOnTheEngineTest() override { TaskUtil::Cleanup(); }
};

TEST_F(TaskUtilOnTheEngineTest, TheDefaultDispatcherIsTheMainThreadsWhichEndsAZeroDelayInTheCall) {
  EXPECT_TRUE(TaskUtil::Delay(sys::TimeSpan()).IsCompletedSuccessfully());
  const auto dispatcher = std::make_shared<StavoUtil::StavoThreadDispatcher>();
  // The test runs on the main thread, so this dispatcher runs the completion directly instead of
  // queuing it.
  EXPECT_TRUE(TaskUtil::Delay(sys::TimeSpan(), dispatcher).IsCompletedSuccessfully());
}

TEST_F(TaskUtilOnTheEngineTest, ADelayOnTheMainThreadDispatcherEndsOnTheMainThread) {
  const auto dispatcher = std::make_shared<StavoUtil::StavoThreadDispatcher>();
  const auto delay = TaskUtil::Delay(sys::TimeSpan::FromMilliseconds(1), dispatcher);
  std::thread::id endedOn;
  // The timer fires on real time, but the completion needs the main thread. The loop below steps
  // the engine so that the completion can be run there.
  delay.ContinueWith([&](const Task<>&) { endedOn = std::this_thread::get_id(); });
  while (!delay.IsCompleted()) Host().Step();
  EXPECT_EQ(endedOn, std::this_thread::get_id());
}

TEST_F(TaskUtilOnTheEngineTest, CleanupReachesTheRoutineRunnerByName) {
  // Makes sure the runner exists before the look-up, so an empty answer means hidden, not absent.
  StavoTaskUtil::Runner();
  ASSERT_TRUE(GetEngine().FindObjectsOfType<StavoTaskRunnerComponent>().empty()) << "hidden from look-ups";
  auto& runner = dynamic_cast<StavoTaskRunnerComponent&>(StavoTaskUtil::Runner());
  // The reference turns false once the object is destroyed. After Cleanup the test checks only
  // this and no longer touches runner.
  const stavo::Ref<stavo::SceneObject> object(runner.GetSceneObject());
  TaskUtil::Cleanup();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Qalvi::Core::Tasks

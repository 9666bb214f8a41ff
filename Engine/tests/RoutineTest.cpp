// Frame routines: the first step inside the start call, every kind of wait, nesting, stopping, the host's
// end, and failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to Component; it only gives routines something to run on.
class RoutineHost : public Component {};

// Sets the flag when the routine's frame is destroyed.
struct FrameGuard {
  // A reference, so the flag must outlive the routine's frame. The destructor also runs when a
  // suspended routine is destroyed, which is how the tests notice a stop.
  bool& destroyed;
  ~FrameGuard() { destroyed = true; }
};

// The name is taken by value so that it lives in the routine's frame across waits; the journal is
// only referred to and must outlive the routine. No wait follows the last step, so one step means
// the routine never suspends.
Routine Steps(Journal& journal, std::string name, int steps) {
  for (int step = 1; step <= steps; ++step) {
    journal.push_back(name + " " + std::to_string(step) + " @" + std::to_string(Engine::Current().GetTime().frameCount()));
    if (step < steps) co_yield nullptr;
  }
}

// Writes one entry on each side of a single wait. As the wait's type is a template parameter, the
// same routine serves every kind, and the frame number in the second entry shows when it resumed.
template <class Wait>
Routine WaitOnce(Journal& journal, std::string name, Wait wait) {
  journal.push_back(name + " waits");
  co_yield std::move(wait);
  journal.push_back(name + " resumed @" + std::to_string(Engine::Current().GetTime().frameCount()));
}

// What an endless routine reports about itself.
struct Probe {
  bool destroyed = false;
  int steps = 0;
};

// Counts a step before each wait, so the count is already 1 when StartRoutine returns and grows by
// one per frame.
Routine Forever(Probe& probe) {
  FrameGuard guard{probe.destroyed};
  for (;;) {
    ++probe.steps;
    co_yield NextFrame{};
  }
}

class RoutineTest : public EngineTest {
 protected:
  // Routine frames still alive refer to the probes: the engine goes first.
  ~RoutineTest() override { host_.reset(); }

  // The engine owns the host; the reference is good only while its object lives.
  Component& NewHost(const std::string& name = "host") { return *NewObject(name).AddComponent<RoutineHost>(); }
  Probe& NewProbe() { return probes_.emplace_back(); }

  // A deque because adding at its end leaves references to earlier elements valid. Running
  // routines hold such references, which a growing vector would break.
  std::deque<Probe> probes_;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartRoutineAndLaterStepsOncePerFrame) {
  Component& host = NewHost();
  Host().Step();
  const RoutineHandle handle = host.StartRoutine(Steps(journal_, "r", 3));
  EXPECT_THAT(journal_, ElementsAre("r 1 @1"));
  EXPECT_TRUE(handle.IsRunning());
  // Frames 2 to 4 run, but the third step in frame 3 is the last, so frame 4 adds nothing.
  Host().RunFrames(3);
  EXPECT_THAT(journal_, ElementsAre("r 1 @1", "r 2 @2", "r 3 @3"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepIsDoneWhenStartReturns) {
  const RoutineHandle handle = NewHost().StartRoutine(Steps(journal_, "r", 1));
  EXPECT_FALSE(handle.IsRunning());
  // The routine must not stay registered until the next frame once it has ended.
  EXPECT_EQ(GetEngine().Routines().RunningCount(), 0u);
}

// Starts a routine from Update in its first frame and records the phases around it.
class StartsInUpdate : public Recorder {
 public:
  using Recorder::Recorder;
  // Has to be set before the first frame, as Update dereferences it.
  Journal* routineJournal = nullptr;

 protected:
  void Update() override {
    Recorder::Update();
    // Without the flag every Update would start another routine.
    if (!started_) StartRoutine(Steps(*routineJournal, "routine", 2));
    started_ = true;
  }

 private:
  bool started_ = false;
};

TEST_F(RoutineTest, NextFrameResumesBetweenUpdateAndLateUpdateOfTheFollowingFrame) {
  auto host = NewObject("host").AddComponent<StartsInUpdate>(journal_, "host");
  host->routineJournal = &journal_;
  Host().Step();
  Host().Step();
  EXPECT_THAT(Only(journal_, "@2"), ElementsAre("routine 2 @2"));
  EXPECT_THAT(journal_, ElementsAre("host.Awake", "host.OnEnable", "host.Start", "host.Update", "routine 1 @1",
                                    "host.LateUpdate", "host.Update", "routine 2 @2", "host.LateUpdate"));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
  Component& host = NewHost();
  host.StartRoutine(WaitOnce(journal_, "scaled", WaitForSeconds{0.5f}));
  host.StartRoutine(WaitOnce(journal_, "real", WaitForSecondsRealtime{0.5f}));
  // Changed after both routines have begun waiting, so the scaled wait must follow the scale as
  // frames pass, not a real deadline fixed at the start.
  GetEngine().GetTime().SetTimeScale(0);
  Host().RunFrames(60);
  // Half a second is 30 frames at 1/60 second each. The scaled wait has gained nothing in all 60
  // frames.
  EXPECT_THAT(Only(journal_, "resumed"), ElementsAre("real resumed @30"));

  GetEngine().GetTime().SetTimeScale(2);
  // At double speed 0.5 scaled seconds take 0.25 real seconds, or 15 frames. After 14 the wait is
  // still short; the next one is frame 60 + 15 = 75.
  Host().RunFrames(14);
  EXPECT_THAT(Only(journal_, "scaled resumed"), IsEmpty());
  Host().Step();
  EXPECT_THAT(Only(journal_, "scaled resumed"), ElementsAre("scaled resumed @75"));
}

TEST_F(RoutineTest, RealTimeWaitsFollowTheHostsRealClockNotTheFrames) {
  NewHost().StartRoutine(WaitOnce(journal_, "poll", WaitForSecondsRealtime{0.05f}));
  // With a frame delta of zero the five frames bring no real time, so only AdvanceRealTime can end
  // the wait, and the sixth frame notices it.
  Host().SetFrameDelta(0);
  Host().RunFrames(5);
  EXPECT_THAT(Only(journal_, "resumed"), IsEmpty());
  Host().AdvanceRealTime(0.05);
  Host().Step();
  EXPECT_THAT(Only(journal_, "resumed"), ElementsAre("poll resumed @6"));
}

TEST_F(RoutineTest, AZeroSecondWaitResumesInALaterFrameNeverInline) {
  Host().Step();
  NewHost().StartRoutine(WaitOnce(journal_, "zero", WaitForSeconds{0}));
  EXPECT_THAT(journal_, ElementsAre("zero waits"));
  Host().Step();
  // Started in frame 1 and resumed in frame 2: even a zero wait gives up the rest of its frame.
  EXPECT_THAT(journal_, ElementsAre("zero waits", "zero resumed @2"));
}

TEST_F(RoutineTest, PolledPredicatesAreCheckedOncePerFrame) {
  bool ready = false;
  int polls = 0;
  Component& host = NewHost();
  host.StartRoutine(WaitOnce(journal_, "until", WaitUntil{[&] {
                                                 ++polls;
                                                 return ready;
                                               }}));
  host.StartRoutine(WaitOnce(journal_, "while", WaitWhile{[&] { return !ready; }}));
  Host().RunFrames(3);
  // Three frames make three polls, so the predicate isn't polled at the moment of the yield.
  EXPECT_EQ(polls, 3);
  ready = true;
  Host().Step();
  EXPECT_THAT(Only(journal_, "resumed"), ElementsAre("until resumed @4", "while resumed @4"));
}

// Waits while its counter is above zero, counting down on every poll.
class Countdown : public CustomWait {
 public:
  explicit Countdown(int polls) : polls_(polls) {}
  // The counter is compared before it is lowered. Starting from 2, the polls see 2, 1 and 0 and
  // return true, true and false, so the routine resumes on the third poll.
  bool KeepWaiting() override { return polls_-- > 0; }

 private:
  int polls_;
};

TEST_F(RoutineTest, ACustomWaitDecidesHowLongTheRoutineWaits) {
  // Converted to the base pointer first, so that WaitOnce yields a std::shared_ptr<CustomWait> and
  // not a pointer to Countdown.
  NewHost().StartRoutine(WaitOnce(journal_, "custom", std::shared_ptr<CustomWait>(std::make_shared<Countdown>(2))));
  Host().RunFrames(3);
  EXPECT_THAT(Only(journal_, "resumed"), ElementsAre("custom resumed @3"));
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterLateUpdateAndBeforeTheDestructionPhase) {
  auto recorder = NewObject("object").AddComponent<Recorder>(journal_, "object");
  Host().Step();
  // Drops the start-up entries of the first frame, leaving only the frame under test.
  journal_.clear();
  recorder->StartRoutine(WaitOnce(journal_, "eof", WaitForEndOfFrame{}));
  // Destroy is deferred: the object still gets its Update and LateUpdate, and its routine resumes,
  // before OnDisable and OnDestroy end the frame.
  GetEngine().Destroy(recorder->GetSceneObject());
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("eof waits", "object.Update", "object.LateUpdate", "eof resumed @2",
                                    "object.OnDisable", "object.OnDestroy"));
}

// With zero frames the loop body never runs and the child ends in its first step. It is still a
// coroutine, because co_yield appears in its body.
Routine Child(Journal& journal, int frames) {
  journal.push_back("child begins");
  for (int i = 0; i < frames; ++i) co_yield nullptr;
  journal.push_back("child ends @" + std::to_string(Engine::Current().GetTime().frameCount()));
}

// Yielding a Routine runs it as a nested one; the two children differ in whether they wait at all.
Routine Parent(Journal& journal) {
  co_yield Child(journal, 2);
  journal.push_back("parent after first @" + std::to_string(Engine::Current().GetTime().frameCount()));
  co_yield Child(journal, 0);
  journal.push_back("parent after second @" + std::to_string(Engine::Current().GetTime().frameCount()));
}

TEST_F(RoutineTest, AParentResumesRightAfterItsChildsLastStep) {
  NewHost().StartRoutine(Parent(journal_));
  EXPECT_THAT(journal_, ElementsAre("child begins"));
  Host().RunFrames(3);
  // The first child starts in frame 0 and waits twice, so it ends in frame 2. The parent goes on
  // in that same frame, and the second child, which never waits, begins and ends there too. The
  // third frame has nothing left to run.
  EXPECT_THAT(journal_, ElementsAre("child begins", "child ends @2", "parent after first @2", "child begins",
                                    "child ends @2", "parent after second @2"));
}

Routine AwaitHandle(Journal& journal, Component& host) {
  // The child is a routine of its own on the same host, and its first step has already run when
  // the handle is awaited.
  const RoutineHandle child = host.StartRoutine(Child(journal, 1));
  co_await child;
  journal.push_back("awaited @" + std::to_string(Engine::Current().GetTime().frameCount()));
  co_await child;  // already over: no wait
  journal.push_back("again @" + std::to_string(Engine::Current().GetTime().frameCount()));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutineOnlyWhileItRuns) {
  Component& host = NewHost();
  host.StartRoutine(AwaitHandle(journal_, host));
  Host().RunFrames(2);
  // Child and parent both finish in frame 1: neither the end of the child nor the second await
  // costs an extra frame.
  EXPECT_THAT(journal_, ElementsAre("child begins", "child ends @1", "awaited @1", "again @1"));
}

TEST_F(RoutineTest, StoppingEndsTheRoutineAndDestroysItsFrame) {
  Component& host = NewHost();
  Probe& first = NewProbe();
  Probe& second = NewProbe();
  const RoutineHandle firstRoutine = host.StartRoutine(Forever(first));
  host.StartRoutine(Forever(second));
  Host().RunFrames(2);
  host.StopRoutine(firstRoutine);
  // The frame is destroyed within StopRoutine itself, not at the next step.
  EXPECT_TRUE(first.destroyed);
  EXPECT_FALSE(firstRoutine.IsRunning());
  host.StopRoutine(firstRoutine);  // already over: nothing happens
  Host().RunFrames(2);
  // One step at the start and two in the frames make 3, where the stopped routine stays. The other
  // gains two more and reaches 5.
  EXPECT_EQ(first.steps, 3);
  EXPECT_EQ(second.steps, 5);

  host.StopAllRoutines();
  EXPECT_TRUE(second.destroyed);
  EXPECT_EQ(GetEngine().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AStopFromAnotherComponentDoesNotEndTheRoutine) {
  Component& host = NewHost();
  const RoutineHandle routine = host.StartRoutine(Forever(NewProbe()));
  // A handle can be stopped only through the component that started its routine; elsewhere the
  // call has no effect.
  NewHost("other").StopRoutine(routine);
  EXPECT_TRUE(routine.IsRunning());
}

// The handle is taken by reference because it doesn't exist yet when the first step runs:
// StartRoutine returns it only afterwards. The stop therefore has to come after the first wait,
// when the caller has assigned it.
Routine StopsItself(Journal& journal, Component& host, RoutineHandle& self) {
  journal.push_back("before");
  co_yield nullptr;
  host.StopRoutine(self);
  journal.push_back("rest of the step runs");
  co_yield nullptr;
  journal.push_back("never");
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsWhenItsStepReturns) {
  Component& host = NewHost();
  RoutineHandle self;
  self = host.StartRoutine(StopsItself(journal_, host, self));
  Host().RunFrames(3);
  // The stop takes effect when the running step reaches its next yield. Destroying the frame at
  // once would pull it from under the code still executing in it.
  EXPECT_THAT(journal_, ElementsAre("before", "rest of the step runs"));
  EXPECT_FALSE(self.IsRunning());
}

struct HostEndCase {
  const char* name;
  // A plain function pointer, so the lambdas given for it can't capture anything and get what they
  // need as arguments.
  void (*end)(Engine& engine, Component& host);
  int stepsAfterEnd;  // a deferred destroy leaves this frame's steps to run
};

class RoutineHostEnd : public RoutineTest, public ::testing::WithParamInterface<HostEndCase> {};

TEST_P(RoutineHostEnd, RoutinesEndWithoutFurtherStepsWhenTheirHostGoes) {
  Component& host = NewHost();
  Probe& probe = NewProbe();
  const RoutineHandle routine = host.StartRoutine(Forever(probe));
  Host().Step();
  GetParam().end(GetEngine(), host);
  Host().RunFrames(3);
  // The 2 stands for the step at the start and the one in the first frame. After a deferred
  // destroy the next frame still runs a step, giving 3; the other endings leave 2.
  EXPECT_EQ(probe.steps, 2 + GetParam().stepsAfterEnd);
  EXPECT_TRUE(probe.destroyed);
  EXPECT_FALSE(routine.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineHostEnd,
    ::testing::Values(HostEndCase{"DeferredDestroy", [](Engine& e, Component& h) { e.Destroy(h.GetSceneObject()); }, 1},
                      HostEndCase{"ImmediateDestroy",
                                  [](Engine& e, Component& h) { e.DestroyImmediate(h.GetSceneObject()); }, 0},
                      HostEndCase{"ComponentDestroyed", [](Engine& e, Component& h) { e.DestroyImmediate(h); }, 0},
                      HostEndCase{"Deactivated", [](Engine&, Component& h) { h.GetSceneObject().SetActive(false); }, 0},
                      HostEndCase{"Reactivated",
                                  [](Engine&, Component& h) {
                                    // Deactivating ends the routine at once, so activating again
                                    // in the same call must not bring it back.
                                    h.GetSceneObject().SetActive(false);
                                    h.GetSceneObject().SetActive(true);
                                  },
                                  0},
                      HostEndCase{"ParentDeactivated",
                                  [](Engine& e, Component& h) {
                                    // The host's own active flag is never touched here: an
                                    // inactive parent is enough to end the routine.
                                    SceneObject& parent = *e.CreateObject("parent");
                                    h.GetTransform().SetParent(&parent.GetTransform());
                                    parent.SetActive(false);
                                  },
                                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DisablingOnlyTheHostComponentKeepsItsRoutinesRunning) {
  Component& host = NewHost();
  Probe& probe = NewProbe();
  host.StartRoutine(Forever(probe));
  host.SetEnabled(false);
  Host().RunFrames(2);
  // One step at the start and two in the frames. Only the object's active state matters to
  // routines, not the component's enabled flag.
  EXPECT_EQ(probe.steps, 3);
}

TEST_F(RoutineTest, AnInactiveHostCannotStartRoutines) {
  ConsoleCapture console;
  Component& host = NewHost("sleeper");
  host.GetSceneObject().SetActive(false);
  // Not even the first step runs, so the journal stays empty; the refusal shows up as a console
  // message and a handle that isn't running, not as an exception.
  const RoutineHandle handle = host.StartRoutine(Steps(journal_, "r", 1));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_THAT(console.Texts(), ElementsAre("Routine couldn't be started because the object 'sleeper' is inactive."));
}

// The guard sits in the frame that fails, so its flag shows that the frame is released after the
// throw.
Routine FailsInSecondStep(Journal& journal, bool& destroyed) {
  FrameGuard guard{destroyed};
  journal.push_back("fails soon");
  co_yield nullptr;
  throw std::runtime_error("step failed");
}

// The parent has no try block: the child's exception doesn't reach it, and it resumes as though
// the child had ended normally.
Routine AwaitsFailure(Journal& journal, bool& destroyed) {
  co_yield FailsInSecondStep(journal, destroyed);
  journal.push_back("parent goes on");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
  ConsoleCapture console;
  Component& host = NewHost();
  Probe& failing = NewProbe();
  Probe& other = NewProbe();
  host.StartRoutine(AwaitsFailure(journal_, failing.destroyed));
  host.StartRoutine(Forever(other));
  Host().RunFrames(2);
  EXPECT_THAT(journal_, ElementsAre("fails soon", "parent goes on"));
  EXPECT_TRUE(failing.destroyed);
  // The unrelated routine keeps its pace, with one step at the start and two in the frames.
  EXPECT_EQ(other.steps, 3);
  ASSERT_EQ(console.Lines().size(), 1u);
  EXPECT_EQ(console.Lines()[0].type, LogType::Exception);
  EXPECT_THAT(console.Lines()[0].text, ::testing::HasSubstr("step failed"));
}

TEST_F(RoutineTest, AThrowingPredicateEndsItsRoutine) {
  ConsoleCapture console;
  const RoutineHandle handle =
      NewHost().StartRoutine(WaitOnce(journal_, "bad", WaitUntil{[]() -> bool { throw std::runtime_error("poll"); }}));
  // The predicate is first polled here, and its exception must end the routine and be logged
  // without escaping from Step.
  Host().Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(console.Lines().size(), 1u);
}

Routine LoadsGame(Journal& journal) {
  // What LoadSceneAsync returns is itself something a routine can wait on.
  co_yield SceneManager::LoadSceneAsync("Game");
  journal.push_back("loaded " + SceneManager::ActiveSceneName() + " @" +
                    std::to_string(Engine::Current().GetTime().frameCount()));
}

TEST_F(RoutineTest, ARoutineOnAPersistentHostWaitsForAnAsynchronousLoad) {
  // The scene's builder is empty, since only the switch of the active scene matters.
  GetEngine().Scenes().Registry().Register("Game", [](Engine&) {});
  Component& host = NewHost("persistent");
  // Keeps the host alive through the scene change. If it went with the old scene, its routine
  // would end before it could write the entry.
  GetEngine().DontDestroyOnLoad(host.GetSceneObject());
  Host().Step();
  host.StartRoutine(LoadsGame(journal_));
  Host().RunFrames(3);
  // The load is requested in frame 1 and the routine resumes in frame 3, when the new scene is
  // already the active one.
  EXPECT_THAT(journal_, ElementsAre("loaded Game @3"));
}

}  // namespace
}  // namespace stavo::testing

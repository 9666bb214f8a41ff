// Life-cycle callbacks frame by frame: creation, activation, enabling, start, update order and errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneLifecycleTest : public EngineTest {};

TEST_F(SceneLifecycleTest, AwakeAndEnableRunInsideAddComponentStartWaitsForTheNextFrame) {
  SceneObject& object = NewObject("A");
  object.AddComponent<Recorder>(journal_, "a");
  // Both callbacks have run by the time AddComponent returns, so the caller gets a component that
  // is already awake and enabled.
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable"));

  journal_.clear();
  Host().Step();
  // Start runs in the same frame as the first Update, directly before it, and the second step
  // shows that it does not come again.
  EXPECT_THAT(journal_, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  journal_.clear();
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("a.Update", "a.LateUpdate"));
}

// Adds a recorder to its own object from Update, once.
class Spawner : public Component {
 public:
  explicit Spawner(Journal& journal) : journal_(journal) {}

 protected:
  void Update() override {
    // Without this guard each frame would add one more recorder.
    if (spawned_) return;
    spawned_ = true;
    journal_.push_back("spawning");
    GetSceneObject().AddComponent<Recorder>(journal_, "late");
    journal_.push_back("spawned");
  }

 private:
  Journal& journal_;
  bool spawned_ = false;
};

TEST_F(SceneLifecycleTest, AComponentCreatedDuringUpdateStartsInTheNextFrameBeforeItsFirstUpdate) {
  NewObject("A").AddComponent<Spawner>(journal_);
  Host().Step();
  // The new component's Awake and OnEnable are nested between the two entries of Spawner, but it
  // gets no LateUpdate in this frame, although that phase comes after its creation.
  EXPECT_THAT(journal_, ElementsAre("spawning", "late.Awake", "late.OnEnable", "spawned"));
  journal_.clear();
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(SceneLifecycleTest, ComponentsOfAnInactiveObjectWakeOnFirstActivation) {
  SceneObject& parent = NewObject("Parent");
  parent.SetActive(false);
  SceneObject& child = NewObject("Child");
  // The child is active itself and inactive only through its parent. The recorder is added after
  // this call, otherwise it would wake at once.
  child.GetTransform().SetParent(&parent.GetTransform());
  child.AddComponent<Recorder>(journal_, "child");
  Host().RunFrames(2);
  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_FALSE(child.ActiveInHierarchy());

  // The callbacks run inside SetActive, without waiting for a frame.
  parent.SetActive(true);
  EXPECT_THAT(journal_, ElementsAre("child.Awake", "child.OnEnable"));
  journal_.clear();
  // Start is still outstanding during this switch off and on. The toggle neither loses it nor runs
  // it early, as the step below shows.
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(journal_, ElementsAre("child.OnDisable", "child.OnEnable")) << "Awake runs once";
  journal_.clear();
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("child.Start", "child.Update", "child.LateUpdate"));
}

TEST_F(SceneLifecycleTest, DisablingAComponentStopsItsUpdatesAndStartWaitsUntilItIsEnabled) {
  auto recorder = NewObject("A").AddComponent<Recorder>(journal_, "a");
  // Disabled before the first frame, so Start has not run yet. The two frames that follow add no
  // entry at all.
  recorder->SetEnabled(false);
  Host().RunFrames(2);
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));

  journal_.clear();
  // OnEnable runs inside this call, while Start waits for the step and still comes ahead of the
  // first Update.
  recorder->SetEnabled(true);
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
  EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

TEST_F(SceneLifecycleTest, UpdatePriorityOrdersUpdatesAndTiesKeepCreationOrder) {
  auto first = NewObject("first").AddComponent<Recorder>(journal_, "first");
  auto early = NewObject("early").AddComponent<Recorder>(journal_, "early");
  auto second = NewObject("second").AddComponent<Recorder>(journal_, "second");
  auto earliest = NewObject("earliest").AddComponent<Recorder>(journal_, "earliest");
  // Lower values run first: -1000 goes before -980, and both go before the two recorders left at
  // their default priority, which tie and so keep their creation order.
  early->SetUpdatePriority(-980);
  earliest->SetUpdatePriority(-1000);
  Host().Step();
  EXPECT_THAT(Only(journal_, ".Update"),
              ElementsAre("earliest.Update", "early.Update", "first.Update", "second.Update"));
  EXPECT_THAT(Only(journal_, ".Start"), ElementsAre("first.Start", "early.Start", "second.Start", "earliest.Start"))
      << "Start keeps creation order";

  journal_.clear();
  // A priority changed between frames counts from the next frame on. With -2000 "first" moves
  // ahead of -1000, and LateUpdate follows the same order as Update.
  first->SetUpdatePriority(-2000);
  Host().Step();
  EXPECT_THAT(Only(journal_, ".LateUpdate"),
              ElementsAre("first.LateUpdate", "earliest.LateUpdate", "early.LateUpdate", "second.LateUpdate"));
}

class ThrowingUpdate : public Component {
 protected:
  void Update() override { throw std::runtime_error("update failed"); }
};

TEST_F(SceneLifecycleTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  // Set up before the step, so that the line logged during the frame lands in it.
  ConsoleCapture console;
  NewObject("bad").AddComponent<ThrowingUpdate>();
  NewObject("good").AddComponent<Recorder>(journal_, "good");
  Host().Step();
  // The filter text also matches "LateUpdate", which is why two entries are expected. The thrower
  // was created first, so "good" runs after the exception.
  EXPECT_THAT(Only(journal_, "Update"), ElementsAre("good.Update", "good.LateUpdate"));
  // An assertion that stops the test, because the lines below index element 0.
  ASSERT_EQ(console.Lines().size(), 1u);
  EXPECT_EQ(console.Lines()[0].type, LogType::Exception);
  EXPECT_THAT(console.Lines()[0].text, ::testing::HasSubstr("update failed"));
}

TEST_F(SceneLifecycleTest, PauseAndFocusReachEnabledComponentsInTheNextFrameInInjectionOrder) {
  NewObject("a").AddComponent<Recorder>(journal_, "a");
  // Enabled during AddComponent and switched off straight after, so "b" must stay silent for focus
  // and pause as well as for updates.
  NewObject("b").AddComponent<Recorder>(journal_, "b")->SetEnabled(false);
  Host().Step();
  journal_.clear();

  // Injecting only queues the event, so the journal stays empty until the step. Delivery then
  // comes before Update, and focus goes before pause because it was injected first.
  Host().InjectFocus(false);
  Host().InjectPause(true);
  EXPECT_THAT(journal_, IsEmpty());
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("a.Focus(false)", "a.Pause(true)", "a.Update", "a.LateUpdate"));
}

TEST_F(SceneLifecycleTest, AComponentCannotBeConstructedOutsideAddComponent) {
  // The constructor itself throws, so no component can exist without an object that owns it.
  EXPECT_THROW(Recorder(journal_, "loose"), sys::InvalidOperationException);
}

}  // namespace
}  // namespace stavo::testing

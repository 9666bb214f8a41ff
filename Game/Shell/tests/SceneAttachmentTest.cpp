/*
 * Checks the scene object that lends frame updates, pause changes and routines to code outside the
 * scene. It is reached through static calls and made on demand, so each test needs a running host,
 * and listeners or routines act only while that host steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Shell/SceneAttach/SceneAttachment.h"

namespace Assets::Scripts::Framework::SceneAttach {
namespace {

// Counts once when it starts and once for each later frame, without end. It holds a reference to
// the counter, which must outlive the routine.
stavo::Routine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_yield stavo::NextFrame{};
  }
}

class SceneAttachmentTest : public ::testing::Test {
 protected:
  // Pause changes reach the scene at the next frame.
  void Pause(bool paused) {
    host_.InjectPause(paused);
    host_.Step();
  }

  stavo::testing::TemporaryFolder folder_;
  // Declared after the folder, so it is destroyed first, while its folder still exists.
  stavo::HeadlessHost host_{stavo::testing::TestConfig(folder_.Path())};
};

TEST_F(SceneAttachmentTest, MakesOneNamedHostAndMakesItAgainAfterItWasDestroyed) {
  stavo::Ref<SceneAttachment> first = SceneAttachment::GetInstance();
  EXPECT_EQ(first, SceneAttachment::GetInstance());
  EXPECT_EQ(first->GetSceneObject().Name(), SceneAttachment::OBJECT_NAME);
  host_.GetEngine().Destroy(first->GetSceneObject());
  host_.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(SceneAttachment::GetInstance());
}

TEST_F(SceneAttachmentTest, PauseListenerAddedTwiceIsCalledOncePerChange) {
  std::vector<bool> states;
  // Kept in a variable because adding it twice and removing it must refer to the same listener.
  const SceneAttachment::PauseListener listener = [&](bool paused) { states.push_back(paused); };
  SceneAttachment::AddPauseListener(listener);
  SceneAttachment::AddPauseListener(listener);
  host_.Step();
  Pause(true);
  Pause(false);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  SceneAttachment::RemovePauseListener(listener);
  Pause(true);
  EXPECT_EQ(states.size(), 2U);
}

TEST_F(SceneAttachmentTest, UpdateListenerRemovingItselfRunsInThatPassOnly) {
  int selfCalls = 0;
  int otherCalls = 0;
  // Declared before it is assigned, so the lambda can capture the variable and remove itself by
  // it.
  SceneAttachment::UpdateListener self;
  self = [&] {
    ++selfCalls;
    SceneAttachment::RemoveUpdateListener(self);
  };
  SceneAttachment::AddUpdateListener(self);
  SceneAttachment::AddUpdateListener([&] { ++otherCalls; });
  // The removal happens in the middle of a pass and must not make that pass skip the other
  // listener, hence 3 calls in 3 frames.
  host_.RunFrames(3);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(otherCalls, 3);
}

TEST_F(SceneAttachmentTest, RunsAndKillsRoutines) {
  int frames = 0;
  stavo::RoutineHandle handle = SceneAttachment::AttachCoroutine(CountFrames(frames));
  host_.RunFrames(2);
  // The exact count depends on when the routine first runs, so the test only asks that it stops
  // growing after the kill.
  const int seen = frames;
  EXPECT_GT(seen, 0);
  SceneAttachment::KillCoroutine(handle);
  host_.RunFrames(2);
  EXPECT_EQ(frames, seen);
}

}  // namespace
}  // namespace Assets::Scripts::Framework::SceneAttach

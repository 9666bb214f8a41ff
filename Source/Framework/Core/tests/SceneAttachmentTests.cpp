/*
 * Runs a headless engine and checks the scene object that carries the framework's coroutines and
 * its pause and update callbacks. Static calls create that host on first use and then share it,
 * until its object is destroyed or another engine starts. Tests attach routines or listeners,
 * advance the engine frame by frame, and read counters or notes to see what ran. Pause changes and
 * destruction are followed by a step before their effects are checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Paths/PathProvider.h"
#include "Source/Framework/Core/tests/RuntimeHostTest.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::ElementsAre;
using Testing::RuntimeHostTest;

// Counts its frames for ever.
stavo::Routine CountFrames(int& frames) {
  // The count rises before the yield, so it is 1 as soon as the routine is attached and grows by
  // one with each frame. The loop has no exit: the routine ends only from outside.
  for (;;) {
    ++frames;
    co_yield stavo::NextFrame{};
  }
}

// Reaches its end in the first step. Attaching takes that step at once, so the routine is already
// finished when the call returns.
stavo::Routine OneStep(int& steps) {
  ++steps;
  co_return;
}

class SceneAttachmentTest : public RuntimeHostTest {
 protected:
  // Steps one frame after the change, so the pause callbacks have run by the time this returns.
  void Pause(bool paused) {
    Host().InjectPause(paused);
    Host().Step();
  }
};

TEST_F(SceneAttachmentTest, TheFirstUseMakesOneHostThatLaterUsesAndSceneLoadsKeep) {
  auto config = Config();
  // The scene has to be registered before the configuration is moved into the host, since it is
  // later loaded by this name.
  config.scenes.Register("Next", [](stavo::Engine& engine) { engine.CreateObject("Scenery"); });
  StartHost(std::move(config));
  int frames = 0;
  // Starting the engine creates no host; the first attached coroutine does.
  EXPECT_EQ(CountObjects(SceneAttachment::ObjectName), 0u);
  const auto routine = SceneAttachment::AttachCoroutine(CountFrames(frames));
  const auto host = SceneAttachment::GetInstance();
  SceneAttachment::AttachCoroutine(CountFrames(frames));
  EXPECT_EQ(CountObjects(SceneAttachment::ObjectName), 1u);

  stavo::SceneManager::LoadScene("Next");
  Host().Step();
  EXPECT_EQ(SceneAttachment::GetInstance(), host);
  EXPECT_TRUE(routine.IsRunning());
  EXPECT_EQ(CountObjects(SceneAttachment::ObjectName), 1u);
}

TEST_F(SceneAttachmentTest, ADestroyedHostIsMadeAgainWithoutItsRoutinesOrCallbacks) {
  int frames = 0;
  int updates = 0;
  const auto routine = SceneAttachment::AttachCoroutine(CountFrames(frames));
  SceneAttachment::AddUpdateListener([&] { ++updates; });
  const auto first = SceneAttachment::GetInstance();
  GetEngine().Destroy(first->GetSceneObject());
  Host().Step();
  // The handle turns false once its target is destroyed, so it can be tested after the step.
  ASSERT_FALSE(first);
  EXPECT_FALSE(routine.IsRunning());

  // Taken after the destruction, so any later growth could only come from a routine or callback
  // carried over to the second host.
  const int framesBefore = frames;
  const int updatesBefore = updates;
  const auto second = SceneAttachment::GetInstance();
  ASSERT_TRUE(second);
  Host().RunFrames(3);
  EXPECT_EQ(frames, framesBefore);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(CountObjects(SceneAttachment::ObjectName), 1u);
}

TEST_F(SceneAttachmentTest, AHostDestroyedWithItsComponentOnlyIsReplacedWhole) {
  // Destroys the component alone, which leaves its named scene object behind.
  GetEngine().Destroy(*SceneAttachment::GetInstance());
  Host().Step();
  EXPECT_EQ(CountObjects(SceneAttachment::ObjectName), 1u);  // the empty object is still there
  // The new host brings its own object and the leftover one has to go. If it stayed, the count
  // after the next frame would be 2.
  SceneAttachment::GetInstance();
  Host().Step();
  EXPECT_EQ(CountObjects(SceneAttachment::ObjectName), 1u);
}

TEST_F(SceneAttachmentTest, EachEngineGetsItsOwnHost) {
  const auto first = SceneAttachment::GetInstance();
  // Starting a second engine ends the first, whose host handle then turns false. The static access
  // must not go on returning that old host.
  StartHost(Config());
  EXPECT_FALSE(first);
  EXPECT_TRUE(SceneAttachment::GetInstance());
  EXPECT_EQ(CountObjects(SceneAttachment::ObjectName), 1u);
}

TEST_F(SceneAttachmentTest, KillingRoutines) {
  int a = 0;
  int b = 0;
  int steps = 0;
  const auto finished = SceneAttachment::AttachCoroutine(OneStep(steps));
  EXPECT_FALSE(finished.IsRunning());
  SceneAttachment::KillCoroutine(finished);  // nothing to do

  CoroutineController controller;
  const auto first = controller.Start(CountFrames(a));
  const auto second = SceneAttachment::AttachCoroutine(CountFrames(b));
  // The first routine took its opening step when it started and gets no frame afterwards, so a
  // stays 1. The other one reaches 1 + 2 = 3 and is not affected.
  controller.Stop(first);
  Host().RunFrames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  SceneAttachment::KillAllCoroutines();
  Host().RunFrames(2);
  EXPECT_EQ(b, 3);
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(SceneAttachmentTest, PauseCallbacksAreCalledOncePerChangeOverACopyOfTheList) {
  std::vector<std::string> notes;
  const SceneAttachment::PauseListener first = [&](bool paused) { notes.push_back(paused ? "first paused" : "first resumed"); };
  SceneAttachment::PauseListener removesItself;
  // Assigned after its declaration because the callback must refer to its own listener in order to
  // remove it.
  removesItself = [&](bool) {
    notes.push_back("removes itself");
    SceneAttachment::RemovePauseListener(removesItself);
    SceneAttachment::AddPauseListener([&](bool) { notes.push_back("added meanwhile"); });
  };
  SceneAttachment::AddPauseListener(first);
  // Adding the same listener again has no effect: "first paused" is expected once.
  SceneAttachment::AddPauseListener(first);
  SceneAttachment::AddPauseListener(removesItself);

  // The callback changes the list while it is being called. The copy keeps this round as it was,
  // so the listener added meanwhile is heard from the next change on.
  Pause(true);
  EXPECT_THAT(notes, ElementsAre("first paused", "removes itself"));
  notes.clear();
  Pause(false);
  EXPECT_THAT(notes, ElementsAre("first resumed", "added meanwhile"));
  notes.clear();
  SceneAttachment::RemovePauseListener(first);
  // Removing a listener that is no longer there does nothing.
  SceneAttachment::RemovePauseListener(first);
  Pause(true);
  EXPECT_THAT(notes, ElementsAre("added meanwhile"));
}

TEST_F(SceneAttachmentTest, AThrowingPauseCallbackIsLoggedAndTheOthersStillRun) {
  bool secondCalled = false;
  SceneAttachment::AddPauseListener([](bool) { throw std::runtime_error("pause failed"); });
  SceneAttachment::AddPauseListener([&](bool) { secondCalled = true; });
  stavo::ConsoleCapture console;
  Pause(true);
  EXPECT_TRUE(secondCalled);
  const auto lines = console.Lines();
  // Looks for the text anywhere in any captured line, so the log fields in front of it do not
  // matter.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
    return line.text.find("A pause listener throws an exception: pause failed") != std::string::npos;
  }));
}

TEST_F(SceneAttachmentTest, UpdateCallbacksRunEveryFrameInOrder) {
  std::vector<std::string> notes;
  const SceneAttachment::UpdateListener a = [&] { notes.push_back("a"); };
  const SceneAttachment::UpdateListener b = [&] { notes.push_back("b"); };
  SceneAttachment::AddUpdateListener(a);
  SceneAttachment::AddUpdateListener(b);
  // A repeated listener is neither called twice nor moved behind b.
  SceneAttachment::AddUpdateListener(a);
  Host().RunFrames(2);
  EXPECT_THAT(notes, ElementsAre("a", "b", "a", "b"));
  notes.clear();
  // One removal is enough, since the second add left no further entry.
  SceneAttachment::RemoveUpdateListener(a);
  Host().Step();
  EXPECT_THAT(notes, ElementsAre("b"));
}

TEST_F(SceneAttachmentTest, PathProviderGivesTheEnginesFolders) {
  EXPECT_EQ(PathProvider::persistentDataPath(), stavo::Application::persistentDataPath());
  EXPECT_EQ(PathProvider::dataPath(), stavo::Application::dataPath());
  // If both folders were the same, the two checks above could not notice that they had been
  // swapped.
  EXPECT_NE(PathProvider::persistentDataPath(), PathProvider::dataPath());
}

}  // namespace
}  // namespace TovelGames::Framework::Core

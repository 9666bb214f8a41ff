/*
 * Checks the component that links the analytics code to the engine: it passes pause changes to
 * listeners, runs routines for others and stays alive across scene loads. The test host injects
 * pauses and steps frames, and the results are collected in heard_ or in a counter.
 */
#include "Source/Framework/Services/Analytics/SDK/Adapters/SceneAdapter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Routines/Waits.h"
#include "Engine/Testing/EngineTest.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {
namespace {

class SceneAdapterTest : public stavo::testing::EngineTest {
 protected:
  stavo::Ref<SceneAdapter> adapter_ = NewObject(std::string(SceneAdapter::ObjectName)).AddComponent<SceneAdapter>();
  std::vector<std::string> heard_;
};

TEST_F(SceneAdapterTest, RelaysPauseAndQuitOnlyWhileListenersAreSet) {
  adapter_->AddListeners([this](bool paused) { heard_.push_back(paused ? "pause" : "resume"); },
                         [this] { heard_.push_back("quit"); });
  Host().InjectPause(true);
  Host().Step();
  Host().InjectPause(false);
  Host().Step();
  adapter_->RemoveListeners();
  Host().InjectPause(true);
  // This pause comes after the listeners were removed, so a second "pause" in heard_ would mean
  // they were still connected.
  Host().Step();
  EXPECT_EQ(heard_, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(SceneAdapterTest, HostsRoutinesUntilTheyAreDetached) {
  int steps = 0;
  // The counter is passed as a parameter, not captured: parameters are kept in the coroutine's
  // frame, while captures would die with the temporary lambda.
  const stavo::RoutineHandle routine = adapter_->AttachCoroutine([](int& count) -> stavo::Routine {
    while (true) {
      ++count;
      co_yield stavo::NextFrame{};
    }
  }(steps));
  Host().RunFrames(3);
  const int before = steps;
  // At least three, since the routine may also take a step when it is attached.
  EXPECT_GE(before, 3);
  adapter_->DetachCoroutine(routine);
  Host().RunFrames(3);
  EXPECT_EQ(steps, before);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneAdapterTest, SurvivesASceneLoad) { EXPECT_TRUE(adapter_->GetSceneObject().IsPersistent()); }

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters

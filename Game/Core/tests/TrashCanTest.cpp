/*
 * Plays the trash can's animation on a scene object that carries both the animator and the can,
 * then runs frames until the animator is idle again.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Misc/TrashCan.h"

namespace Plovix::Game {
namespace {

using TrashCanTest = stavo::testing::EngineTest;

TEST_F(TrashCanTest, PlayRunsTheTrashClipOnceAndReturnsToIdle) {
  stavo::SceneObject& can = NewObject("TrashCan");
  auto animator = can.AddComponent<stavo::Animator>(
      stavo::AnimatorController::Load(GetEngine().GetResources(), "Animations/TrashCan"));
  auto trashCan = can.AddComponent<TrashCan>();
  trashCan->Play();
  // Read before any frame runs, so Play itself has to switch the state.
  EXPECT_EQ(animator->CurrentState(), "Trash");
  EXPECT_TRUE(Host().RunUntil([&] { return animator->CurrentState() == "Idle"; }, 120));
}

}  // namespace
}  // namespace Plovix::Game

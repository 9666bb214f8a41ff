// The animation registry over the real "BlockAnimationData" asset and over hand-made data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {
namespace {

class BlockAnimationManagerTest : public stavo::testing::EngineTest {
 protected:
  // The prefab root carries a MergeAnimation and nothing else, so tests on lookup, rotation and
  // cloning can run on entries made by hand instead of the asset.
  static std::shared_ptr<const stavo::Prefab> Plain(const std::string& name) {
    return std::make_shared<const stavo::Prefab>(name, [](stavo::SceneObject& root) { root.AddComponent<MergeAnimation>(); });
  }
};

// Every key a merge can ask for: one- and two-cell arms in the four directions, straight or turning.
std::vector<std::string> ArmKeys() {
  // A key strings together the x and y offsets of the arm's cells, each with its own minus sign:
  // "1020" is (1,0) then (2,0), a straight arm, and "101-1" is (1,0) then (1,-1), a turning one.
  // Each direction has four keys: one cell, two straight, and a turn to either side.
  return {"10", "1020", "1011", "101-1", "01", "0102", "01-11", "0111",
          "-10", "-10-20", "-10-1-1", "-10-11", "0-1", "0-10-2", "0-11-1", "0-1-1-1"};
}

TEST_F(BlockAnimationManagerTest, TheAssetHasEveryKeyTheMergesAndExplosionsAskFor) {
  BlockAnimationManager manager;
  for (const std::string& key : ArmKeys()) {
    EXPECT_TRUE(manager.GetAnimation(key)) << key;
    // The same key must resolve in both lookups, so an entry without its Seven variant fails here.
    EXPECT_TRUE(manager.GetSevenAnimation(key)) << key;
  }
  // The key joins a kind and the next one, from "Dot12" to "Dot67", and the clone has as many
  // children as the higher kind has dots: "Dot34" has 4.
  for (int kind = 1; kind <= 6; ++kind) {
    const std::string key = "Dot" + std::to_string(kind) + std::to_string(kind + 1);
    stavo::Ref<MergeAnimation> dots = manager.GetAnimation(key);
    ASSERT_TRUE(dots) << key;
    EXPECT_EQ(dots->GetSceneObject().GetTransform().ChildCount(), static_cast<std::size_t>(kind + 1));
  }
  EXPECT_TRUE(manager.GetAnimation("Explode"));
}

TEST_F(BlockAnimationManagerTest, AnArmTurnsToItsDirectionPlaysMergeAndFinishesBackInIdle) {
  BlockAnimationManager manager;
  stavo::Ref<MergeAnimation> down = manager.GetAnimation("0102");
  // A turn of 270 degrees about z takes a child lying along +x to -y, so the arm for "0102" points
  // down the screen while grid y grows. The tip's x is compared with a tolerance because the
  // rotation is done in floats.
  EXPECT_FLOAT_EQ(down->GetTransform().EulerAngles().z, 270.0f);
  const stavo::Vector3 tip = down->GetTransform().GetChild(0).Position();
  EXPECT_NEAR(tip.x, 0.0f, 1e-4f);
  EXPECT_LT(tip.y, -1.0f);  // two cells downward

  down->SetColor({1, 0, 0, 1});
  for (const auto& renderer : down->GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
    EXPECT_EQ(renderer->GetColor(), (stavo::Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer->SortingLayerName(), "Block");
  }
  down->Play();
  stavo::Ref<stavo::Animator> animator = down->GetSceneObject().GetComponent<stavo::Animator>();
  Host().SetFrameDelta(0.1);
  // The animator is read only after a frame has run, since Play alone need not have moved it into
  // Merge yet.
  Host().Step();
  EXPECT_EQ(animator->CurrentState(), "Merge");
  EXPECT_TRUE(Host().RunUntil([&] { return down->didFinish(); }, 20));
  // A finished arm deactivates its own object, and its animator is back in Idle by then.
  EXPECT_FALSE(down->GetSceneObject().ActiveSelf());
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(BlockAnimationManagerTest, DotsAndTheExplosionReturnToIdleWithoutHiding) {
  BlockAnimationManager manager;
  for (const char* key : {"Dot34", "Explode"}) {
    stavo::Ref<MergeAnimation> animation = manager.GetAnimation(key);
    stavo::Ref<stavo::Animator> animator = animation->GetSceneObject().GetComponent<stavo::Animator>();
    animation->Play();
    Host().Step();
    EXPECT_EQ(animator->CurrentState(), "Merge") << key;
    // Unlike an arm, these clones never report didFinish here, so the wait has to watch the
    // animator's state. Merge is checked first because a wait for Idle could otherwise be met
    // before the animation had begun.
    EXPECT_TRUE(Host().RunUntil([&] { return animator->CurrentState() == "Idle"; }, 100)) << key;
    EXPECT_FALSE(animation->didFinish());
    EXPECT_TRUE(animation->GetSceneObject().ActiveSelf());
  }
}

TEST_F(BlockAnimationManagerTest, UnknownKeysAndMissingVariantsGiveNone) {
  BlockAnimationData data;
  // The third field is the Seven variant, left null here, and the last holds the Euler angles that
  // the clone is turned to.
  data.animations.push_back({"10", Plain("arm"), nullptr, {0, 0, 90}});
  BlockAnimationManager manager(std::move(data));
  EXPECT_FALSE(manager.GetAnimation("99"));
  EXPECT_FALSE(manager.GetSevenAnimation("99"));
  // A known key with a null variant gives an empty reference, just as an unknown key does, so
  // callers need only one test.
  EXPECT_FALSE(manager.GetSevenAnimation("10"));
  stavo::Ref<MergeAnimation> arm = manager.GetAnimation("10");
  ASSERT_TRUE(arm);
  EXPECT_FLOAT_EQ(arm->GetTransform().EulerAngles().z, 90.0f);
  EXPECT_NE(arm, manager.GetAnimation("10"));  // a new clone each time
}

TEST_F(BlockAnimationManagerTest, DuplicateKeysFailConstruction) {
  BlockAnimationData data;
  data.animations.push_back({"Explode", Plain("a"), nullptr, {}});
  data.animations.push_back({"Explode", Plain("b"), nullptr, {}});
  // The error is caught by hand because its message is checked too: it has to name the repeated
  // key. FAIL is reached only if the constructor returns normally.
  try {
    BlockAnimationManager manager(std::move(data));
    FAIL() << "no duplicate-key error";
  } catch (const sys::ArgumentException& error) {
    EXPECT_THAT(error.Message(), ::testing::HasSubstr("Key: Explode"));
  }
}

TEST_F(BlockAnimationManagerTest, TheSceneFindsItThroughTheRegistryByItsInterface) {
  Shell::PlovixServiceProvider::Bind<IBlockAnimationManager>(std::make_shared<BlockAnimationManager>());
  auto found = Shell::PlovixServiceProvider::GetService<IBlockAnimationManager>();
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->GetAnimation("Explode"));
  // The registry is reached through static calls, so the binding is taken out again instead of
  // being left for later tests.
  Shell::PlovixServiceProvider::UnBind<IBlockAnimationManager>();
}

}  // namespace
}  // namespace Plovix::Game

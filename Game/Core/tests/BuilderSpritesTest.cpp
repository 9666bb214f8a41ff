// The pictures the world builders name: each exists among the sprites, and each sits at the size of
// the place it fills (a cell, the board, a dot, a tray).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Core/Trays/TrayLooks.h"
#include "Game/Core/Tutorial/Finger.h"
#include "Game/Core/tests/GridTestSupport.h"

namespace Plovix::Game {
namespace {

// Builds real scene objects from the templates and inspects their SpriteRenderers, so a misspelt
// picture name shows up as a sprite that has a name but no texture.
class BuilderSpritesTest : public testing::GridSceneTest {
 protected:
  // Renderers without a sprite (touch areas) draw nothing and are skipped.
  static void ExpectPictures(const stavo::SceneObject& object) {
    // The true argument asks for inactive children too, so parts that start hidden are checked as
    // well.
    for (const auto& renderer : object.GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
      if (renderer->sprite()) {
        EXPECT_TRUE(renderer->sprite()->texture) << renderer->sprite()->name;
      }
    }
  }

  // Searches direct children only and returns an empty Ref when no child has that name, so test
  // the result before using it if the child may be absent.
  static stavo::Ref<stavo::SpriteRenderer> RendererOf(const stavo::SceneObject& parent, const std::string& child) {
    for (stavo::Transform* transform : parent.GetTransform().Children()) {
      if (transform->GetSceneObject().Name() == child) return transform->GetSceneObject().GetComponent<stavo::SpriteRenderer>();
    }
    return {};
  }

  stavo::SceneObject& Instantiate(const stavo::Prefab& prefab) {
    return *prefab.Instantiate(GetEngine().GetWorld(), stavo::Vector3::Zero(), stavo::Vector3::Zero());
  }
};

TEST_F(BuilderSpritesTest, TheBoardsCellsAndPanelFitTheGrid) {
  // Five cells of size 1 with gaps of 0.1 span 5 * 1 + 4 * 0.1 = 5.4, and 0.3 of padding on both
  // sides makes the panel 6.0 wide.
  GridSystem::Grid& grid = MakeGrid(5, 1.0f, 0.1f);
  ExpectPictures(grid.GetSceneObject());
  const auto cell = grid.GetGridBlocks()[0][0]->GetSceneObject().GetComponent<stavo::SpriteRenderer>();
  EXPECT_EQ(cell->sprite()->name, "cell");
  EXPECT_EQ(cell->size(), (stavo::Vector2{1, 1}));
  const auto panel = RendererOf(grid.GetSceneObject(), "Base");
  ASSERT_TRUE(panel);
  // Sliced mode stretches the middle of the picture and keeps its borders, so the panel can grow
  // with the grid without distorted corners.
  EXPECT_EQ(panel->drawMode(), stavo::SpriteDrawMode::Sliced);
  EXPECT_FLOAT_EQ(panel->size().x, 5.4f + 2 * 0.3f) << "five cells, four gaps and the padding on both sides";
  // A lower sorting order is drawn first, which keeps the panel behind the cells.
  EXPECT_LT(panel->SortingOrder(), cell->SortingOrder());
}

TEST_F(BuilderSpritesTest, EveryBlockCoversOneCellWithItsDotsAndShadowAroundIt) {
  for (const BlockTemplate& entry : blockData_.templates) {
    Block& block = NewBlock(entry.type);
    ExpectPictures(block.GetSceneObject());
    const auto body = block.GetSceneObject().GetComponent<stavo::SpriteRenderer>();
    // EIGHT has a picture of its own; the other kinds share one.
    EXPECT_EQ(body->sprite()->name, entry.type == BlockType::EIGHT ? "block-8" : "block");
    EXPECT_EQ(body->size(), (stavo::Vector2{1, 1}));
    EXPECT_GT(RendererOf(block.GetSceneObject(), "Shadow")->size().x, 1.0f) << "the soft edge reaches past the block";
    // The list may also hold renderers under other names, so the picture is checked only on those
    // called "Dot".
    for (const auto& dot : block.dotSpriteRenderers()) {
      if (dot->GetSceneObject().Name() == "Dot") {
        EXPECT_EQ(dot->sprite()->name, "block-dot");
      }
    }
  }
}

TEST_F(BuilderSpritesTest, TheFingerTheRotationHintAndTheTraysShowTheirPictures) {
  ExpectPictures(Instantiate(Finger::Template()));
  ExpectPictures(Instantiate(PieceTemplates::Load().multiTrayPiece));

  stavo::SceneObject& tray = NewObject("Tray");
  const PieceTraySettings settings = TrayLooks::Load().DressOnePieceTray(tray);
  ExpectPictures(tray);
  // The settings hand back the renderer of the rotation hint, which must exist before its enabled
  // state can be read.
  ASSERT_TRUE(settings.rotateCircleSpriteRenderer);
  EXPECT_FALSE(settings.rotateCircleSpriteRenderer->IsEnabled()) << "hidden until a piece that turns arrives";
}

TEST_F(BuilderSpritesTest, MergeArmsTheirKindSevenGlowTheDotsAndTheExplosionAllDrawPictures) {
  BlockAnimationManager manager;
  // Covers the merge arms for one direction code, their variant for SEVEN, the glow of the dots
  // and the explosion.
  const std::vector<stavo::Ref<MergeAnimation>> animations{manager.GetAnimation("1011"), manager.GetSevenAnimation("1011"),
                                                           manager.GetAnimation("Dot67"), manager.GetAnimation("Explode")};
  for (const auto& animation : animations) {
    ASSERT_TRUE(animation);
    for (const auto& renderer : animation->GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
      // Unlike ExpectPictures, this demands a sprite on every renderer, since an animation part
      // without one would leave a hole.
      ASSERT_TRUE(renderer->sprite()) << animation->GetSceneObject().Name();
      EXPECT_TRUE(renderer->sprite()->texture) << renderer->sprite()->name;
      // With the size fixed at one unit, an animation that scales a part sets its size in world
      // units directly; another base size would multiply with that scale.
      EXPECT_EQ(renderer->size(), (stavo::Vector2{1, 1})) << "the part's scale is its size";
    }
  }
}

}  // namespace
}  // namespace Plovix::Game

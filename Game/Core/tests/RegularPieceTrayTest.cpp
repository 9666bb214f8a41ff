/*
 * Checks that a RegularPieceTray holds at most one piece and that the rotation hint follows that
 * piece. Spawning into an occupied tray gives an empty reference, so a piece has to be removed
 * before the next can come. Unlike a tray with a preview, the hint is right at once after a spawn,
 * with no frames run in between.
 */
#include "Game/Core/Trays/RegularPieceTray.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

class RegularPieceTrayTest : public TrayScene {
 protected:
  RegularPieceTrayTest() {
    circle = NewObject("RotateCircle").AddComponent<stavo::SpriteRenderer>();
    PieceTraySettings settings;
    settings.rotateCircleSpriteRenderer = circle;
    tray = MakeTray<RegularPieceTray>(settings);
  }

  stavo::Ref<stavo::SpriteRenderer> circle;
  stavo::Ref<RegularPieceTray> tray;
};

TEST_F(RegularPieceTrayTest, HoldsOnePieceAtATime) {
  generator->script = {{BlockType::ONE, BlockType::TWO}, {BlockType::THREE}};
  const stavo::Ref<IPiece> first = tray->SpawnRandomPiece();
  ASSERT_TRUE(first);
  EXPECT_TRUE(circle->IsEnabled());

  // The refused spawn is not announced either, so the log still holds one entry.
  EXPECT_FALSE(tray->SpawnRandomPiece());
  EXPECT_EQ(log.spawned.size(), 1u);
  EXPECT_FALSE(tray->IsTrayEmpty());

  // Removal frees the tray at once, but the piece object itself lasts until a frame has run, which
  // is why the reference is checked only after RunFrames.
  tray->RemovePiece(first);
  EXPECT_TRUE(tray->IsTrayEmpty());
  const stavo::Ref<IPiece> second = tray->SpawnRandomPiece();
  ASSERT_TRUE(second);
  EXPECT_FALSE(circle->IsEnabled());
  EXPECT_EQ(log.spawned.size(), 2u);
  Host().RunFrames(1);
  EXPECT_FALSE(first);
}

TEST_F(RegularPieceTrayTest, TheHintShowsAfterADragOnlyForATurnableDouble) {
  generator->script = {{BlockType::ONE, BlockType::TWO}};
  auto& piece = dynamic_cast<Piece&>(*tray->SpawnRandomPiece());
  piece.OnDragStart.Raise(piece);
  EXPECT_FALSE(circle->IsEnabled());
  piece.OnDragEnd.Raise(piece);
  EXPECT_TRUE(circle->IsEnabled());

  tray->RemovePiece(tray->pieces().front());
  // The double had to be removed first; otherwise this spawn would be refused and front() would
  // still give the double.
  tray->SpawnRandomPiece();
  auto& single = dynamic_cast<Piece&>(*tray->pieces().front());
  single.OnDragStart.Raise(single);
  single.OnDragEnd.Raise(single);
  EXPECT_FALSE(circle->IsEnabled());
}

}  // namespace
}  // namespace Plovix::Game::TrayTesting

// The game scene in the application's window, on SDL's offscreen display: the player's mouse, as the
// window system reports it, drags a tray piece onto the board, and the window then shows the block in its
// colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Desktop/Testing/OffscreenDisplay.h"
#include "Game/Scenes/tests/FrameColours.h"
#include "Game/Scenes/tests/GameTestScene.h"

namespace Plovix::Game::GameTesting {
namespace {

using stavo::testing::PushMouseButton;
using stavo::testing::PushMouseMotion;

class GameWindowTest : public GameTestScene {
 protected:
  GameWindowTest() {
    EndProcess();  // one engine at a time: the headless run gives way to the window's
    StartWindowProcess();
    PlayedBefore();
    LoadGame(Mode::Normal);
    RunFrames(30);
  }

  Pixel WindowPixelOf(stavo::Vector3 world) const { return PixelOf(world, window_->LastFrame().height()); }

  // The held mouse, one motion a frame, in equal steps over `frames` frames.
  void GlideMouse(stavo::Vector3 from, stavo::Vector3 to, int frames) {
    for (int step = 1; step <= frames; ++step) {
      const Pixel at = WindowPixelOf(from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
      PushMouseMotion(at.x, at.y);
      RunFrames(1);
    }
  }

  // Drags the piece with the mouse until its first block lies over the cell, and lets go, as DragTo does
  // with touches.
  void MouseDrag(const stavo::Ref<IPiece>& piece, IntVector2 cell) {
    const stavo::Vector3 start = piece->transform().Position();
    const stavo::Vector3 below = grid->GetGridBlockAtGridPosition(cell)->GetTransform().Position() -
                                 stavo::Vector3{0, FloatHeight, 0};
    const Pixel down = WindowPixelOf(start);
    PushMouseButton(true, down.x, down.y);
    RunFrames(1);
    GlideMouse(start, below, 20);
    RunFrames(20);
    const stavo::Vector3 finger = FingerToDrop(*piece, cell);
    GlideMouse(below, finger, 5);
    RunFrames(2);
    const Pixel up = WindowPixelOf(finger);
    PushMouseButton(false, up.x, up.y);
    RunFrames(120);
  }

  // Drags the first tray piece onto the first cells it fits.
  void PlayOnePieceWithTheMouse() {
    const std::vector<stavo::Ref<IPiece>> pieces = Playable();
    ASSERT_FALSE(pieces.empty());
    const auto cell = FreeCellFor(*pieces.front());
    ASSERT_TRUE(cell.has_value());
    MouseDrag(pieces.front(), *cell);
  }

  // Set before the window opens, in the constructor's body.
  stavo::testing::OffscreenDisplay display_;
};

TEST_F(GameWindowTest, TheMouseDragsATrayPieceOntoTheEmptyCellsBelowIt) {
  const std::vector<stavo::Ref<IPiece>> pieces = Playable();
  ASSERT_FALSE(pieces.empty());
  const stavo::Ref<IPiece> piece = pieces.front();
  const auto blocks = piece->blocks();
  const auto cell = FreeCellFor(*piece);
  ASSERT_TRUE(cell.has_value());

  MouseDrag(piece, *cell);

  EXPECT_EQ(BlockInCell(*grid->GetGridBlockAtGridPosition(*cell)), blocks.front()) << "the first block at the cell";
  std::size_t onTheBoard = 0;
  for (const std::string& row : Picture()) onTheBoard += row.size() - std::count(row.begin(), row.end(), '.');
  EXPECT_EQ(onTheBoard, blocks.size()) << "every block of the piece, and nothing else";
}

TEST_F(GameWindowTest, TheWindowShowsAPlacedBlockInItsColourBesideItsCellsCentre) {
  PlayOnePieceWithTheMouse();
  const auto block = FirstBlockOnTheBoard();
  ASSERT_TRUE(block.has_value());

  const stavo::PixelSurface& frame = window_->LastFrame();
  // A quarter cell up and left of the centre, beside the level dot a kind-1 block has in its middle.
  const Pixel at = WindowPixelOf(block->position + stavo::Vector3{-0.25f, 0.25f, 0});
  ASSERT_TRUE(frame.Contains(at.x, at.y));
  EXPECT_TRUE(Near(ColourOf(frame.at(at.x, at.y)), block->colour)) << "at " << at.x << ", " << at.y;
}

}  // namespace
}  // namespace Plovix::Game::GameTesting

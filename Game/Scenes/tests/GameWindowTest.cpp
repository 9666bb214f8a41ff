// The game scene in the application's window, on SDL's offscreen display: the player's mouse, as the
// window system reports it, drags a tray piece onto the board, and the window then shows the block in its
// colour; in a first game the tutorial's mask uncovers the target cells and the tray and the piece is
// dragged through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Host/Screen.h"
#include "Game/Core/Save/SaveManager.h"
#include "Engine/Desktop/Testing/OffscreenDisplay.h"
#include "Game/Scenes/tests/FrameColours.h"
#include "Game/Scenes/tests/GameTestScene.h"

namespace Plovix::Game::GameTesting {
namespace {

using stavo::testing::PushMouseButton;
using stavo::testing::PushMouseMotion;
using stavo::testing::PushWindowClose;

class WindowTest : public GameTestScene {
 protected:
  WindowTest() {
    EndProcess();  // one engine at a time: the headless run gives way to the window's
    StartWindowProcess();
  }

  void OpenGame() {
    LoadGame(Mode::Normal);
    RunFrames(30);
  }

  Pixel WindowPixelOf(stavo::Vector3 world) const { return PixelOf(world, window_->LastFrame().height()); }

  // The held mouse in equal steps, `framesPerStep` frames apart.
  void GlideMouse(stavo::Vector3 from, stavo::Vector3 to, int steps, int framesPerStep = 1) {
    for (int step = 1; step <= steps; ++step) {
      const Pixel at = WindowPixelOf(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
      PushMouseMotion(at.x, at.y);
      RunFrames(framesPerStep);
    }
  }

  // Drags the piece with the mouse until its first block lies over the cell, and lets go, as DragTo does
  // with touches; then lets the board settle.
  void MouseDrag(const stavo::Ref<IPiece>& piece, IntVector2 cell) {
    MouseDrop(piece, cell);
    RunFrames(120);
  }
  // The same up to the release.
  void MouseDrop(const stavo::Ref<IPiece>& piece, IntVector2 cell) {
    const stavo::Vector3 start = piece->transform().Position();
    const stavo::Vector3 below = grid->GetGridBlockAtGridPosition(cell)->GetTransform().Position() -
                                 stavo::Vector3{0, FloatHeight, 0};
    const Pixel down = WindowPixelOf(start);
    PushMouseButton(true, down.x, down.y);
    RunFrames(1);
    GlideMouse(start, below, 14, 5);
    RunFrames(20);
    const stavo::Vector3 finger = FingerToDrop(*piece, cell);
    GlideMouse(below, finger, 5);
    RunFrames(2);
    const Pixel up = WindowPixelOf(finger);
    PushMouseButton(false, up.x, up.y);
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

class GameWindowTest : public WindowTest {
 protected:
  GameWindowTest() {
    PlayedBefore();
    OpenGame();
  }
};

// A player's saved game whose next drop at (3, 2) starts a chain of three merges.
class ChainWindowTest : public WindowTest {
 protected:
  static inline const SavedBoard Chain{{"...2.", "...2.", ".11..", "...3.", "...3."}, {BlockType::ONE}, {BlockType::ONE},
                                       BlockType::THREE, {}};
  ChainWindowTest() {
    PlayedBefore();
    SaveManager::SaveGame(SavedGameOf(Mode::Normal, Chain));
    OpenGame();
  }
};

// A fresh install's first game, with its tutorial running.
class FirstGameWindowTest : public WindowTest {
 protected:
  FirstGameWindowTest() { OpenGame(); }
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

TEST_F(FirstGameWindowTest, TheMouseDragsTheTutorialsPieceOntoTheCellsItOpens) {
  const std::vector<stavo::Ref<IPiece>> pieces = Playable();
  ASSERT_EQ(pieces.size(), 1u);
  const stavo::Ref<IPiece> piece = pieces.front();
  const auto first = piece->blocks().front();
  const auto cell = TutorialCellFor(*piece);
  ASSERT_TRUE(cell.has_value());

  MouseDrag(piece, *cell);

  EXPECT_EQ(BlockInCell(*grid->GetGridBlockAtGridPosition(*cell)), first);
}

// The tutorial's mask leaves the piece's target cells and the tray clear, each clear rectangle centred
// on what it uncovers, and dims the rest of the screen.
TEST_F(FirstGameWindowTest, TheMasksClearRectanglesAreCentredOnTheTargetCellsAndTheTray) {
  const std::vector<stavo::Ref<IPiece>> pieces = Playable();
  ASSERT_EQ(pieces.size(), 1u);
  const auto cell = TutorialCellFor(*pieces.front());
  ASSERT_TRUE(cell.has_value());
  stavo::PixelSurface masked(stavo::Screen::width(), stavo::Screen::height());
  stavo::RenderScreen(masked);
  scene.screens.mask->GetSceneObject().SetActive(false);
  stavo::PixelSurface plain(stavo::Screen::width(), stavo::Screen::height());
  stavo::RenderScreen(plain);
  const auto Clear = [&](int x, int y) {
    const stavo::Rgba8 a = masked.at(x, y);
    const stavo::Rgba8 b = plain.at(x, y);
    return a.r == b.r && a.g == b.g && a.b == b.b;
  };
  // The clear run through the point along one axis, as the distances to its two ends.
  struct Reach {
    int before;
    int after;
  };
  const auto ReachAlong = [&](Pixel from, int dx, int dy) {
    Reach reach{0, 0};
    while (masked.Contains(from.x - dx * (reach.before + 1), from.y - dy * (reach.before + 1)) &&
           Clear(from.x - dx * (reach.before + 1), from.y - dy * (reach.before + 1))) {
      ++reach.before;
    }
    while (masked.Contains(from.x + dx * (reach.after + 1), from.y + dy * (reach.after + 1)) &&
           Clear(from.x + dx * (reach.after + 1), from.y + dy * (reach.after + 1))) {
      ++reach.after;
    }
    return reach;
  };
  const auto ExpectCentredClear = [&](const char* what, stavo::Vector3 world, bool acrossToo) {
    const Pixel at = PixelOf(world, masked.height());
    EXPECT_TRUE(Clear(at.x, at.y)) << what;
    const Reach vertical = ReachAlong(at, 0, 1);
    EXPECT_NEAR(vertical.before, vertical.after, 2) << what << ": as far clear above as below";
    if (!acrossToo) return;
    const Reach horizontal = ReachAlong(at, 1, 0);
    EXPECT_NEAR(horizontal.before, horizontal.after, 2) << what << ": as far clear to the left as to the right";
  };

  ExpectCentredClear("the tray", Tray().GetTransform().Position(), true);
  // The first piece lies flat, so its target cells are neighbours in a row: the clear run along the row
  // spans them all, centred between the first and the last.
  std::vector<IntVector2> targets;
  const stavo::Vector3 firstBlock = pieces.front()->blocks().front()->transform().Position();
  const auto Step = [](float difference) { return difference > 0.1f ? 1 : difference < -0.1f ? -1 : 0; };
  for (const auto& block : pieces.front()->blocks()) {
    const stavo::Vector3 at = block->transform().Position();
    targets.push_back({cell->x + Step(at.x - firstBlock.x), cell->y + Step(firstBlock.y - at.y)});
  }
  const auto CentreOf = [&](IntVector2 target) { return grid->GetGridBlockAtGridPosition(target)->GetTransform().Position(); };
  ExpectCentredClear("the first target cell", CentreOf(targets.front()), false);
  const Pixel first = PixelOf(CentreOf(targets.front()), masked.height());
  const Pixel last = PixelOf(CentreOf(targets.back()), masked.height());
  const Reach row = ReachAlong(first, 1, 0);
  EXPECT_NEAR((first.x - row.before + first.x + row.after) / 2, (first.x + last.x) / 2, 2) << "the clear row is centred on the targets";
  // Every other cell of the board stays dimmed at its centre.
  for (std::int32_t y = 0; y < GridSize; ++y) {
    for (std::int32_t x = 0; x < GridSize; ++x) {
      if (std::find(targets.begin(), targets.end(), IntVector2{x, y}) != targets.end()) continue;
      const Pixel centre = PixelOf(CentreOf({x, y}), masked.height());
      EXPECT_FALSE(Clear(centre.x, centre.y)) << "cell " << x << ", " << y << " is no target";
    }
  }
  const Pixel corner = PixelOf({-2, 6, 0}, masked.height());
  EXPECT_FALSE(Clear(corner.x, corner.y)) << "the screen away from the step is dimmed";
}

// The window closed while the chain a drop started runs: the game written before the drop is resumed
// at the next start, whole, with the piece still to play.
TEST_F(ChainWindowTest, TheWindowClosedMidChainResumesTheSavedGameAtTheNextStart) {
  ASSERT_EQ(Picture(), Chain.picture);
  const std::vector<stavo::Ref<IPiece>> pieces = Playable();
  ASSERT_EQ(pieces.size(), 1u);
  MouseDrop(pieces.front(), {3, 2});
  for (int frame = 0; frame < 300 && Score().merges() == 0; ++frame) RunFrames(1);
  ASSERT_GE(Score().merges(), 1) << "the chain has begun";
  ASSERT_LT(Score().merges(), 3) << "and not ended";

  PushWindowClose();
  EXPECT_LT(window_->Run(30), 30) << "closing the window ends the run";
  EndProcess();
  StartProcess();
  LoadGame(Mode::Normal);

  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), Game::GameScene);
  EXPECT_EQ(Picture(), Chain.picture);
  EXPECT_EQ(TrayKinds(), std::vector<std::string>{"1"});
  EXPECT_EQ(Score().rawScore(), 0);
}

}  // namespace
}  // namespace Plovix::Game::GameTesting

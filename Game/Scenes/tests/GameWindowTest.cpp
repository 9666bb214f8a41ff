// The game scene in the application's window, on SDL's offscreen display: the player's mouse, as the
// window system reports it, drags a tray piece onto the board, and the window then shows the block in its
// colour; in a first game the tutorial's mask uncovers the target cells and the tray and the piece is
// dragged through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Desktop/Testing/WindowWaits.h"
#include "Engine/UI/Image.h"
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

  // Real-time frames of the window until `done` holds; false when the guard ran out first.
  bool RunUntil(const std::function<bool()>& done) { return stavo::testing::RunUntil(*window_, done); }

  // Loads the game and waits until its piece can be taken: the blocks grown to their size and, in a
  // first game, the tutorial's mask faded in around it.
  void OpenGame() {
    Configuration::DefaultConfiguration().gameMode = Mode::Normal;
    stavo::SceneManager::LoadScene(Game::GameScene);
    ASSERT_TRUE(RunUntil([this] { return PieceReady() && (TutorialDone() || MaskShown()); }));
  }

  // One piece to play, whose blocks have grown to their size.
  bool PieceReady() const {
    if (stavo::SceneManager::ActiveSceneName() != Game::GameScene || !grid) return false;
    const std::vector<stavo::Ref<IPiece>> pieces = Playable();
    if (pieces.empty()) return false;
    for (const auto& block : pieces.front()->blocks()) {
      if (block->transform().LocalScale().x < 0.999f) return false;
    }
    return true;
  }
  static bool TutorialDone() { return Db()->GetBool(TutorialFlags::INITIAL_TUTORIAL_FINISHED_KEY, false); }
  bool MaskShown() const {
    const auto image = scene.screens.mask->GetSceneObject().GetComponent<stavo::Image>();
    return scene.screens.mask->GetSceneObject().ActiveInHierarchy() && image && image->color().a >= 0.999f;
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
  // with touches; then waits until the board has taken it and the next piece is ready.
  void MouseDrag(const stavo::Ref<IPiece>& piece, IntVector2 cell) {
    MouseDrop(piece, cell);
    ASSERT_TRUE(RunUntil([&] {
      return BlockInCell(*grid->GetGridBlockAtGridPosition(cell)) && PieceReady() && Playable().front().Get() != piece.Get();
    })) << "the piece was placed and the next one came";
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

// The tutorial's third piece, turned upright in the tray by a tap, shows both its blocks whole through
// the mask's clear rectangle at the tray.
TEST_F(FirstGameWindowTest, TheTurnedTutorialPieceShowsBothOfItsBlocksInTheTray) {
  for (int placed = 0; placed < 2; ++placed) {
    const stavo::Ref<IPiece> piece = Playable().front();
    const auto cell = TutorialCellFor(*piece);
    ASSERT_TRUE(cell.has_value());
    MouseDrag(piece, *cell);
  }
  const stavo::Ref<IPiece> piece = Playable().front();
  ASSERT_EQ(piece->blocks().size(), 2u);
  const Pixel at = WindowPixelOf(piece->transform().Position());
  PushMouseButton(true, at.x, at.y);
  ASSERT_TRUE(stavo::testing::RunUntilInputRead(*window_));
  PushMouseButton(false, at.x, at.y);
  const auto Upright = [&] {
    const auto blocks = piece->blocks();
    return std::abs(blocks[0]->transform().Position().x - blocks[1]->transform().Position().x) < 0.01f;
  };
  // The step's cut-out is in place once its target cells show clear.
  const auto TargetsClear = [&] {
    for (const IntVector2 target : {IntVector2{3, 0}, IntVector2{3, 1}}) {
      const Pixel centre = WindowPixelOf(grid->GetGridBlockAtGridPosition(target)->GetTransform().Position());
      if (!Near(ColourOf(window_->LastFrame().at(centre.x, centre.y)), stavo::Color::FromRgb8(236, 230, 220), 0.03f)) return false;
    }
    return true;
  };
  ASSERT_TRUE(RunUntil([&] { return Upright() && MaskShown() && TargetsClear(); }));

  for (const auto& block : piece->blocks()) {
    const Pixel centre = WindowPixelOf(block->transform().Position());
    EXPECT_TRUE(Near(ColourOf(window_->LastFrame().at(centre.x, centre.y)), block->color()))
        << "the block at " << centre.x << ", " << centre.y;
  }
}

// The window closed while the chain a drop started runs: the game written before the drop is resumed
// at the next start, whole, with the piece still to play.
TEST_F(ChainWindowTest, TheWindowClosedMidChainResumesTheSavedGameAtTheNextStart) {
  ASSERT_EQ(Picture(), Chain.picture);
  const std::vector<stavo::Ref<IPiece>> pieces = Playable();
  ASSERT_EQ(pieces.size(), 1u);
  MouseDrop(pieces.front(), {3, 2});
  ASSERT_TRUE(RunUntil([this] { return Score().merges() > 0; }));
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

/*
 * Plays moves on a real 5x5 board and checks the resulting picture, history, sounds, statistics
 * and saved data. Tests lay out a position with Resume or Put, then act through Drop, which
 * publishes PIECE_DROP on the bus, or PlaceAndMerge, which calls the board directly. A scripted
 * generator supplies the tray, so the pieces are predictable, and a bound DataTracker collects the
 * statistics. Drop moves the tray's current piece, so the tray must have been given one first,
 * which Resume does through LoadState.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Game/Core/Actions/MergeAction.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/FixedGridPosition.h"
#include "Game/Core/Generation/IPieceGenerator.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/tests/BoardScene.h"

namespace Plovix::Game {
namespace {

using BoardTesting::BoardScene;
using BoardTesting::PlacedBlock;
using Rows = std::vector<std::string>;
using Lines = std::vector<std::string>;
using Kinds = std::vector<BlockType>;

// Hands out the scripted pieces in order, then single ONEs; a pool gives its first kinds.
class ScriptedPieces final : public IPieceGenerator {
 public:
  using MakePiece = std::function<stavo::Ref<IPiece>(const Kinds&)>;
  // The fixture passes in the function that builds real pieces, so this class deals only in kinds.
  explicit ScriptedPieces(MakePiece make) : make_(std::move(make)) {}

  // With no type asked for, the front entry is taken whatever its size.
  stavo::Ref<IPiece> Generate() override { return make_(Next(std::nullopt)); }
  stavo::Ref<IPiece> Generate(const BlockTypePool& typePool, PieceType pieceType, bool) override {
    if (typePool) {
      // A pool leaves the script untouched. A SINGLE takes the pool's first kind and other types
      // its first two, with min keeping the range inside a pool that holds fewer.
      const std::size_t count = pieceType == PieceType::SINGLE ? 1 : 2;
      return make_(Kinds(typePool->begin(), typePool->begin() + std::min(count, typePool->size())));
    }
    return make_(Next(pieceType));
  }

  std::deque<Kinds> script;

 private:
  Kinds Next(std::optional<PieceType> type) {
    // A request for a SINGLE does not consume a front entry of two kinds: it gets a ONE, and the
    // entry stays for a later request. The empty test must come first, as front() on an empty
    // deque is undefined.
    if (script.empty() || (type == PieceType::SINGLE && script.front().size() != 1)) return {BlockType::ONE};
    // Copied before pop_front, which destroys the entry.
    Kinds next = script.front();
    script.pop_front();
    return next;
  }

  MakePiece make_;
};

// No two side neighbours share a kind, so a board filled with it holds no group.
BlockType PatternKind(std::int32_t x, std::int32_t y) { return static_cast<BlockType>((x + 2 * y) % 4 + 1); }

class BoardTest : public BoardScene {
 protected:
  // The base constructor has already made the tray and the board. The tray is initialised here
  // because its generator builds pieces with this fixture's MakePiece.
  BoardTest() {
    pieces = std::make_shared<ScriptedPieces>([this](const Kinds& kinds) {
      std::vector<PlacedBlock> placed;
      // The cell is only a starting place, since Drop later moves each block over its target.
      for (BlockType kind : kinds) placed.push_back({0, 0, kind});
      return stavo::Ref<IPiece>(MakePiece(placed));
    });
    tray->Init(pieces, bus_);
    tracker = NewObject("Tracker").AddComponent<DataTracker>();
    DataTracker::Bind(*tracker);
  }
  // Runs before the base scene is torn down, so the registry is not left naming a tracker whose
  // scene has gone.
  ~BoardTest() override { Shell::PlovixServiceProvider::UnBind<DataTracker>(); }

  // Every cell filled in the pattern except `free`.
  static std::vector<Data::BlockData> FilledExcept(const std::vector<IntVector2>& free) {
    // Filled row by row from the top. Row 0 of the pattern is 12341 and row 1 is 34123, so with
    // (0,0) and (1,0) free the top row reads "..341".
    std::vector<Data::BlockData> records;
    for (std::int32_t y = 0; y < 5; ++y) {
      for (std::int32_t x = 0; x < 5; ++x) {
        if (std::find(free.begin(), free.end(), IntVector2{x, y}) == free.end()) {
          records.push_back({{x, y}, PatternKind(x, y)});
        }
      }
    }
    return records;
  }

  void Resume(std::vector<Data::BlockData> blockData, Kinds active, Kinds preview) {
    Data::GameData game;
    // The leading 0 is the highest unlocked block, and the number after each list of kinds is the
    // piece's rotation in degrees.
    game.board = Data::BoardData{0, std::move(blockData), Data::PieceData{std::move(active), 0},
                                 Data::PieceData{std::move(preview), 0}};
    board->LoadState(game);
    // The state is loaded before the board starts, and the frames that follow give the tray time
    // to settle before a test drops anything.
    board->StartBoard();
    Host().RunFrames(30);
  }

  // Moves the tray's piece over the cells and lets it go, then waits for the board to settle.
  void Drop(const std::vector<IntVector2>& cells) {
    stavo::Ref<IPiece> piece = tray->CurrentPiece();
    // A fatal assertion in a helper leaves only the helper, so the calling test still goes on to
    // its own checks.
    ASSERT_TRUE(piece);
    std::vector<stavo::Ref<IBlock>> pieceBlocks = piece->blocks();
    // Cells are matched to blocks by index, in the piece's own block order, so the two lists must
    // be equally long.
    ASSERT_EQ(pieceBlocks.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      pieceBlocks[i]->transform().SetPosition(Cell(cells[i].x, cells[i].y)->GetTransform().Position());
    }
    // The origin must be boxed as Ref<IPiece>. The board casts it, and another type makes Publish
    // throw, as EventsOfTheWrongShapeAreRefused shows.
    bus_->Publish(MessageBus::Event(MessageBus::Topic::PIECE_DROP, sys::Object(piece)));
    Host().RunFrames(240);
  }

  bool Played(std::string_view effect) const {
    // Searches every effect recorded since the scene began, so it tells that a sound was played
    // but not when or how often. Tests that need a number count the list themselves.
    return std::find(audio_->effects.begin(), audio_->effects.end(), effect) != audio_->effects.end();
  }

  std::shared_ptr<ScriptedPieces> pieces;
  stavo::Ref<DataTracker> tracker;
};

TEST_F(BoardTest, APieceOverATakenOrMissingCellGoesBack) {
  Resume(FilledExcept({{0, 0}, {1, 0}}), {BlockType::FOUR, BlockType::TWO}, {BlockType::ONE});
  const Lines before = History();
  // FOUR lies over a free cell and TWO over a taken one. One bad cell is enough to send back the
  // whole piece, and the history shows that FOUR was not placed either.
  Drop({{0, 0}, {0, 1}});
  EXPECT_TRUE(Played("MOVE_FAIL"));
  EXPECT_EQ(History(), before);
  EXPECT_TRUE(tray->CurrentPiece());

  // Both blocks over one cell.
  Drop({{0, 0}, {0, 0}});
  // One failure sound for each of the two refused drops.
  EXPECT_EQ(std::count(audio_->effects.begin(), audio_->effects.end(), "MOVE_FAIL"), 2);
  EXPECT_EQ(Picture()[0], "..341");
}

TEST_F(BoardTest, ADropPlacesTheBlocksByKindAndBringsThePreviewIntoPlay) {
  Resume({}, {BlockType::THREE, BlockType::ONE}, {BlockType::TWO, BlockType::FOUR});
  Drop({{0, 0}, {1, 0}});
  EXPECT_EQ(Picture()[0], "31...");
  // The lower kind arrives first.
  EXPECT_EQ(History(), (Lines{"1@1,0", "3@0,0"}));
  EXPECT_TRUE(Played("MOVE_SUCCESS"));
  EXPECT_TRUE(Played("NEW_PIECE"));
  ASSERT_TRUE(tray->CurrentPiece());
  // The old preview must now be the piece in play, with its kinds in their order, and the preview
  // slot must have been filled again.
  EXPECT_EQ(Board::GetPieceData(tray->CurrentPiece())->blocks, (Kinds{BlockType::TWO, BlockType::FOUR}));
  EXPECT_EQ(tracker->doublePieceCount, 1);
  EXPECT_TRUE(tray->PreviewPiece());
}

TEST_F(BoardTest, ADoubleThatNoLongerFitsIsExchangedForASingle) {
  Resume(FilledExcept({{0, 0}, {4, 4}}), {BlockType::ONE}, {BlockType::TWO, BlockType::THREE});
  // The ONE takes (0,0) and leaves only (4,4) free, so the waiting double has no two neighbouring
  // cells. A single still fits, so the piece is exchanged and counted as forced, and the game goes
  // on.
  Drop({{0, 0}});
  ASSERT_TRUE(tray->CurrentPiece());
  EXPECT_EQ(tray->CurrentPiece()->type(), PieceType::SINGLE);
  EXPECT_EQ(tracker->forcedOnePieceCount, 1);
  EXPECT_TRUE(Played("NEW_PIECE"));
  EXPECT_EQ(log.Only("end"), Lines{});
}

TEST_F(BoardTest, TheGameEndsWhenNotEvenASingleFits) {
  Resume(FilledExcept({{0, 0}}), {BlockType::ONE}, {BlockType::TWO, BlockType::THREE});
  // This fills the last free cell. An exchange for a single would not help, so none is counted and
  // the game ends.
  Drop({{0, 0}});
  EXPECT_EQ(log.Only("end"), Lines{"end"});
  EXPECT_TRUE(Played("GAMEOVER"));
  EXPECT_EQ(tracker->forcedOnePieceCount, 0);
}

TEST_F(BoardTest, TheGameEndsWhenASingleDoesNotFit) {
  // Here the next piece is already a single, so the game ends by the path that has no smaller
  // piece to fall back on.
  Resume(FilledExcept({{0, 0}}), {BlockType::ONE}, {BlockType::TWO});
  Drop({{0, 0}});
  EXPECT_EQ(log.Only("end"), Lines{"end"});
}

TEST_F(BoardTest, ATutorialBlockFitsOnlyItsAllowedCells) {
  stavo::Ref<Piece> piece = MakePiece({{0, 0, BlockType::ONE}});
  stavo::Ref<FixedGridPosition> fixed =
      piece->blocks()[0]->transform().GetSceneObject().AddComponent<FixedGridPosition>();
  // The x must be in one list and the y in the other. On this empty board (0,0) fails by its x,
  // (3,0) passes and (3,1) fails by its y.
  fixed->x = {1, 3};
  fixed->y = {0};
  EXPECT_FALSE(board->CanPlacePiece(*piece));
  piece->blocks()[0]->transform().SetPosition(Cell(3, 0)->GetTransform().Position());
  EXPECT_TRUE(board->CanPlacePiece(*piece));
  piece->blocks()[0]->transform().SetPosition(Cell(3, 1)->GetTransform().Position());
  EXPECT_FALSE(board->CanPlacePiece(*piece));
}

TEST_F(BoardTest, EventsOfTheWrongShapeAreRefused) {
  // The board's handler runs inside Publish, so its cast error comes straight back to the
  // publisher.
  EXPECT_THROW(bus_->Publish(MessageBus::Event(MessageBus::Topic::BLOCK_PLACE, sys::Object(7))),
               sys::InvalidCastException);
  EXPECT_THROW(bus_->Publish(MessageBus::Event(MessageBus::Topic::PIECE_DROP, sys::Object(std::string("piece")))),
               sys::InvalidCastException);
  EXPECT_TRUE(board->history().empty());
}

TEST_F(BoardTest, ASavedBlockOffTheBoardOrOnATakenCellIsRefusedBeforeAnythingChanges) {
  // In both lists the first record is valid and the second is not: x 5 lies beyond columns 0 to 4,
  // or the cell repeats. An empty board afterwards proves that the whole list is checked before
  // the first block is placed, and it also lets both cases share one board.
  for (const std::vector<Data::BlockData>& bad :
       {std::vector<Data::BlockData>{{{0, 0}, BlockType::ONE}, {{5, 0}, BlockType::TWO}},
        std::vector<Data::BlockData>{{{1, 1}, BlockType::ONE}, {{1, 1}, BlockType::TWO}}}) {
    Data::GameData game;
    game.board = Data::BoardData{0, bad, std::nullopt, std::nullopt};
    EXPECT_THROW(board->LoadState(game), sys::ArgumentException);
    EXPECT_EQ(Picture(), (Rows{".....", ".....", ".....", ".....", "....."}));
    EXPECT_TRUE(board->history().empty());
  }
}

TEST_F(BoardTest, SpaceRunsGoRightOrDownAndCountDisabledCellsAsEmpty) {
  Resume(FilledExcept({{4, 0}, {4, 1}}), {BlockType::ONE}, {BlockType::ONE});
  // The two free cells lie one above the other in the last column, so they hold a piece of two but
  // not of three.
  EXPECT_TRUE(board->HasSpaceForPiece(2));
  EXPECT_FALSE(board->HasSpaceForPiece(3));
  // From (4,0), false gives a run that takes in the free cell below, while true gives the starting
  // cell alone.
  EXPECT_EQ(board->GetConnectedEmptyGridBlocks(*Cell(4, 0), false).size(), 2u);
  EXPECT_EQ(board->GetConnectedEmptyGridBlocks(*Cell(4, 0), true).size(), 1u);
  // Disabling a cell does not occupy it, so the run still has room for two.
  Cell(4, 1)->isDisabled = true;
  EXPECT_TRUE(board->HasSpaceForPiece(2));
}

TEST_F(BoardTest, CornerTouchesFormNoGroupAndAnLDoes) {
  Put({{0, 0, BlockType::TWO}, {1, 1, BlockType::TWO}});
  // The three TWOs lie on a diagonal and share no side, so no merge may be logged although there
  // are enough of them.
  PlaceAndMerge({{2, 2, BlockType::TWO}});
  EXPECT_EQ(log.Only("merge"), Lines{});

  Put({{4, 0, BlockType::THREE}, {4, 1, BlockType::THREE}});
  PlaceAndMerge({{3, 1, BlockType::THREE}});
  // The FOUR appears at (3,1), where the last THREE was dropped, and column 4 is cleared. The 2 is
  // left from the diagonal.
  EXPECT_EQ(Picture()[1], ".2.4.");
}

TEST_F(BoardTest, AGroupOfTwoEndsTheChainThatReachedIt) {
  Put({{0, 0, BlockType::ONE}, {1, 0, BlockType::ONE}, {3, 0, BlockType::TWO}});
  // Read before the drop because the merge takes its id from this counter, which may have been
  // advanced by earlier tests.
  const std::string chain = std::to_string(MergeAction::chainIDCounter());
  PlaceAndMerge({{2, 0, BlockType::ONE}});
  EXPECT_EQ(log.Only("chainend"), Lines{"chainend " + chain});
  // Three ONEs become a TWO at (2,0), beside the TWO at (3,0). Two blocks are too few to merge, so
  // both stay and the chain ends.
  EXPECT_EQ(Picture()[0], "..22.");
}

TEST_F(BoardTest, TheStatisticsCountTheChainsAndExplosionsTheActionsReport) {
  Put({{3, 0, BlockType::TWO}, {4, 0, BlockType::TWO}, {0, 0, BlockType::ONE}, {1, 0, BlockType::ONE}});
  // The ONEs merge into a TWO at (2,0), which joins the TWOs at (3,0) and (4,0) and becomes the
  // THREE that the picture shows.
  PlaceAndMerge({{2, 0, BlockType::ONE}});
  Put({{3, 3, BlockType::ONE}, {4, 3, BlockType::TWO}, {2, 4, BlockType::SEVEN}, {3, 4, BlockType::SEVEN}});
  // The SEVENs become an EIGHT at (4,4), which clears the ONE at (3,3) and the TWO at (4,3) and
  // goes itself. The THREE in the top row is out of its reach.
  PlaceAndMerge({{4, 4, BlockType::SEVEN}});

  EXPECT_EQ(Picture(), (Rows{"..3..", ".....", ".....", ".....", "....."}));
  // The first drop linked two merges and the second made only one, and the count of chains is 1.
  EXPECT_EQ(tracker->chainCount, 1);
  EXPECT_EQ(tracker->eightsCount, 1);
  EXPECT_EQ(tracker->explodedBlocks, 2);
  EXPECT_TRUE(tracker->didEightExploded);
  // Three merges of three, then the two cleared blocks and the EIGHT, less the two cleared ones.
  EXPECT_EQ(tracker->blocksRemoved, 10);
}

TEST_F(BoardTest, ASavedBoardIsRestoredWithItsHistoryNewestFirst) {
  Resume({}, {BlockType::TWO, BlockType::FIVE}, {BlockType::FOUR});
  Put({{0, 0, BlockType::ONE}, {3, 4, BlockType::SIX}, {2, 2, BlockType::ONE}, {4, 0, BlockType::SEVEN}});
  // One turn is saved as 270, not 90. The frames let the turn finish before the state is taken.
  tray->CurrentPiece()->Rotate();
  Host().RunFrames(30);

  Data::GameData saved;
  ASSERT_TRUE(board->SaveState(saved));
  board->SaveUnlockedBlock(saved, 5);
  // The picture and history are kept as text, so they outlive the grid and blocks destroyed below.
  const Rows picture = Picture();
  Lines history = History();
  ASSERT_TRUE(saved.board);
  EXPECT_EQ(saved.board->maxUnlockedBlock, 5);
  EXPECT_EQ(saved.board->blockData.front(), (Data::BlockData{{4, 0}, BlockType::SEVEN}));
  EXPECT_EQ(saved.board->activePiece, (Data::PieceData{{BlockType::TWO, BlockType::FIVE}, 270}));
  EXPECT_EQ(saved.board->previewPiece, (Data::PieceData{{BlockType::FOUR}, 0}));

  // A fresh game screen.
  GetEngine().Destroy(board->GetSceneObject());
  GetEngine().Destroy(tray->GetSceneObject());
  GetEngine().Destroy(grid->GetSceneObject());
  // Destruction takes effect at the end of a frame, so one is run before the new objects are made.
  Host().RunFrames(1);
  grid = NewObject("Grid").AddComponent<GridSystem::Grid>();
  tray = NewObject("Tray").AddComponent<PieceTray>();
  tray->Init(pieces, bus_);
  // MakeBoard uses the grid and tray members, so both must have been replaced by now.
  MakeBoard(5);
  ASSERT_TRUE(board->LoadState(saved));
  Host().RunFrames(30);

  EXPECT_EQ(Picture(), picture);
  // Saving lists the newest block first and loading places them in that order, so the history
  // comes back reversed: 1, 6, 1, 7 before saving, then 7, 1, 6, 1.
  std::reverse(history.begin(), history.end());
  EXPECT_EQ(History(), history);
  EXPECT_EQ(Board::GetPieceData(tray->CurrentPiece()), saved.board->activePiece);
  EXPECT_EQ(Board::GetPieceData(tray->PreviewPiece()), saved.board->previewPiece);
}

TEST_F(BoardTest, WithoutAPreviewTheActivePieceIsSavedTwice) {
  Data::GameData game;
  game.board = Data::BoardData{0, {}, Data::PieceData{{BlockType::THREE}, 0}, std::nullopt};
  board->LoadState(game);
  ASSERT_TRUE(tray->PreviewPiece());
  // The loaded state had no preview, yet the tray shows one. Moving it into play empties the slot,
  // and SaveState then writes the active piece in both places.
  tray->SwitchPreviewToSelectable();
  Data::GameData saved;
  board->SaveState(saved);
  ASSERT_TRUE(saved.board->activePiece);
  EXPECT_EQ(saved.board->previewPiece, saved.board->activePiece);
}

struct RotationCase {
  std::int32_t saved;
  std::int32_t restored;
};

// Each case loads a double at one saved angle and compares the angle that the tray's piece ends up
// with.
class BoardRotationTest : public BoardTest, public ::testing::WithParamInterface<RotationCase> {};

// Mended: a piece turned once reads 270 and used to come back turned three times, at 90.
TEST_P(BoardRotationTest, ASavedPieceComesBackInItsOrientation) {
  Data::GameData game;
  game.board = Data::BoardData{0,
                               {},
                               Data::PieceData{{BlockType::ONE, BlockType::TWO}, GetParam().saved},
                               Data::PieceData{{BlockType::THREE}, 0}};
  board->LoadState(game);
  Host().RunFrames(30);
  EXPECT_EQ(tray->CurrentPiece()->rotation(), GetParam().restored);
}

// Quarter turns come back unchanged, while 45, which is not a quarter turn, comes back as 0.
INSTANTIATE_TEST_SUITE_P(Angles, BoardRotationTest,
                         ::testing::Values(RotationCase{0, 0}, RotationCase{45, 0}, RotationCase{90, 90},
                                           RotationCase{180, 180}, RotationCase{270, 270}));

}  // namespace
}  // namespace Plovix::Game

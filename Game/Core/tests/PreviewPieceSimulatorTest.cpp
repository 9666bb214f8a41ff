/*
 * Checks when a board counts as one double away from having no room for another, and how that
 * verdict steers the next pieces. The simulator is tried on drawn boards first, then its countdown
 * of owed doubles, and last the Board that turns both into requests to the generator. In a picture
 * each string is a row by y and each character a column by x, with a dot for a free cell.
 */
#include "Game/Core/Board/Simulation/PreviewPieceSimulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

class PreviewPieceSimulatorTest : public TrayScene {
 protected:
  PreviewPieceSimulatorTest() {
    tray = MakeTray<PieceTray>();
    board = MakeBoard<Board>(tray, 5);
  }

  stavo::Ref<PieceTray> tray;
  stavo::Ref<Board> board;
};

struct FailCase {
  const char* name;
  std::vector<std::string> picture;
  bool failCase;
};

class PreviewPieceSimulatorCases : public PreviewPieceSimulatorTest, public ::testing::WithParamInterface<FailCase> {};

// A board fails as soon as one placement of a double leaves no two free neighbours, or when a
// double has no place at all. In FourInARow, taking columns 1 and 2 leaves 3 and 4 together, but
// taking 2 and 3 leaves 1 and 4 apart, so it fails. SquareOfFour passes because whichever pair is
// taken, the opposite pair stays free.
TEST_P(PreviewPieceSimulatorCases, FindsTheBoardsWhereADoubleWouldEndTheGame) {
  Fill(*board, GetParam().picture);
  PreviewPieceSimulator simulator(*board);

  EXPECT_EQ(simulator.SimulateFailCaseDoublePiece(*grid), GetParam().failCase);
  EXPECT_EQ(simulator.spawnDoubleInRow, GetParam().failCase ? 2 : 0);
  // Cells marked during the simulation are back as they were.
  EXPECT_EQ(Picture(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PreviewPieceSimulatorCases,
    ::testing::Values(
        FailCase{"Empty", {".....", ".....", ".....", ".....", "....."}, false},
        FailCase{"OnlyTwoNeighboursFree", {"12121", "21212", "12121", "21212", "121.."}, true},
        FailCase{"NoTwoNeighboursFree", {"1.121", "21212", "121.1", "21212", ".2121"}, true},
        FailCase{"ThreeInARow", {"12121", "21212", "12121", "21212", "12..."}, true},
        // The middle pair of four leaves two cells apart.
        FailCase{"FourInARow", {"12121", "21212", "12121", "21212", "1...."}, true},
        FailCase{"SquareOfFour", {"..121", "..212", "12121", "21212", "12121"}, false},
        FailCase{"TwoPairsApart", {"..121", "21212", "12121", "21212", "121.."}, false}),
    [](const ::testing::TestParamInfo<FailCase>& info) { return info.param.name; });

TEST_F(PreviewPieceSimulatorTest, AfterAFailCaseTheNextTwoPreviewsAreDoubles) {
  Fill(*board, {"12121", "21212", "12121", "21212", "121.."});
  PreviewPieceSimulator simulator(*board);
  EXPECT_FALSE(simulator.RequestToSpawnDouble());
  ASSERT_TRUE(simulator.SimulateFailCaseDoublePiece(*grid));

  // The verdict sets the counter to 2. Each request lowers it by one and answers yes while it was
  // above zero, so four requests take it through 1, 0 and -1 to -2.
  EXPECT_TRUE(simulator.RequestToSpawnDouble());
  EXPECT_TRUE(simulator.RequestToSpawnDouble());
  EXPECT_FALSE(simulator.RequestToSpawnDouble());
  EXPECT_FALSE(simulator.RequestToSpawnDouble());
  EXPECT_EQ(simulator.spawnDoubleInRow, -2);
}

TEST_F(PreviewPieceSimulatorTest, TheBoardAsksForASingleOnAFailCaseAndThenForTwoDoubles) {
  board->StartBoard();
  // Dropping whatever was requested so far leaves back() to the requests made through nextPreview.
  generator->requests.clear();
  Fill(*board, {"12121", "21212", "12121", "21212", "121.."});
  const auto nextPreview = [&] {
    // The preview place has to be vacated first, as a tray fills only an empty one.
    tray->SwitchPreviewToSelectable();
    board->SimulateAndCreatePreviewPiece();
    return generator->requests.back().pieceType;
  };

  EXPECT_EQ(nextPreview(), PieceType::SINGLE);
  // The danger has passed.
  board->grid().GetGridBlockAtGridPosition({0, 0})->RemoveElement();
  board->grid().GetGridBlockAtGridPosition({1, 0})->RemoveElement();
  board->grid().GetGridBlockAtGridPosition({2, 0})->RemoveElement();
  // Three free cells in the first row and two in the last mean that any double leaves another
  // pair, so no new fail verdict comes and the two owed doubles are paid out.
  EXPECT_EQ(nextPreview(), PieceType::DOUBLE);
  EXPECT_EQ(nextPreview(), PieceType::DOUBLE);
  EXPECT_EQ(nextPreview(), std::nullopt);
}

}  // namespace
}  // namespace Plovix::Game::TrayTesting

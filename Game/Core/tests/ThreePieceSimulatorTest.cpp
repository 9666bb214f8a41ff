/*
 * Runs the simulator on pictured 5 × 5 boards and compares the kinds it proposes, in order, with
 * those each case expects. The fixture builds the tray and board, the test fills the board from
 * the picture, and the simulator then reads the scene's grid.
 */
#include "Game/Core/Board/Simulation/ThreePieceSimulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

using ::testing::ElementsAreArray;

constexpr PieceType S = PieceType::SINGLE;
constexpr PieceType D = PieceType::DOUBLE;

// The name becomes part of the test's name, so it must be unique and purely alphanumeric.
struct KindsCase {
  const char* name;
  std::vector<std::string> picture;
  std::vector<PieceType> kinds;
};

class ThreePieceSimulatorTest : public TrayScene, public ::testing::WithParamInterface<KindsCase> {
 protected:
  ThreePieceSimulatorTest() {
    tray = MakeTray<PieceTray>();
    board = MakeBoard<Board>(tray, 5);
  }

  stavo::Ref<PieceTray> tray;
  stavo::Ref<Board> board;
};

TEST_P(ThreePieceSimulatorTest, ChoosesKindsThatStillFitInASimulatedPacking) {
  Fill(*board, GetParam().picture);
  ThreePieceSimulator simulator(*board);

  EXPECT_THAT(simulator.GenerateSimulatedPieces(*grid), ElementsAreArray(GetParam().kinds));
  // The simulated packing must leave no trace on the real grid.
  EXPECT_EQ(Picture(), GetParam().picture);
  // The list is reused: a second call answers the same for the same board.
  EXPECT_THAT(simulator.GenerateSimulatedPieces(*grid), ElementsAreArray(GetParam().kinds));
}

// RowOfFive's horizontal run leaves room for a double, while ColumnOfThree's free cells are
// stacked vertically and yield singles only.
INSTANTIATE_TEST_SUITE_P(
    Boards, ThreePieceSimulatorTest,
    ::testing::Values(KindsCase{"Empty", {".....", ".....", ".....", ".....", "....."}, {S, D, D}},
                      KindsCase{"OneFreeCell", {"12121", "21212", "12.21", "21212", "12121"}, {S, S, S}},
                      KindsCase{"Full", {"12121", "21212", "12121", "21212", "12121"}, {S, S, S}},
                      // The single takes the first cell; the second pair is the last one free.
                      KindsCase{"RowOfFive", {".....", "21212", "12121", "21212", "12121"}, {S, D, S}},
                      KindsCase{"ColumnOfThree", {".2121", ".1212", ".2121", "21212", "12121"}, {S, S, S}}),
    [](const ::testing::TestParamInfo<KindsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Plovix::Game::TrayTesting

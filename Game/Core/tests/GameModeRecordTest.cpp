/*
 * Loads the record of each listed game mode from the shipped assets and checks its board kind,
 * tray slots and piece generator, then feeds the loader broken and absent records. The shipped
 * cases run on the host that the fixture starts with; the others start a host whose asset root
 * lies in the test's own folder. A broken record and a missing one must fail with different
 * exceptions.
 */
#include "Game/Core/Controller/GameModeRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Base/Exception.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Generation/PieceGenerator.h"

namespace Plovix::Game {
namespace {

using Mode = Configuration::Mode;

class GameModeRecordTest : public stavo::testing::EngineTest {};

// What a mode's shipped record must hold; slots is the number of tray slots, 0 for the modes
// without a tray.
struct RecordCase {
  Mode mode;
  GameModeRecord::BoardKind board;
  std::size_t slots;
};

class ShippedGameModeRecordTest : public GameModeRecordTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ShippedGameModeRecordTest, NamesTheModesBoardAndAGeneratorThatLoads) {
  const GameModeRecord record = GameModeRecord::Load(GetParam().mode);
  EXPECT_EQ(record.mode, GetParam().mode);
  EXPECT_EQ(record.board, GetParam().board);
  EXPECT_EQ(record.traySlots.size(), GetParam().slots);
  EXPECT_EQ(record.boardSettings.gridSize, 5);
  // The record only names its generator, so loading it here catches a name that leads to no usable
  // asset.
  EXPECT_NO_THROW(PieceGenerator::Load(record.pieceGenerator));
}

INSTANTIATE_TEST_SUITE_P(Modes, ShippedGameModeRecordTest,
                         ::testing::Values(RecordCase{Mode::Normal, GameModeRecord::BoardKind::RegularBoard, 0},
                                           RecordCase{Mode::Vanilla, GameModeRecord::BoardKind::Board, 0},
                                           RecordCase{Mode::NextPiece, GameModeRecord::BoardKind::Board, 0},
                                           RecordCase{Mode::ThreePiece, GameModeRecord::BoardKind::MultiPieceTrayBoard, 3}));

// An engine whose assets are the test's own.
class MalformedGameModeRecordTest : public GameModeRecordTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Writes the text as the Normal mode's record, then starts a host on that folder. The stream is
  // a temporary, so the file is flushed and closed before the host starts.
  void UseAsset(const std::string& text) {
    const std::filesystem::path root = folder_.Path() / "assets";
    std::filesystem::create_directories(root / "GameModes");
    std::ofstream(root / "GameModes" / "Normal.json") << text;
    stavo::EngineConfig config = Config();
    config.assetRoot = root;
    StartHost(std::move(config));
  }
};

TEST_P(MalformedGameModeRecordTest, IsRefusedWithAFormatError) {
  UseAsset(GetParam());
  EXPECT_THROW(GameModeRecord::Load(Mode::Normal), sys::FormatException);
}

// In order: an unknown board kind, a mode number that differs from the other cases, a tray board
// without slots, a record lacking most members, and JSON that breaks off.
INSTANTIATE_TEST_SUITE_P(
    Assets, MalformedGameModeRecordTest,
    ::testing::Values(
        "{\"mode\": 0, \"board\": \"Round\", \"pieceGenerator\": \"g\", \"gridSize\": 5, \"spacing\": 0.1, "
        "\"cubeSize\": 1, \"traySlots\": []}",
        "{\"mode\": 2, \"board\": \"Board\", \"pieceGenerator\": \"g\", \"gridSize\": 5, \"spacing\": 0.1, "
        "\"cubeSize\": 1, \"traySlots\": []}",
        "{\"mode\": 0, \"board\": \"MultiPieceTrayBoard\", \"pieceGenerator\": \"g\", \"gridSize\": 5, "
        "\"spacing\": 0.1, \"cubeSize\": 1, \"traySlots\": []}",
        "{\"mode\": 0, \"board\": \"Board\"}", "[1, 2"));

TEST_F(GameModeRecordTest, AMissingRecordIsAnArgumentError) {
  stavo::EngineConfig config = Config();
  config.assetRoot = folder_.Path() / "empty";
  // The asset root itself exists, so the record is the only thing that is missing.
  std::filesystem::create_directories(config.assetRoot);
  StartHost(std::move(config));
  EXPECT_THROW(GameModeRecord::Load(Mode::Vanilla), sys::ArgumentException);
}

}  // namespace
}  // namespace Plovix::Game

/*
 * Turns a mode into a playable board in two steps. Load finds the mode's asset, checks it and
 * fills a record; CreateModeBoard then builds the tray and the board from that record in the
 * current engine. The tray is made first because each board takes its tray as a constructor
 * argument.
 */
#include "Game/Core/Controller/GameModeRecord.h"

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Board/Variants/MultiPieceTrayBoard.h"
#include "Game/Core/Board/Variants/RegularBoard.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Trays/RegularPieceTray.h"
#include "Game/Core/Trays/TrayLooks.h"
#include "Game/Core/Utils/AssetJson.h"

namespace Plovix::Game {
namespace {

// Matching is exact and case-sensitive; another spelling throws instead of falling back to the
// plain board.
GameModeRecord::BoardKind BoardKindOf(const std::string& name) {
  if (name == "Board") return GameModeRecord::BoardKind::Board;
  if (name == "RegularBoard") return GameModeRecord::BoardKind::RegularBoard;
  if (name == "MultiPieceTrayBoard") return GameModeRecord::BoardKind::MultiPieceTrayBoard;
  throw sys::FormatException("unknown board \"" + name + "\"");
}

}  // namespace

std::string GameModeRecord::AssetNameOf(Configuration::Mode mode) {
  switch (mode) {
    case Configuration::Mode::Normal:
      return "GameModes/Normal";
    case Configuration::Mode::Vanilla:
      return "GameModes/Vanilla";
    case Configuration::Mode::NextPiece:
      return "GameModes/NextPiece";
    case Configuration::Mode::ThreePiece:
      return "GameModes/ThreePiece";
  }
  // Reached only by a value outside the four modes, such as a number cast to the enum.
  throw sys::ArgumentOutOfRangeException("No game mode has the value " + std::to_string(static_cast<int>(mode)));
}

GameModeRecord GameModeRecord::Load(Configuration::Mode mode) {
  const std::string assetName = AssetNameOf(mode);
  const nlohmann::json asset = AssetJson::Load(assetName);
  // Each field is read with at(), which throws on a missing key, so no record is returned half
  // filled.
  return AssetJson::Read(assetName, [&] {
    GameModeRecord record;
    record.mode = static_cast<Configuration::Mode>(asset.at("mode").get<std::int32_t>());
    // The asset repeats its mode as a number; a file stored under the wrong mode's name fails here
    // instead of starting a game with another mode's rules.
    if (record.mode != mode) throw sys::FormatException("it is the record of another mode");
    record.board = BoardKindOf(asset.at("board").get<std::string>());
    record.pieceGenerator = asset.at("pieceGenerator").get<std::string>();
    record.boardSettings = {asset.at("gridSize").get<std::int32_t>(), asset.at("spacing").get<float>(),
                            asset.at("cubeSize").get<float>()};
    for (const nlohmann::json& slot : asset.at("traySlots")) record.traySlots.push_back(AssetJson::Vector3Of(slot));
    // Only this board kind reads the slots, so the other kinds may have an empty list, but the key
    // "traySlots" must still be present.
    if (record.board == BoardKind::MultiPieceTrayBoard && record.traySlots.empty()) {
      throw sys::FormatException("a three-piece board needs tray slots");
    }
    return record;
  });
}

stavo::Ref<Board> CreateModeBoard(const GameModeRecord& record, stavo::Ref<GridSystem::Grid> grid) {
  stavo::Engine& engine = stavo::Engine::Current();
  stavo::SceneObject& trayObject = *engine.CreateObject("Tray");
  stavo::SceneObject& boardObject = *engine.CreateObject("Board");
  const TrayLooks looks = TrayLooks::Load();
  switch (record.board) {
    case GameModeRecord::BoardKind::RegularBoard:
      // The tray object is dressed first, since the dressing's result is the argument the tray
      // component is built from; the board then receives the finished tray.
      return boardObject.AddComponent<RegularBoard>(
          std::move(grid), trayObject.AddComponent<RegularPieceTray>(looks.DressOnePieceTray(trayObject)),
          record.boardSettings);
    case GameModeRecord::BoardKind::MultiPieceTrayBoard: {
      std::vector<stavo::Ref<stavo::SceneObject>> slots;
      // Slot objects follow the record's order: three positions give "Slot0", "Slot1" and "Slot2",
      // each placed and dressed before the tray takes over the list.
      for (std::size_t i = 0; i < record.traySlots.size(); ++i) {
        slots.push_back(engine.CreateObject("Slot" + std::to_string(i)));
        slots.back()->GetTransform().SetPosition(record.traySlots[i]);
        looks.DressSlot(*slots.back());
      }
      const auto tray = trayObject.AddComponent<MultiPieceTray>(PieceTraySettings{}, std::move(slots));
      return boardObject.AddComponent<MultiPieceTrayBoard>(std::move(grid), tray, record.boardSettings);
    }
    // Leaves the switch for the return below, which builds the plain board with the one-piece
    // tray.
    case GameModeRecord::BoardKind::Board:
      break;
  }
  return boardObject.AddComponent<Board>(std::move(grid), trayObject.AddComponent<PieceTray>(looks.DressOnePieceTray(trayObject)),
                                         record.boardSettings);
}

}  // namespace Plovix::Game

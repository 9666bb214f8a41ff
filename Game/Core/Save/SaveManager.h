#pragma once
// Reads, writes and removes the saved game ("gameState" in the persistence service), and sends the
// player straight into the game at the first main-menu visit of a process when a game was left
// unfinished. A persistent scene component; the storage operations are static. Main thread only.

#include <optional>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Game/Core/Data/GameData.h"

namespace Plovix::Game {

class SaveManager final : public stavo::Component {
 public:
  static constexpr std::string_view SAVE_GAME_KEY = "gameState";
  static constexpr std::string_view GameScene = "Game";

  // A save manager exists in the running engine.
  static bool isInitialized();
  // The first main-menu visit of the process has looked for a saved game.
  static bool didCheckSaveGame();
  static void SetDidCheckSaveGame(bool checked);
  // The main menu's call: creates the persistent "SaveManager" object unless one exists.
  static void CreateIfMissing();

  // The key exists, whatever its text.
  static bool HasSavedGame();
  // The saved game when there is one that can be restored. A text that is not a saved game (bad JSON,
  // a damaged record, no "score" or no "analytics") is logged at Error and removed, and none is
  // returned, so the game starts anew instead of failing on every start.
  static std::optional<Data::GameData> GetSavedGameState();
  // Stores the game's JSON text and flushes it.
  static void SaveGame(const Data::GameData& gameData);
  static void RemoveSavedGame();

 protected:
  void Awake() override;
  // Only the first visit resumes; later ones leave the player in the main menu.
  void Start() override;
};

}  // namespace Plovix::Game

/*
 * Keeps one saved game as JSON text under a single database key and, at the first check, opens the
 * game scene if that text can be restored. Two globals carry the state: a handle to the living
 * manager and a flag telling that the check was done. The static methods for the saved game work
 * on the database directly and need no instance.
 */
#include "Game/Core/Save/SaveManager.h"

#include <exception>
#include <string>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Data/GameDataJson.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Utils/Json.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Game {
namespace {

using TovelGames::Framework::Core::Logging::Logger;

// Handles from an engine that has ended read as gone.
stavo::Ref<SaveManager> gInstance;
// Separate from the manager object, so a manager created later does not check again unless
// SetDidCheckSaveGame(false) came first.
bool gDidCheckSaveGame = false;

// The game of a stored text; throws sys::FormatException with the reason when it is none.
Data::GameData ParseSavedGame(std::string_view text) {
  auto gameData = Shell::Json::Deserialize<Data::GameData>(text);
  // Presence is checked first because the coins test below dereferences the score.
  if (!gameData.score) throw sys::FormatException("it has no \"score\"");
  if (!gameData.analytics) throw sys::FormatException("it has no \"analytics\"");
  // Coins are earned, never owed: a negative count was written by nothing the game does.
  if (gameData.score->coins < 0) throw sys::FormatException("its \"coins\" is negative");
  return gameData;
}

}  // namespace

bool SaveManager::isInitialized() { return static_cast<bool>(gInstance); }

bool SaveManager::didCheckSaveGame() { return gDidCheckSaveGame; }

void SaveManager::SetDidCheckSaveGame(bool checked) { gDidCheckSaveGame = checked; }

void SaveManager::CreateIfMissing() {
  if (isInitialized()) return;
  stavo::Engine::Current().CreateObject("SaveManager")->AddComponent<SaveManager>();
}

bool SaveManager::HasSavedGame() { return Shell::ServiceProvider::GetDB()->HasKey(SAVE_GAME_KEY); }

std::optional<Data::GameData> SaveManager::GetSavedGameState() {
  const auto db = Shell::ServiceProvider::GetDB();
  if (!db->HasKey(SAVE_GAME_KEY)) return std::nullopt;
  const std::optional<std::string> text = db->GetString(SAVE_GAME_KEY, std::nullopt);
  try {
    // The key exists but yields no string; throwing here sends this case down the same
    // log-and-remove path as malformed text.
    if (!text) throw sys::FormatException("it is not a text");
    return ParseSavedGame(*text);
  } catch (const std::exception& error) {
    Logger::Factory::Create<SaveManager>().Error("The saved game cannot be restored and is removed: {0}",
                                                 std::string(error.what()));
    // Once removed, the bad entry is not parsed again at the next check, and HasSavedGame no
    // longer reports it.
    db->Remove(SAVE_GAME_KEY);
    return std::nullopt;
  }
}

void SaveManager::SaveGame(const Data::GameData& gameData) {
  Shell::ServiceProvider::GetDB()->SetString(SAVE_GAME_KEY, Shell::Json::Serialize(gameData), true);
}

void SaveManager::RemoveSavedGame() { Shell::ServiceProvider::GetDB()->Remove(SAVE_GAME_KEY); }

void SaveManager::Awake() {
  // Registered here and not in CreateIfMissing, so a manager added in another way counts as the
  // instance too.
  gInstance = stavo::Ref<SaveManager>(*this);
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

void SaveManager::Start() {
  if (gDidCheckSaveGame) return;
  // The full parse serves only as a test here and its result is dropped. HasSavedGame would not
  // do, since it is also true for a text that cannot be restored.
  if (GetSavedGameState()) stavo::SceneManager::LoadScene(GameScene);
  gDidCheckSaveGame = true;
}

}  // namespace Plovix::Game

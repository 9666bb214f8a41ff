/*
 * Holds the in-game flag in process memory, false until first set, and reads the game number from
 * the database.
 */
#include "Game/Core/Controller/GameState.h"

#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Game {
namespace {

bool gIsInGame = false;

}  // namespace

bool GameState::isInGame() { return gIsInGame; }

void GameState::SetIsInGame(bool inGame) { gIsInGame = inGame; }

std::int32_t GameState::gameID() { return Shell::ServiceProvider::GetDB()->GetInt(GAME_ID_KEY, 0); }

}  // namespace Plovix::Game

/*
 * Numbers the events that UIBridge carries; both enums start at 0, so a bare number does not
 * identify an event.
 */
#pragma once

#include <cstdint>

namespace Plovix::Shell {

enum class UIEvent : std::int32_t {
  PlayClicked = 0,
  UIEnableChanged = 1,
  EndGame = 2,
  TrashEnter = 3,
  TrashExit = 4,
  TrashDrop = 5,
  LoadFromSave = 6,
  GameCleanStart = 7,
  BackClicked = 8,
};

enum class GameEvent : std::int32_t {
  GameLost = 0,
  GameStarted = 1,
  ScoreUpdate = 2,
  DisableUI = 3,
};

}  // namespace Plovix::Shell

#pragma once
// The player's settings.

#include <cstdint>

namespace TovelGames::Framework::Services::Settings {

enum class SettingsType : std::int32_t {
  LANGUAGE = 0,
  SFX = 1,
  ADS_ENABLED = 2,
};

}  // namespace TovelGames::Framework::Services::Settings

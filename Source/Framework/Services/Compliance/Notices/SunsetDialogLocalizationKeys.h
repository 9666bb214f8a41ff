#pragma once
// The three texts of a sunset dialog.

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

enum class SunsetDialogLocalizationKeys : std::int32_t {
  Header = 0,
  Body = 1,
  LinkText = 2,
};

}  // namespace TovelGames::Framework::Services::Compliance

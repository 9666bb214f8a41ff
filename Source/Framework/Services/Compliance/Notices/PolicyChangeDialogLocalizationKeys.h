#pragma once
// The four texts of a policy-change dialog.

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

enum class PolicyChangeDialogLocalizationKeys : std::int32_t {
  Header = 0,
  Subheader = 1,
  Body = 2,
  LinkText = 3,
};

}  // namespace TovelGames::Framework::Services::Compliance

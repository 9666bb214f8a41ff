#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

// The choices of the privacy settings menu.
enum class DialogRouteNames : std::int32_t {
  None = 0,
  TOS = 1,
  PrivacySettings = 2,
  CCPAConsent = 3,
  GDPRConsent = 4,
  DeletePersonalData = 5,
  ShowPersonalData = 6,
};

}  // namespace TovelGames::Framework::Services::Compliance

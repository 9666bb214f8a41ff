#pragma once
// How logs show a push token: enough to tell two tokens apart, never enough to send to the device.

#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::NotificationAuthorization {

// The first six characters and the length, e.g. "d1c3a5... (64 characters)".
inline std::string MaskedToken(std::string_view token) {
  return std::string(token.substr(0, 6)) + "... (" + std::to_string(token.size()) + " characters)";
}

}  // namespace TovelGames::Framework::Core::NotificationAuthorization

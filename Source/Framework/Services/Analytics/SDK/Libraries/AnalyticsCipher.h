#pragma once
// The key and IV the SDK encrypts its files and stored events with: the store file, the legacy buffer
// file and the SQLite buffer share them. Secret: never log them.

#include <array>
#include <cstdint>
#include <string>

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries {

struct AnalyticsCipher {
  // 32 lower-case hexadecimal digits (a 16-byte key).
  std::string HexKey;
  std::array<std::uint8_t, 16> IV{};

  // The SDK's built-in pair.
  static const AnalyticsCipher& Default();
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries

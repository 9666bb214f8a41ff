#pragma once
// What the earlier version of the game wrote its own save files with. They are settings of a build
// that needs the migration, never built into the code.

#include <array>
#include <cstdint>
#include <string>

namespace Plovix::Shell {

struct LegacySaveSecrets {
  // 32 hexadecimal digits.
  std::string keyHex;
  std::array<std::uint8_t, 16> iv{};
  // Around the data lines in the signature.
  std::string salt;
};

}  // namespace Plovix::Shell

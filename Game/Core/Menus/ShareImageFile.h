#pragma once
// The share image the game hands to the share sheet: "screenshot-" + the local time (yyyyMMddHHmmss) +
// ".png" in the persistent-data folder. At most one is kept: a new one replaces every earlier one, and
// the player's data deletion removes it. Main thread only.

#include <cstdint>
#include <filesystem>
#include <span>

namespace Plovix::Shell::MenuSystem {

class ShareImageFile {
 public:
  ShareImageFile() = delete;

  // Writes the PNG bytes atomically under this second's name, then removes every other share image.
  // Throws std::system_error when the new image cannot be written (the earlier ones then stay).
  static std::filesystem::path Write(std::span<const std::uint8_t> png);
  // Removes every share image. Never throws.
  static void DeleteAll();
};

}  // namespace Plovix::Shell::MenuSystem

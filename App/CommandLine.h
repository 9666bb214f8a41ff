#pragma once
// The game executable's options.

#include <optional>
#include <string>
#include <vector>

namespace App {

struct CommandLine {
  bool headless = false;
  // Quit after this many frames; none runs until the application quits.
  std::optional<int> frames;
};

// Throws std::invalid_argument with a message for the user on an unknown or malformed option.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

inline constexpr const char* kUsage = "usage: plovix [--headless] [--frames N]";

}  // namespace App

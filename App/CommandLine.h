#pragma once
// The game executable's options.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct CommandLine {
  // Never open a window, even when there is a display.
  bool headless = false;
  // Quit after this many frames; none runs until the application quits.
  std::optional<int> frames;
  // Where the last frame goes as a PNG file when the run ends; none for no screenshot.
  std::optional<std::filesystem::path> screenshot;
  // The https link the application is opened with, as a shop's link would open it; empty for none.
  std::string deepLink;
};

// Throws std::invalid_argument with a message for the user on an unknown or malformed option.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

inline constexpr const char* kUsage = "usage: plovix [--headless] [--frames N] [--screenshot FILE] [--deeplink=HTTPS-URL]";

}  // namespace App

#pragma once
// What a client that tells its outcome only in its log wrote there.

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Console.h"

namespace stavo::testing::network_faults {

// What follows `marker` in the first line `console` caught that holds it; none when no line does.
inline std::optional<std::string> LoggedAfter(const stavo::ConsoleCapture& console, std::string_view marker) {
  for (const std::string& text : console.Texts()) {
    if (const auto at = text.find(marker); at != std::string::npos) return text.substr(at + marker.size());
  }
  return std::nullopt;
}

}  // namespace stavo::testing::network_faults

#pragma once
// Small text conversions of the engine. Pure functions, any thread.

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct Utils {
  // None for a text that is none or empty; any other text unchanged (a text of blanks stays).
  static std::optional<std::string> EmptyStringToNull(std::optional<std::string> text) {
    if (text && text->empty()) return std::nullopt;
    return text;
  }
};

}  // namespace Qalvi::QADE

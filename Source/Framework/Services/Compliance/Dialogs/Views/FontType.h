#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

// The weight of a label's font.
enum class FontType : std::int32_t {
  Regular = 0,
  Medium = 1,
};

}  // namespace TovelGames::Framework::Services::Compliance

#pragma once
// The store platform an application build targets.

#include <cstdint>

namespace TovelGames::Framework::Core::Infra {

enum class Platform : std::int32_t { Unknown = 0, StavoEditor = 1, Ios = 2, Android = 3, Amazon = 4 };

}  // namespace TovelGames::Framework::Core::Infra

#pragma once
// How a build runs: with debugging aids or as shipped.

#include <cstdint>

namespace TovelGames::Framework::Core::Infra {

enum class Mode : std::int32_t { Debug = 0, Production = 1, ProductionDebug = 2 };

}  // namespace TovelGames::Framework::Core::Infra

#pragma once
// The deployment environment an application build runs in.

#include <cstdint>

namespace TovelGames::Framework::Core::Infra {

enum class Environment : std::int32_t { Unknown = 0, Development = 1, Test = 2, Staging = 3, Production = 4 };

}  // namespace TovelGames::Framework::Core::Infra

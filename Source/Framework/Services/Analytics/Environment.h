#pragma once
// The deployment environment an application build runs in. Shared with the application facts of the
// framework core; it sits here until those exist, so the analytics interface can name it.

#include <cstdint>

namespace TovelGames::Framework::Core::Infra {

enum class Environment : std::int32_t { Unknown = 0, Development = 1, Test = 2, Staging = 3, Production = 4 };

}  // namespace TovelGames::Framework::Core::Infra

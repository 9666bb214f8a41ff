#pragma once
// A value of one of the five kinds the persistence service keeps. A text may be none.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace TovelGames::Framework::Services::Persistence {

using PersistedValue = std::variant<float, std::int64_t, std::int32_t, std::optional<std::string>, bool>;

}  // namespace TovelGames::Framework::Services::Persistence

#pragma once
// The languages the framework's texts come in.

#include <cstdint>

namespace TovelGames::Framework::Core::Infra {

enum class Language : std::int32_t { None = 0, DE = 1, EN = 2, ES = 3, FR = 4, IT = 5, PT_BR = 6, RU = 7, TR = 8 };

}  // namespace TovelGames::Framework::Core::Infra

/*
 * Numbers the supported languages and lists each value with its name for the EnumMembers template.
 */
#pragma once
// The languages the framework's texts come in.

#include <array>
#include <cstdint>

#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace TovelGames::Framework::Core::Infra {

enum class Language : std::int32_t { None = 0, DE = 1, EN = 2, ES = 3, FR = 4, IT = 5, PT_BR = 6, RU = 7, TR = 8 };

}  // namespace TovelGames::Framework::Core::Infra

namespace TovelGames::Framework::Core {

// A language added to the enum needs an entry here as well, and the array's size raised with it:
// too many entries for the size do not compile.
template <>
struct EnumMembers<Infra::Language> {
  using Type = Infra::Language;
  static constexpr std::array<EnumMember<Type>, 9> list{{
      {Type::None, "None"},
      {Type::DE, "DE"},
      {Type::EN, "EN"},
      {Type::ES, "ES"},
      {Type::FR, "FR"},
      {Type::IT, "IT"},
      {Type::PT_BR, "PT_BR"},
      {Type::RU, "RU"},
      {Type::TR, "TR"},
  }};
};

}  // namespace TovelGames::Framework::Core

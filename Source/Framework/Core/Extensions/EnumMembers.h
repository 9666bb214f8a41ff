#pragma once
// An enumeration's members with their names, in declaration order, for code that walks or parses
// them. Specialise EnumMembers<E> with `static constexpr std::array<EnumMember<E>, N> list`.

#include <array>
#include <string_view>

namespace TovelGames::Framework::Core {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <class E>
struct EnumMembers;

template <class E>
concept ListedEnum = requires { EnumMembers<E>::list; };

}  // namespace TovelGames::Framework::Core

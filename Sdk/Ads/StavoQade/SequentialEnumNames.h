#pragma once
// Text names for the engine-side model's enumerations, whose members are numbered 0, 1, 2, … in
// declaration order: one list of names gives both the member list (Core::Util::EnumValues, which the
// enumeration reader walks) and the names (sys::EnumNames, which the text forms and the report events
// use). A value outside the list has no name. Stateless; any thread.

#include <array>
#include <cstddef>
#include <string_view>

#include "Base/TextForm.h"
#include "Sdk/Core/Reflection/EnumUtils.h"

namespace Qalvi::QADE::detail {

template <class E, std::size_t N>
constexpr std::array<E, N> SequentialMembers() {
  std::array<E, N> members{};
  for (std::size_t index = 0; index < N; ++index) members[index] = static_cast<E>(index);
  return members;
}

template <class E, std::size_t N>
constexpr std::string_view SequentialName(const std::array<std::string_view, N>& names, E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view{};
}

}  // namespace Qalvi::QADE::detail

// Declares the names of enumeration E (fully qualified), in member order.
#define QADE_SEQUENTIAL_ENUM_NAMES(E, ...)                                                          \
  template <>                                                                                      \
  struct sys::EnumNames<E> {                                                                       \
    static constexpr bool defined = true;                                                          \
    static constexpr auto Names = std::to_array<std::string_view>({__VA_ARGS__});                                                \
    static constexpr std::string_view Name(E value) { return Qalvi::QADE::detail::SequentialName(Names, value); } \
  };                                                                                               \
  template <>                                                                                      \
  struct Qalvi::Core::Util::EnumValues<E> {                                                        \
    static constexpr auto Values = Qalvi::QADE::detail::SequentialMembers<E, sys::EnumNames<E>::Names.size()>(); \
  };

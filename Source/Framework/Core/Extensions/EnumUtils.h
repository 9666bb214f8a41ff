#pragma once
// Names of enumeration members and members by name, for enumerations that list their members.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace TovelGames::Framework::Core {

struct EnumUtils {
  // The member's name (lower-case when asked); the number for a value that is no member; none for none.
  template <ListedEnum E>
  static std::optional<std::string> ToString(std::optional<E> value, bool toLower = false) {
    if (!value) return std::nullopt;
    std::string text;
    for (const auto& member : EnumMembers<E>::list) {
      if (member.value == *value) text = member.name;
    }
    if (text.empty()) text = NumberText(*value);
    return toLower ? AsciiLower(text) : text;
  }

  // The member named `name`, ignoring ASCII case; sys::ArgumentException when no member has it.
  template <ListedEnum E>
  static E Parse(std::string_view name) {
    for (const auto& member : EnumMembers<E>::list) {
      if (SameIgnoringAsciiCase(member.name, name)) return member.value;
    }
    throw sys::ArgumentException("Requested value '" + std::string(name) + "' was not found.");
  }

 private:
  template <class E>
  static std::string NumberText(E value) {
    using Underlying = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<Underlying>) return sys::ToInvariantString(static_cast<std::int64_t>(value));
    else return sys::ToInvariantString(static_cast<std::uint64_t>(value));
  }
  static std::string AsciiLower(std::string_view text);
  static bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);
};

}  // namespace TovelGames::Framework::Core

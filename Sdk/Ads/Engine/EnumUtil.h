#pragma once
// Enumeration values from text: a member's name in any case, or decimal digits, which give that number
// even when no member has it. Anything else (none, blank, an unknown name, a number out of range) gives
// the default. The enumeration declares its members in Core::Util::EnumValues and their names in
// sys::EnumNames. Stateless; any thread.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/TextForm.h"
#include "Sdk/Core/Reflection/EnumUtils.h"

namespace Qalvi::QADE::Util::EnumUtil {

namespace detail {

inline bool EqualIgnoringCase(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (std::size_t index = 0; index < left.size(); ++index) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(left[index]) != lower(right[index])) return false;
  }
  return true;
}

inline std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace detail

template <Core::Util::DeclaredEnum E>
  requires sys::EnumNames<E>::defined
E ToEnum(const std::optional<std::string>& value, E defaultValue) {
  if (!value) return defaultValue;
  const std::string_view text = detail::Trimmed(*value);
  if (text.empty()) return defaultValue;
  if (text.find_first_not_of("0123456789") == std::string_view::npos) {
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? static_cast<E>(number) : defaultValue;
  }
  for (const E member : Core::Util::EnumValues<E>::Values) {
    if (detail::EqualIgnoringCase(sys::EnumNames<E>::Name(member), text)) return member;
  }
  return defaultValue;
}

}  // namespace Qalvi::QADE::Util::EnumUtil

#pragma once
// Reading a message's members the way the back ends' JSON is read: a missing member or a null leaves
// the field as it was; a member of the wrong kind is an error (nlohmann's type_error), and so is a
// number that an integer field cannot hold (sys::FormatException), which a plain conversion would wrap
// or, for a number written with a fraction or an exponent, leave undefined; and a number beyond a
// float field's range, which would read as infinity and be written back as null.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Core::Network {

// sys::FormatException unless the JSON is an object: a message is never read from an array or a scalar.
void RequireJsonObject(const nlohmann::ordered_json& json);

[[noreturn]] void ThrowNumberOutOfRange(std::string_view name);

// The member's value as a T, an integer T only from a number within its range.
template <class T>
T MemberValue(const nlohmann::ordered_json& value, std::string_view name) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    bool fits = true;
    if (value.is_number_float()) {
      const double number = value.get<double>();
      // Both bounds are powers of two, so exact as doubles; NaN fails both comparisons.
      fits = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
             number < std::ldexp(1.0, std::numeric_limits<T>::digits);
    } else if (value.is_number_unsigned()) {
      fits = std::in_range<T>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
      fits = std::in_range<T>(value.get<std::int64_t>());
    }
    if (!fits) ThrowNumberOutOfRange(name);
  } else if constexpr (std::is_same_v<T, float>) {
    if (value.is_number() && std::abs(value.get<double>()) > std::numeric_limits<float>::max()) {
      ThrowNumberOutOfRange(name);
    }
  }
  return value.template get<T>();
}

template <class T>
void ReadMemberIfPresent(const nlohmann::ordered_json& json, std::string_view name, T& field) {
  const auto found = json.find(name);
  if (found == json.end() || found->is_null()) return;
  field = MemberValue<T>(*found, name);
}

// A null member makes the field absent.
template <class T>
void ReadMemberIfPresent(const nlohmann::ordered_json& json, std::string_view name, std::optional<T>& field) {
  const auto found = json.find(name);
  if (found == json.end()) return;
  if (found->is_null()) {
    field.reset();
    return;
  }
  field = MemberValue<T>(*found, name);
}

// The member when the field holds a value, null when it is absent.
template <class T>
void WriteMember(nlohmann::ordered_json& json, std::string_view name, const std::optional<T>& field) {
  json[std::string(name)] = field ? nlohmann::ordered_json(*field) : nlohmann::ordered_json(nullptr);
}

}  // namespace TovelGames::Framework::Core::Network

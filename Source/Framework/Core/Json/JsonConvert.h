#pragma once
// Conversions between values and JSON text with the default settings: compact output, members in the
// order the type writes them (nlohmann::ordered_json), text other than ASCII written as it is.
// A type converts through to_json/from_json overloads for nlohmann::ordered_json.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Core::Json {

// A value, or the error that kept the conversion from giving one.
template <class T>
struct JsonConversion {
  std::optional<T> value;
  std::exception_ptr error;
};

// The error of a failed conversion, safe to log: a parse error quotes the text it last read, so it
// becomes a sys::FormatException that says only where parsing stopped.
std::exception_ptr WithoutInputText(const std::exception_ptr& error);

template <class T>
JsonConversion<T> TryDeserialize(std::string_view json) {
  try {
    return {nlohmann::ordered_json::parse(json).template get<T>(), nullptr};
  } catch (...) {
    return {std::nullopt, std::current_exception()};
  }
}

template <class T>
JsonConversion<std::string> TrySerialize(const T& value) {
  try {
    return {nlohmann::ordered_json(value).dump(), nullptr};
  } catch (...) {
    return {std::nullopt, std::current_exception()};
  }
}

}  // namespace TovelGames::Framework::Core::Json

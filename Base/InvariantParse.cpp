#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "Base/Invariant.h"
#include "Base/WhiteSpace.h"

namespace sys {

namespace {

// The class library accepts an explicit plus sign; std::from_chars does not.
std::string_view WithoutPlusSign(std::string_view text) {
  return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = WithoutPlusSign(text);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Too large or too small for the type reads as infinity or zero, as the class library has it.
template <class Float>
std::optional<Float> ParseFloating(std::string_view text) {
  text = WithoutPlusSign(text);
  Float value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc()) return value;
  if (error != std::errc::result_out_of_range) return std::nullopt;
  const auto wide = ParseWhole<long double>(text);
  if (!wide) return std::nullopt;
  if (*wide > std::numeric_limits<Float>::max()) return std::numeric_limits<Float>::infinity();
  if (*wide < std::numeric_limits<Float>::lowest()) return -std::numeric_limits<Float>::infinity();
  return static_cast<Float>(*wide);
}

}  // namespace

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<bool> ParseBoolean(std::string_view text) {
  text = sys::Trim(text);
  const auto is = [text](std::string_view word) {
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
             return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

}  // namespace sys

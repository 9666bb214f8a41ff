#pragma once
// The preferences file: {"key": {"t": "i"|"f"|"s", "v": value}}, one entry per line. A float also
// carries its IEEE bit pattern in hex ("bits"), which is what is read back, so every value
// (negative zero, NaN payloads, infinities) survives bit for bit.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace stavo {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

std::string SerializePreferences(const PreferenceEntries& entries);

// Throws std::runtime_error (with the reason) when the text is not a well-formed preferences file.
PreferenceEntries ParsePreferences(std::string_view text);

}  // namespace stavo

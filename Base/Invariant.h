#pragma once
// Culture-invariant number text, independent of the C++ locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// "True" / "False".
std::string ToInvariantString(bool value);

// Integers in decimal; `format` takes the standard numeric formats the system uses ("D4", "X4", "N0", "F2")
// and digit patterns ("0.00", "#,##0"); an empty or unknown format is the general form. Hexadecimal
// shows a negative value in its own width's two's complement, as the class library does.
std::string ToInvariantString(std::int64_t value, std::string_view format = {});
std::string ToInvariantString(std::uint64_t value, std::string_view format = {});
std::string ToInvariantString(std::int32_t value, std::string_view format = {});
std::string ToInvariantString(std::uint32_t value, std::string_view format = {});
std::string ToInvariantString(std::int16_t value, std::string_view format = {});
std::string ToInvariantString(std::uint16_t value, std::string_view format = {});
std::string ToInvariantString(std::int8_t value, std::string_view format = {});
std::string ToInvariantString(std::uint8_t value, std::string_view format = {});
inline std::string ToInvariantString(char value, std::string_view = {}) { return std::string(1, value); }

// Floating values: the empty format is the shortest text that reads back to the same value
// ("0.1", "1E+300", "NaN", "Infinity"); custom and standard formats ("0.00", "F2", "G17", "E") as used.
std::string ToInvariantString(float value, std::string_view format = {});
std::string ToInvariantString(double value, std::string_view format = {});

// Invariant parsing; none when the whole text is not a number of the type.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case, white space around allowed.
std::optional<bool> ParseBoolean(std::string_view text);

}  // namespace sys

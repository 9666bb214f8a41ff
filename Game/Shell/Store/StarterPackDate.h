#pragma once
// The starter-pack offer's stored dates: the decimal text of a signed 64-bit binary date, whose top
// bit marks a local time kept as its UTC instant in ticks.

#include <optional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"

namespace Plovix::Shell::StarterPackDate {

std::string ToStoredText(const sys::DateTime& instant);
// The UTC instant; none for text that is not such a number. A date stored without the local mark is
// read as UTC ticks (kind UTC) or as a local wall time (no kind).
std::optional<sys::DateTime> FromStoredText(std::string_view text);

}  // namespace Plovix::Shell::StarterPackDate

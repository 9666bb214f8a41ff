#pragma once
// Date-time text in the invariant culture's forms: "MM/dd/yyyy HH:mm:ss" (the form ToString writes,
// with optional time, seconds, fraction and AM/PM) and ISO 8601 ("yyyy-MM-dd", then "T" or a blank
// and the time, optionally "Z" or an offset). A time with "Z" or an offset reads as local time, as
// the class library does; otherwise the kind is unspecified.

#include <optional>
#include <string_view>

#include "Base/DateTime.h"

namespace Qalvi::Core::Util::detail {

std::optional<sys::DateTime> ParseInvariantDateTime(std::string_view text);

}  // namespace Qalvi::Core::Util::detail

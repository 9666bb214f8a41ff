#pragma once
// The trimming and letter-case rules of configuration fields and appender names.

#include <string>
#include <string_view>

namespace Qalvi::Core::QLogger {

// ASCII letters lower-cased; the invariant culture's rule for the names configurations use.
std::string LowerCased(std::string_view text);
// Lower-cased and trimmed, as appender names are kept.
std::string SanitizedName(std::string_view name);

}  // namespace Qalvi::Core::QLogger

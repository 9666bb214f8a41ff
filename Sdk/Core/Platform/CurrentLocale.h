#pragma once
// The locale and time zone the program runs under, as the device-information fallbacks report them.

#include <string>

namespace Qalvi::Core::Platform {

// The current culture's name, or "en-US" when it has none. The system always runs under the invariant
// culture, whose name is empty.
std::string CurrentCultureLocaleCode();

// The local time zone's identifier, as the machine names it ("Local" when it does not).
std::string LocalTimeZoneId();

}  // namespace Qalvi::Core::Platform

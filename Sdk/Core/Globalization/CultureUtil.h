#pragma once
// Culture descriptions by name, from a fixed table of our own: the system's number and date text is
// invariant whatever the device says, and these descriptions only tell languages apart.

#include <string_view>

#include "Sdk/Core/Globalization/CultureInfo.h"

namespace Qalvi::Core::Util::CultureUtil {

// The shared description of the culture named `languageCode` ("fr-FR", "fr"; letter case ignored;
// "" is the invariant culture). Throws CultureNotFoundException for a name the table does not hold.
const CultureInfo& GetCultureInfo(std::string_view languageCode);

}  // namespace Qalvi::Core::Util::CultureUtil

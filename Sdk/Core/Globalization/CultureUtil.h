#pragma once
// The culture cache: one shared, read-only description per culture name, built from ICU's locale data
// on first request and kept for the process. Safe to call from any thread.

#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/Globalization/CultureInfo.h"

namespace Qalvi::Core::Util::CultureUtil {

// The shared description of the culture named `languageCode` ("fr-FR", "fr"; letter case ignored;
// "" is the invariant culture). Throws CultureNotFoundException for a name ICU holds no culture for.
const CultureInfo& GetCultureInfo(std::string_view languageCode);

// The names of every culture with a region ("en-US", "zh-Hans-CN"), in the platform's order: by
// Windows locale id, so each language's principal culture comes before its other regions ("en-US"
// before "en-GB"), then those without an id by name.
const std::vector<std::string>& GetSpecificCultureNames();

}  // namespace Qalvi::Core::Util::CultureUtil

#include "Sdk/Core/Platform/CurrentLocale.h"

#include "Engine/Core/MachineFacts.h"

namespace Qalvi::Core::Platform {

// The invariant culture's name is empty, which the fallback replaces.
std::string CurrentCultureLocaleCode() { return "en-US"; }

std::string LocalTimeZoneId() { return stavo::Machine::Facts()->timeZoneId; }

}  // namespace Qalvi::Core::Platform

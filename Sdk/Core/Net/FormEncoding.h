#pragma once
// The form body of a parameter map, as the engine client sends it.

#include "Sdk/Core/Net/WebTypes.h"

namespace Qalvi::Core::Net {

inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

// "name=value" pairs joined by "&" in enumeration order, each part form-escaped.
std::string FormUrlEncode(const StringMap& parameters);

}  // namespace Qalvi::Core::Net

#pragma once
// A date-time in JSON, as the framework's JSON conversions write it: a string in the round-trip form
// ("2025-03-01T00:00:00.0000000Z"), read back as UTC. Found by the conversions through the argument's
// namespace.

#include <nlohmann/json.hpp>

#include "Base/DateTime.h"

namespace sys {

void to_json(nlohmann::ordered_json& json, const DateTime& value);
// Throws sys::FormatException for anything but an ISO 8601 string.
void from_json(const nlohmann::ordered_json& json, DateTime& value);

}  // namespace sys

#include "Source/Framework/Core/Time/Stamp/DateTimeJson.h"

#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Core/Time/Stamp/TDateTimeUtils.h"

namespace sys {

void to_json(nlohmann::ordered_json& json, const DateTime& value) { json = value.ToString("o"); }

void from_json(const nlohmann::ordered_json& json, DateTime& value) {
  const std::optional<DateTime> parsed =
      json.is_string() ? TovelGames::Framework::Core::Time::ParseIsoUtc(json.get_ref<const std::string&>())
                       : std::nullopt;
  if (!parsed) throw FormatException("A date-time must be an ISO 8601 string.");
  value = *parsed;
}

}  // namespace sys

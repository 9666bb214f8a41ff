#pragma once
// The JSON form of a time stamp: {"originalUtcValue":"2024-05-01T12:30:00.0000000Z"}.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Time/TDateTime.h"

namespace TovelGames::Framework::Core::Time {

struct TDateTimeUtils {
  // A stamp filled from its JSON form; none when the text is not that form.
  static std::optional<TDateTime> FromJson(std::string_view json);
  static std::string ToJson(const TDateTime& stamp);
};

// ISO 8601 ("yyyy-MM-ddTHH:mm:ss", optional fraction up to 7 digits, optional "Z" or "±hh:mm") as a
// UTC date-time; an offset is taken off, a time without a zone is read as UTC. None for other text.
std::optional<sys::DateTime> ParseIsoUtc(std::string_view text);

void to_json(nlohmann::ordered_json& json, const TDateTime& stamp);
// sys::FormatException when "originalUtcValue" is missing or not an ISO 8601 time.
void from_json(const nlohmann::ordered_json& json, TDateTime& stamp);

}  // namespace TovelGames::Framework::Core::Time

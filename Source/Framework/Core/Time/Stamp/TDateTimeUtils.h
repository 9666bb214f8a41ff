#pragma once
// Reading time stamps from their JSON form.

#include <optional>
#include <string_view>

#include "Base/DateTime.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"

namespace TovelGames::Framework::Core::Time {

struct TDateTimeUtils {
  // A stamp filled from its JSON form; none when the text is not that form.
  static std::optional<TDateTime> FromJson(std::string_view json);
};

// ISO 8601 ("yyyy-MM-ddTHH:mm:ss", optional fraction up to 7 digits, optional "Z" or "±hh:mm") as a
// UTC date-time; an offset is taken off, a time without a zone is read as UTC. None for other text.
std::optional<sys::DateTime> ParseIsoUtc(std::string_view text);

}  // namespace TovelGames::Framework::Core::Time

#pragma once
// The maps analytics calls carry. Entries keep their insertion order, which reaches the events sent.

#include <optional>
#include <string>

#include "Base/Object.h"
#include "Base/OrderedMap.h"

namespace TovelGames::Framework::Services::Analytics {

// Event parameters: texts to texts; a value may be absent.
using AnalyticsStringMap = sys::OrderedMap<std::string, std::optional<std::string>>;
// Attribution payloads: texts to any value.
using AnalyticsObjectMap = sys::OrderedMap<std::string, sys::Object>;

}  // namespace TovelGames::Framework::Services::Analytics

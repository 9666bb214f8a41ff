#pragma once
// Which events are attribution ("id_mapping") events: they go to the attribution endpoint.

#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Event.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class AttributionEvents {
 public:
  static constexpr std::string_view EventName = "id_mapping";

  // A custom event ("c") whose details hold "ev" = "id_mapping".
  static bool IsAttributionEvent(const Event& anEvent);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

/*
 * Recognizes attribution events by kind and name.
 */
#include "Source/Framework/Services/Analytics/SDK/AttributionEvents.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

bool AttributionEvents::IsAttributionEvent(const Event& anEvent) {
  // Events without details are rejected here, before the lookup dereferences them.
  if (anEvent.e != "c" || !anEvent.d) return false;
  const std::optional<std::string>* name = anEvent.d->Find("ev");
  return name && *name == EventName;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK

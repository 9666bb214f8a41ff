#pragma once
// One stored event as the SQLite buffer passes it between its storage and its worker.

#include <cstdint>
#include <utility>

#include "Source/Framework/Services/Analytics/SDK/Event.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

struct EventRow {
  EventRow(std::int64_t eventId, Event value, std::int64_t datelineUtc, bool inCompleteProgress)
      : EventId(eventId), Value(std::move(value)), DatelineUtc(datelineUtc), InCompleteProgress(inCompleteProgress) {}

  std::int64_t EventId;
  Event Value;
  // Unix seconds when stored.
  std::int64_t DatelineUtc;
  bool InCompleteProgress;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

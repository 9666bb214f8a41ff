#pragma once
// One analytics record of the SDK. The members are named as in the record's JSON form and declared in
// its order: creation time, user id, application id, type name, session, details, payload.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

// Texts to texts in insertion order; a value may be null.
using EventMap = AnalyticsStringMap;

struct Event {
  std::int64_t t = 0;
  std::optional<std::string> u;
  std::optional<std::string> a;
  std::optional<std::string> e;
  std::optional<EventMap> s;
  std::optional<EventMap> d;
  std::optional<EventMap> p;

  // A value copy: the maps of the copy are its own (a null map stays null).
  Event Copy() const { return *this; }
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

#pragma once
// The one text form of an event: the upload body, a line of the legacy buffer files and, encrypted, the
// SQLite buffer's stored value. Seven members in the order t, u, a, e, s, d, p, no white space between
// tokens, map members in insertion order, every map value a string or null.

#include <string>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Event.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class EventJson {
 public:
  // Text that is not UTF-8 is written with U+FFFD for each bad sequence, so the output is always JSON.
  static std::string Serialize(const Event& anEvent);
  // Members by name; unknown members are ignored and missing ones stay empty (0 or null).
  // sys::FormatException for text that is not one JSON object of this form (a member of the wrong
  // kind, a map value that is not a string or null, a time that is not a 64-bit integer).
  static Event Deserialize(std::string_view json);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

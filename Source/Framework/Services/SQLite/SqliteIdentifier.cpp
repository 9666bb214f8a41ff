/*
 * Tests each byte against fixed ASCII ranges, independent of the locale.
 */
#include "Source/Framework/Services/SQLite/SqliteIdentifier.h"

#include <algorithm>

namespace TovelGames::Framework::Services::SQLite {

bool IsSafeIdentifier(std::string_view name) {
  // all_of is true for an empty range, so emptiness needs its own test.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace TovelGames::Framework::Services::SQLite

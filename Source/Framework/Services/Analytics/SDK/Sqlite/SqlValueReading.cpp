/*
 * Unpacks a column value according to the kind it holds; PrepareNextEventsForSending uses both
 * functions on its rows, where a mismatch ends the reading.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/SqlValueReading.h"

#include <utility>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteError.h"

namespace TovelGames::Framework::Services::Analytics::SDK::SqlValueReading {

std::int64_t IntegerOf(const Data::SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  // NULL and a stored 0 look the same to the caller.
  if (std::holds_alternative<std::monostate>(value)) return 0;
  throw Data::SqliteError::Mismatch("The column holds no integer: " + Data::ToText(value));
}

std::string TextOf(Data::SqlValue value) {
  if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
  // Blob bytes become characters one for one, zero bytes included.
  if (const auto* blob = std::get_if<Data::SqlBlob>(&value)) return std::string(blob->begin(), blob->end());
  if (std::holds_alternative<std::monostate>(value)) return {};
  throw Data::SqliteError::Mismatch("The column holds no text: " + Data::ToText(value));
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::SqlValueReading

#pragma once
// Column values as the buffer's tables hold them.

#include <cstdint>
#include <string>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlValue.h"

namespace TovelGames::Framework::Services::Analytics::SDK::SqlValueReading {

// An integer column; 0 for NULL; Data::SqliteError for another kind.
std::int64_t IntegerOf(const Data::SqlValue& value);
// A text or blob column as text; empty for NULL; Data::SqliteError for another kind. The value is
// taken, so that a column read for the purpose gives up its text instead of copying it.
std::string TextOf(Data::SqlValue value);

}  // namespace TovelGames::Framework::Services::Analytics::SDK::SqlValueReading

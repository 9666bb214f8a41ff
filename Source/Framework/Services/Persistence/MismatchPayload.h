#pragma once
// The report of a shadow store that disagrees on a key, before the store adds its own facts.

#include <string>
#include <string_view>

#include "Source/Framework/Services/Persistence/DataStorePayload.h"
#include "Source/Framework/Services/Persistence/PersistedValue.h"

namespace TovelGames::Framework::Services::Persistence {

// "adapter", "storage_key", "actual_data" (the returned value's text, "NULL" for a none text) and
// "actual_data_type" (its kind's full name, such as "System.Int32"), all texts.
DataStorePayload BuildMismatchPayload(const std::string& adapterName, std::string_view key,
                                      const PersistedValue& actualValue);

}  // namespace TovelGames::Framework::Services::Persistence

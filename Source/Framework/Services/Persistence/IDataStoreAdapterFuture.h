#pragma once

#include <string>
#include <string_view>

#include "Source/Framework/Services/Persistence/DataStorePayload.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapter.h"

namespace TovelGames::Framework::Services::Persistence {

// A store being introduced beside the live one: written like every adapter, but its reads are only
// compared with the value the service returns, never trusted.
class IDataStoreAdapterFuture : public virtual IDataStoreAdapter {
 public:
  // Reported as "adapter" in a mismatch report.
  virtual std::string Name() const = 0;
  // Adds the store's own facts about the key to a mismatch report.
  virtual void FillPayloadForKey(std::string_view key, DataStorePayload& payload) = 0;
};

}  // namespace TovelGames::Framework::Services::Persistence

#pragma once

#include "Source/Framework/Services/Persistence/IDataStoreAdapter.h"

namespace TovelGames::Framework::Services::Persistence {

// A store that can take over another adapter's data.
class IDataStoreAdapterMigration {
 public:
  virtual ~IDataStoreAdapterMigration() = default;
  virtual void MigrateFrom(IDataStoreAdapter& dataStoreAdapter, bool force) = 0;
};

}  // namespace TovelGames::Framework::Services::Persistence

#pragma once
// The SQLite key-value store as a shadow store: compared with every read of the persistence service,
// it adds what it last wrote and read under a key to a mismatch report.

#include <string>
#include <string_view>

#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapter.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapterFuture.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {

class SqlitePrefsAdapterFuture final : public SqlitePrefsAdapter, public IDataStoreAdapterFuture {
 public:
  SqlitePrefsAdapterFuture() : SqlitePrefsAdapter("") {}

  std::string Name() const override { return "Sqlite"; }
  void FillPayloadForKey(std::string_view key, DataStorePayload& payload) override;
};

}  // namespace TovelGames::Framework::Services::Persistence::Adapters

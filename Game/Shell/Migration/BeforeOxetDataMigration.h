#pragma once
// Copies the earlier version's saved values, once, into the persistence service under their own keys
// with their types restored. Its signed, encrypted line file ("/persist", signed by "/persign" in the
// persistent-data folder) and the backup copy it kept in the engine's preferences are read; values of
// an even older version ("bestScore", "saved.game") stop it. A completed run sets
// "beforeOxetDataMigrated". Construct it after the persistence service has started; main thread.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Base/OrderedMap.h"

#include "Game/Shell/Migration/LegacySaveSecrets.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {

class BeforeOxetDataMigration {
 public:
  using ValueMap = sys::OrderedMap<std::string, std::string>;
  static constexpr const char* MigratedFlag = "beforeOxetDataMigrated";

  // Runs the whole migration. A value that does not parse as its key's type is logged (its key, never
  // the value) and left out; the others are copied and the flag is set, so a bad value cannot stop
  // every start.
  BeforeOxetDataMigration(
      std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> persistence,
      LegacySaveSecrets secrets);

  void checkAndRecoverFromBackup();
  void MigrateData();
  // Removes the backup copy from the engine's preferences.
  void clearBackup();

 private:
  // The signed file's values; none when the file is missing, damaged or not signed by it.
  std::optional<ValueMap> ReadSignedFile() const;

  std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> persistence_;
  LegacySaveSecrets secrets_;
  ValueMap values_;
  std::mutex valuesLock_;
};

}  // namespace Plovix::Shell

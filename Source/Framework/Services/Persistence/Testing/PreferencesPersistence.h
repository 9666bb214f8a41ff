#pragma once
// The persistence service as the application builds it, for tests: one preferences adapter in native
// mode over the running engine's preferences; and that preferences file as the device has it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/FileContents.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"

namespace TovelGames::Framework::Services::Persistence::Testing {

inline std::shared_ptr<PersistencyService> NewPreferencesPersistence() {
  return std::make_shared<PersistencyService>(
      std::vector<std::shared_ptr<IDataStoreAdapter>>{std::make_shared<Adapters::ValstashAdapter>(false)});
}

// The preferences file of an engine rooted at `engineRoot`: only flushed values are there.
inline std::string PreferencesOnDisk(const std::filesystem::path& engineRoot) {
  return stavo::testing::ReadFile(engineRoot / "persistent" / "stavo_prefs.json");
}

}  // namespace TovelGames::Framework::Services::Persistence::Testing

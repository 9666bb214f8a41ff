/*
 * Gives engine tests a folder of their own, a repeatable configuration whose data paths lie in it,
 * and a filter for journals.
 */
#include "Engine/tests/HostTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace stavo::testing {

TemporaryFolder::TemporaryFolder() {
  // The process id separates test programs that run side by side, and the counter separates
  // folders within one program.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("stavo-engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A process id can be reused, so leftovers of an earlier run are cleared first.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Passing an error code keeps remove_all from throwing file system errors out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EngineConfig TestConfig(const std::filesystem::path& root) {
  EngineConfig config;
  DataPaths paths{root / "persistent", root / "temporary", root / "data"};
  std::filesystem::create_directories(paths.persistentDataPath);
  std::filesystem::create_directories(paths.temporaryCachePath);
  std::filesystem::create_directories(paths.dataPath);
  config.dataPaths = paths;
  config.systemLanguage = SystemLanguage::English;
  config.randomSeed = 1;
  // Hooks run only in tests that add their own.
  config.loadHooks.clear();
  return config;
}

// Matches anywhere in an entry and keeps the order: "Update" also selects "a.LateUpdate", while
// ".Update" does not.
Journal EngineTest::Only(const Journal& journal, const std::string& part) {
  Journal selected;
  for (const auto& entry : journal) {
    if (entry.find(part) != std::string::npos) selected.push_back(entry);
  }
  return selected;
}

}  // namespace stavo::testing

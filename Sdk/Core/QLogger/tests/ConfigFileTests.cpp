/*
 * Loads configurations from real files in a temporary folder and checks the parsed lines, the
 * error values and the report made to a storage profiler. The profiler is found by name in the
 * process-wide type registry, so a fake registered there receives the calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Base/TypeRegistry.h"
#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {
namespace {

// Stands in for the storage profiler while it lives.
class FakeStorageProfiler {
 public:
  explicit FakeStorageProfiler(bool enabled) {
    auto& registry = sys::TypeRegistry::Process();
    const std::string name(QLoggerReflectionHelper::kStorageProfiler);
    registry.RegisterStaticOperation<bool()>(name, "get_IsEnabled", [enabled] { return enabled; });
    // The callback captures this, so the fake must stay where it is until its destructor removes
    // the registration.
    registry.RegisterStaticOperation<void(const std::string&, std::uint64_t)>(
        name, "RegisterStorageInputTransfer", [this](const std::string& path, std::uint64_t bytes) {
          transfers.push_back(path + "=" + std::to_string(bytes));
        });
  }
  ~FakeStorageProfiler() { sys::TypeRegistry::Process().Unregister(QLoggerReflectionHelper::kStorageProfiler); }

  std::vector<std::string> transfers;
};

class ConfigFile : public QLoggerTest {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& content) {
    const auto path = folder_.Path() / name;
    // Binary mode keeps "\r\n" and "\r" as given. The temporary stream closes at the end of the
    // statement, so the content is on disk before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  stavo::testing::TemporaryFolder folder_;
};

TEST_F(ConfigFile, LoadsTheLinesOfAFileWithAnyLineEnding) {
  const auto path =
      Write("qlogger.cfg", "/enable/warn/.*/console\r\n/disable/error/Net/console\r/enable/trace/Db/console\n");
  const LoadConfigResult result = Config::LoadFromFile(path);
  ASSERT_TRUE(result.IsSuccessful);
  EXPECT_EQ(result.Config->LogConfigs().size(), 3u);
  // The second line disables Error and everything below it for names containing "Net", which
  // undoes the first line there.
  EXPECT_EQ(result.Config->GetAppenders("Net", LogLevel::Error), 0u);
  EXPECT_EQ(result.Config->GetAppenders("Db", LogLevel::Trace), 1u);
}

TEST_F(ConfigFile, ReportsFailuresAsValues) {
  EXPECT_EQ(Config::LoadFromFile(folder_.Path() / "missing.cfg").Error, QLoggerLoadError::NotFound);
  EXPECT_EQ(Config::LoadFromFile(folder_.Path()).Error, QLoggerLoadError::Unknown) << "a folder is no file";
  EXPECT_EQ(Config::LoadFromFile(Write("bad.cfg", "/enable/loud/.*/console\n")).Error, QLoggerLoadError::InvalidFormat);
  // An empty file is no failure; it gives a configuration without lines.
  EXPECT_EQ(Config::LoadFromFile(Write("bad.cfg", "")).Config->LogConfigs().size(), 0u);
}

TEST_F(ConfigFile, TellsAnEnabledStorageProfilerWhatWasRead) {
  const auto path = Write("qlogger.cfg", "/enable/warn/.*/console\n");
  {
    // Lives in its own block so that its registration is removed before the enabled fake registers
    // under the same name.
    FakeStorageProfiler disabled(false);
    Config::LoadFromFile(path);
    EXPECT_TRUE(disabled.transfers.empty());
  }
  FakeStorageProfiler enabled(true);
  ASSERT_TRUE(Config::LoadFromFile(path).IsSuccessful);
  // The line has 23 characters and one line break, so 24 bytes are reported, once.
  EXPECT_EQ(enabled.transfers, (std::vector<std::string>{path.string() + "=24"}));
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing

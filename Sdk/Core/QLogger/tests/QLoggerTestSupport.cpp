#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

#include <unistd.h>

#include <atomic>

#include "Base/TypeRegistry.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"
#include "Sdk/Core/QLogger/Stavo/StavoConsoleAppender.h"

namespace Qalvi::Core::QLogger::testing {

void RecordingAppender::WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                                     const std::exception_ptr& exception, std::string_view stackText,
                                     sys::DateTime time) {
  std::lock_guard lock(mutex_);
  records_.push_back({level, std::string(name), std::string(message), exception, std::string(stackText), time});
}

std::vector<Record> RecordingAppender::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<std::string> RecordingAppender::Messages() const {
  std::vector<std::string> messages;
  for (const auto& record : Records()) messages.push_back(record.message);
  return messages;
}

std::shared_ptr<Config> ConfigOf(std::initializer_list<std::string> lines) {
  const std::vector<std::string> all(lines);
  LoadConfigResult result = Config::Load(all);
  EXPECT_TRUE(result.IsSuccessful);
  return result.Config;
}

void Install(const std::shared_ptr<Config>& config, const std::vector<NamedAppender>& appenders) {
  // Current first, so that no change below finds the configuration missing and installs the default.
  Config::SetCurrent(config);
  Config::ClearAppenders();
  for (const auto& [name, appender] : appenders) Config::RegisterAppender(name, appender);
  Config::SetPlayerId(std::nullopt);
}

WithoutEngineConsoleAppender::WithoutEngineConsoleAppender() {
  sys::TypeRegistry::Process().Unregister(QLoggerReflectionHelper::kStavoConsoleAppender);
}

WithoutEngineConsoleAppender::~WithoutEngineConsoleAppender() {
  StavoConsoleAppender::Register(sys::TypeRegistry::Process());
}

QLoggerTest::QLoggerTest() { Install(ConfigOf({"/enable/trace/.*/console"}), {{"console", recorder_}}); }

QLoggerTest::~QLoggerTest() { Install(ConfigOf({}), {}); }

TemporaryFolder::TemporaryFolder() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("qlogger-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {

stavo::EngineConfig EngineConfigIn(const std::filesystem::path& root) {
  stavo::EngineConfig config;
  stavo::DataPaths paths{root / "persistent", root / "temporary", root / "data"};
  for (const auto& folder : {paths.persistentDataPath, paths.temporaryCachePath, paths.dataPath}) {
    std::filesystem::create_directories(folder);
  }
  config.dataPaths = paths;
  config.systemLanguage = stavo::SystemLanguage::English;
  config.randomSeed = 1;
  config.loadHooks.clear();
  return config;
}

}  // namespace

StavoLoggingTest::StavoLoggingTest() : host_(std::make_unique<stavo::HeadlessHost>(EngineConfigIn(folder_.Path()))) {
  Config::SetCurrent(ConfigOf({"/enable/trace/.*/console"}));
  Config::ClearAppenders();
  Config::RegisterDefaultAppender();
  Config::SetPlayerId(std::nullopt);
}

StavoLoggingTest::~StavoLoggingTest() {
  Install(ConfigOf({}), {});
  host_.reset();
}

}  // namespace Qalvi::Core::QLogger::testing

#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

#include "Base/TypeRegistry.h"
#include "Engine/Testing/TestEngineConfig.h"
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

StavoLoggingTest::StavoLoggingTest()
    : host_(std::make_unique<stavo::HeadlessHost>(stavo::testing::TestConfig(folder_.Path()))) {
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

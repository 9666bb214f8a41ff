#pragma once
// Shared by the logger tests: an appender that keeps what it gets, installing a configuration with an
// exact set of appenders, hiding the engine console appender, and a headless engine in a fresh folder.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Sdk/Core/QLogger/Appender.h"
#include "Sdk/Core/QLogger/Config.h"

namespace Qalvi::Core::QLogger::testing {

struct Record {
  LogLevel level;
  std::string name;
  std::string message;
  std::exception_ptr exception;
  std::string stackText;
  sys::DateTime time;
};

class RecordingAppender : public AppenderBase {
 public:
  using AppenderBase::WriteMessage;
  void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                    const std::exception_ptr& exception, std::string_view stackText, sys::DateTime time) override;
  std::vector<Record> Records() const;
  std::vector<std::string> Messages() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Record> records_;
};

// The configuration of these lines; fails the test when they do not load.
std::shared_ptr<Config> ConfigOf(std::initializer_list<std::string> lines);

using NamedAppender = std::pair<std::string, std::shared_ptr<IAppender>>;
// Makes `config` current with exactly these appenders, at indices in the order given, and no player id.
void Install(const std::shared_ptr<Config>& config, const std::vector<NamedAppender>& appenders);

// While it lives, the program looks as if it had no engine console appender.
class WithoutEngineConsoleAppender {
 public:
  WithoutEngineConsoleAppender();
  ~WithoutEngineConsoleAppender();
  WithoutEngineConsoleAppender(const WithoutEngineConsoleAppender&) = delete;
  WithoutEngineConsoleAppender& operator=(const WithoutEngineConsoleAppender&) = delete;
};

// Logger tests without the engine: everything of every category goes to `recorder` as "console".
class QLoggerTest : public ::testing::Test {
 protected:
  QLoggerTest();
  ~QLoggerTest() override;

  WithoutEngineConsoleAppender withoutEngine_;
  std::shared_ptr<RecordingAppender> recorder_ = std::make_shared<RecordingAppender>();
};

// A headless engine in a fresh folder, its console captured, the default engine console appender made in
// it and every level of every category routed to it.
class StavoLoggingTest : public ::testing::Test {
 protected:
  StavoLoggingTest();
  ~StavoLoggingTest() override;

  stavo::HeadlessHost& Host() { return *host_; }
  // The text of every console line, in order.
  std::vector<std::string> ConsoleTexts() const { return console_.Texts(); }
  std::vector<stavo::ConsoleLine> ConsoleLines() const { return console_.Lines(); }

  stavo::testing::TemporaryFolder folder_;
  std::unique_ptr<stavo::HeadlessHost> host_;
  stavo::ConsoleCapture console_;
};

}  // namespace Qalvi::Core::QLogger::testing

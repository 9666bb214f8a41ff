#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/HideFlags.h"
#include "Sdk/Core/QLogger/ConsoleAppender.h"
#include "Sdk/Core/QLogger/Logger.h"
#include "Sdk/Core/QLogger/Stavo/StavoConsoleAppender.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {
namespace {

const std::string kPrefix = "2024-01-02 05:04:05.1234567+02:00 [Qalvi.Core.Net.NetStatusCommon] WARN: ";

class StavoConsole : public StavoLoggingTest {
 protected:
  StavoConsole() {
    Host().SetWallClock(sys::DateTime(2024, 1, 2, 3, 4, 5, 0, sys::DateTimeKind::Utc) + sys::TimeSpan(1'234'567),
                        sys::TimeSpan(2 * sys::TimeSpan::TicksPerHour));
  }

  std::shared_ptr<StavoConsoleAppender> Appender() const {
    return std::dynamic_pointer_cast<StavoConsoleAppender>(Config::GetAppender(0));
  }

  Logger logger_{"Qalvi.Core.Net.NetStatusCommon"};
};

TEST_F(StavoConsole, IsTheDefaultAppenderWithItsHiddenPersistentDispatcher) {
  const auto appender = Appender();
  ASSERT_NE(appender, nullptr);
  const auto& object = appender->ScriptObject();
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Name(), "Stavo QLogger Dispatcher");
  EXPECT_EQ(object->GetHideFlags(), stavo::HideFlags::HideAndDontSave);
  EXPECT_TRUE(object->IsPersistent());
  EXPECT_FALSE(Host().GetEngine().Find("Stavo QLogger Dispatcher")) << "hidden from look-ups";
  EXPECT_EQ(appender->Script()->UpdatePriority(), StavoConsoleAppender::kDispatcherUpdatePriority);
}

TEST_F(StavoConsole, AMainThreadRecordIsWrittenAtOnce) {
  const std::string message(100, 'm');
  logger_.Warn(message);
  const auto lines = ConsoleLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Warning);
  EXPECT_EQ(lines[0].text, kPrefix + message);
}

TEST_F(StavoConsole, AWorkerThreadRecordIsWrittenAtTheNextFrame) {
  const std::string message(100, 'w');
  std::thread([&] { logger_.Warn(message); }).join();
  EXPECT_TRUE(ConsoleLines().empty());

  Host().Step();
  const auto lines = ConsoleLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Warning);
  EXPECT_EQ(lines[0].text, kPrefix + message);
  EXPECT_EQ(lines[0].thread, std::this_thread::get_id()) << "written by the main thread";

  Host().Step();
  EXPECT_EQ(ConsoleLines().size(), 1u);
}

TEST_F(StavoConsole, RecordsQueuedByManyThreadsAreAllWrittenInTheirOrderPerThread) {
  constexpr int kThreads = 4;
  constexpr int kRecords = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRecords; ++i) logger_.Info("{0}:{1}", t, i);
    });
  }
  for (auto& thread : threads) thread.join();
  Host().Step();
  const auto texts = ConsoleTexts();
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kThreads * kRecords));
  std::vector<int> next(kThreads, 0);
  for (const auto& text : texts) {
    const std::string body = text.substr(text.rfind(' ') + 1);
    const int t = std::stoi(body.substr(0, body.find(':')));
    EXPECT_EQ(std::stoi(body.substr(body.find(':') + 1)), next[static_cast<std::size_t>(t)]++);
  }
}

TEST_F(StavoConsole, ALongSingleLineIsWrittenInPiecesOfNineHundred) {
  const std::string message(2000 - kPrefix.size(), 'x');
  logger_.Warn(message);
  const auto texts = ConsoleTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], (kPrefix + message).substr(0, 900));
  EXPECT_EQ(texts[1].size(), 900u);
  EXPECT_EQ(texts[2].size(), 200u);
}

TEST_F(StavoConsole, PiecesCountUtf16UnitsAndNeverSplitACharacter) {
  std::string message;
  for (int i = 0; i < 500; ++i) message += "\xF0\x9F\x98\x80";  // two UTF-16 units each
  logger_.Warn(message);
  const auto texts = ConsoleTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_LE(sys::Utf16Length(texts[0]), 900u);
  EXPECT_TRUE(sys::IsValidUtf8(texts[0]));
  EXPECT_TRUE(sys::IsValidUtf8(texts[1]));
  EXPECT_EQ(texts[0] + texts[1], kPrefix + message);
}

TEST_F(StavoConsole, ALongMessageOfManyLinesKeepsTwoLinesAMarkerAndTheLast) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 6; ++i) lines.push_back("line" + std::to_string(i) + std::string(200, '.'));
  const std::string message =
      lines[0] + "\r\n" + lines[1] + "\r" + lines[2] + "\n" + lines[3] + "\n" + lines[4] + "\n" + lines[5];
  const auto exception = std::make_exception_ptr(sys::InvalidOperationException("failed"));
  logger_.Warn(exception, message);

  const auto written = ConsoleLines();
  ASSERT_EQ(written.size(), 5u);
  EXPECT_EQ(written[0].text, kPrefix + lines[0]);
  EXPECT_EQ(written[1].text, kPrefix + lines[1]);
  EXPECT_EQ(written[2].text, "... (SLICED MULTI LINE LOG MESSAGE) ...");
  EXPECT_EQ(written[3].text, kPrefix + lines[5] + " - with exception System.InvalidOperationException:");
  EXPECT_EQ(written[4].type, stavo::LogType::Exception);
  EXPECT_EQ(written[4].text, "System.InvalidOperationException: failed");
}

TEST_F(StavoConsole, ALongMessageOfThreeLinesWritesEachLine) {
  const std::vector<std::string> lines(3, std::string(400, 'l'));
  logger_.Warn(lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  EXPECT_EQ(ConsoleTexts(), (std::vector<std::string>(3, kPrefix + lines[0])));
}

TEST_F(StavoConsole, AShortRecordWithAnExceptionEndsWithItsTypeAndIsFollowedByIt) {
  logger_.Error(std::make_exception_ptr(sys::ArgumentException("bad")), "failed");
  const auto lines = ConsoleLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Error);
  EXPECT_TRUE(lines[0].text.ends_with("ERROR: failed - with exception System.ArgumentException:"));
  EXPECT_EQ(lines[1].type, stavo::LogType::Exception);
}

TEST_F(StavoConsole, PicksTheEngineOutputByLevel) {
  const std::vector<std::pair<LogLevel, stavo::LogType>> cases = {{LogLevel::Trace, stavo::LogType::Log},
                                                                  {LogLevel::Debug, stavo::LogType::Log},
                                                                  {LogLevel::Info, stavo::LogType::Log},
                                                                  {LogLevel::Warn, stavo::LogType::Warning},
                                                                  {LogLevel::Error, stavo::LogType::Error}};
  for (const auto& [level, type] : cases) {
    logger_.Log(level, "by level", {});
    const auto lines = ConsoleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().type, type) << LevelIndicator(level);
  }
}

TEST_F(StavoConsole, RecordsAreDroppedOnceTheDispatcherIsGone) {
  std::thread([&] { logger_.Warn("queued before"); }).join();
  Host().GetEngine().DestroyImmediate(Appender()->ScriptObject());
  logger_.Warn("main thread after");
  std::thread([&] { logger_.Warn("worker after"); }).join();
  Host().RunFrames(2);
  EXPECT_TRUE(ConsoleLines().empty());
}

TEST_F(StavoConsole, ProcessLoggedMessagesWritesTheQueueOnlyOnTheMainThread) {
  std::thread([&] { logger_.Warn("queued"); }).join();
  std::thread([] { Logger::ProcessLoggedMessages(); }).join();
  EXPECT_TRUE(ConsoleLines().empty());
  Logger::ProcessLoggedMessages();
  EXPECT_EQ(ConsoleLines().size(), 1u);
}

TEST_F(StavoConsole, OutsidePlayModeTheDispatcherIsNotMarkedPersistent) {
  stavo::Application::SetIsPlaying(false);
  Config::RegisterDefaultAppender();
  stavo::Application::SetIsPlaying(true);
  const auto& object = Appender()->ScriptObject();
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->IsPersistent());
  EXPECT_EQ(object->GetHideFlags(), stavo::HideFlags::HideAndDontSave);
}

TEST_F(StavoConsole, RegisteringAConsoleAppenderSwapsInTheEngineOneWithAWarning) {
  Config::RegisterAppender("console", std::make_shared<ConsoleAppender>());
  EXPECT_NE(Appender(), nullptr);
  const auto texts = ConsoleTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("[Qalvi.Core.QLogger.Config] WARN: NO LONGER SUPPORTED: RegisterAppender() called with "
                          "ConsoleAppender inside of Stavo."),
            std::string::npos);
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing

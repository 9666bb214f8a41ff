/*
 * Checks the table of registered appenders: its size limit, the handling of names, the indices and
 * the change event. Appender masks are built from these indices, bit i standing for index i, so a
 * shift or a replacement matters to loggers as well. Each test starts with an empty table and a
 * change counter at zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/ConsoleAppender.h"
#include "Sdk/Core/QLogger/Logger.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {
namespace {

class AppenderRegistry : public QLoggerTest {
 protected:
  AppenderRegistry() {
    Install(ConfigOf({"/enable/trace/.*/console"}), {});
    // Subscribed after Install, so that the changes made by the setup itself are not counted.
    subscription_ = Config::OnConfigChanged().Subscribe([this] { ++changes_; });
  }
  // The callback captures this, so it has to be gone before the fixture's members are.
  ~AppenderRegistry() override { Config::OnConfigChanged().Unsubscribe(subscription_); }

  static std::shared_ptr<IAppender> NewAppender() { return std::make_shared<RecordingAppender>(); }

  int changes_ = 0;
  sys::SubscriptionId subscription_ = 0;
};

TEST_F(AppenderRegistry, HoldsAtMostThirtyOneAppenders) {
  for (int i = 0; i < Config::MaxAppenders; ++i) {
    ASSERT_TRUE(Config::RegisterAppender("appender" + std::to_string(i), NewAppender()));
  }
  // Each new name raises one change; the two refused calls below come after this check.
  EXPECT_EQ(changes_, Config::MaxAppenders);
  EXPECT_FALSE(Config::RegisterAppender("one too many", NewAppender()));
  EXPECT_FALSE(Config::RegisterAppender("appender0", NewAppender())) << "a full registry refuses replacements too";
  // Index 30 is the last of the 31 places and is still filled after the refusals.
  EXPECT_NE(Config::GetAppender(30), nullptr);
}

TEST_F(AppenderRegistry, RefusesNoneAndBlankNames) {
  EXPECT_FALSE(Config::RegisterAppender("console", nullptr));
  EXPECT_FALSE(Config::RegisterAppender("  ", NewAppender()));
  // Neither refused call took a place: a null appender fails even under a good name, and "  " is
  // empty once trimmed.
  EXPECT_EQ(Config::GetAppender(0), nullptr);
  EXPECT_EQ(changes_, 0);
}

TEST_F(AppenderRegistry, ReplacingAnAppenderKeepsItsIndexAndRaisesNothing) {
  Config::RegisterAppender("console", NewAppender());
  Config::RegisterAppender("file", NewAppender());
  const auto replacement = NewAppender();
  // The two registrations above raised changes of their own, so counting starts afresh here.
  changes_ = 0;

  // "Console " is trimmed and lower-cased to "console", which already holds index 0, so the
  // appender there is exchanged.
  EXPECT_TRUE(Config::RegisterAppender("Console ", replacement));
  EXPECT_EQ(Config::GetAppender(0), replacement);
  EXPECT_EQ(changes_, 0);
}

TEST_F(AppenderRegistry, UnregisteringMovesLaterAppendersDown) {
  const auto first = NewAppender();
  const auto second = NewAppender();
  const auto third = NewAppender();
  Config::RegisterAppender("first", first);
  Config::RegisterAppender("second", second);
  Config::RegisterAppender("third", third);
  changes_ = 0;

  // Names are sanitised on removal as well, so " FIRST" finds "first". The others move from 1 and
  // 2 to 0 and 1, and index 2 becomes empty.
  EXPECT_TRUE(Config::UnRegisterAppender(" FIRST"));
  EXPECT_EQ(Config::GetAppender(0), second);
  EXPECT_EQ(Config::GetAppender(1), third);
  EXPECT_EQ(Config::GetAppender(2), nullptr);
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(Config::UnRegisterAppender("first"));
}

TEST_F(AppenderRegistry, GetAppenderAnswersNoneOutsideTheTable) {
  Config::RegisterAppender("console", NewAppender());
  // One appender fills index 0 only, so 1 is the first empty place, 30 the last possible one and
  // 31 past the end.
  for (int index : {-1, 1, 30, 31}) EXPECT_EQ(Config::GetAppender(index), nullptr) << index;
}

TEST_F(AppenderRegistry, LoggersFollowTheShiftedIndices) {
  const auto kept = std::make_shared<RecordingAppender>();
  Install(ConfigOf({"/enable/trace/.*/kept"}), {{"dropped", NewAppender()}, {"kept", kept}});
  Logger logger("Tests.Shift");
  // "kept" moves from index 1 to 0, so its bit goes from 2 to 1. A logger that held on to the old
  // mask would no longer reach it.
  Config::UnRegisterAppender("dropped");
  logger.Info("after the shift");
  EXPECT_EQ(kept->Messages(), (std::vector<std::string>{"after the shift"}));
}

TEST_F(AppenderRegistry, CompileAppendersListsEveryRegisteredOne) {
  Config::RegisterAppender("a", NewAppender());
  Config::RegisterAppender("b", NewAppender());
  std::vector<std::shared_ptr<IAppender>> all;
  Config::CompileAppenders(all);
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(AppenderRegistry, TheFirstReadWithoutTheEngineAppenderRegistersAConsoleAppender) {
  // Takes index 0, so the default "console" appender lands at index 1 and its bit is 1 << 1 = 2,
  // the mask expected below.
  Config::RegisterAppender("placeholder", NewAppender());
  Config::SetCurrent(nullptr);  // loggers that follow the change may make the first read themselves

  const auto current = Config::Current();
  ASSERT_NE(current, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ConsoleAppender>(Config::GetAppender(1)), nullptr);
  EXPECT_EQ(current->GetAppenders("Any", LogLevel::Info), 2u) << "Info and above to \"console\"";
  EXPECT_EQ(current->GetAppenders("Any", LogLevel::Debug), 0u);
}

TEST_F(AppenderRegistry, SettingAConfigurationWithNoAppenderRegistersTheDefaultOne) {
  Config::ClearAppenders();
  Config::SetCurrent(ConfigOf({"/enable/warn/.*/console"}));
  EXPECT_NE(std::dynamic_pointer_cast<ConsoleAppender>(Config::GetAppender(0)), nullptr);
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing

/*
 * Follows a log call from the logger to its appenders: the level check, formatting, exception
 * handling, the guard against logging while logging, and delivery. Most tests read the result from
 * the fixture's recording appender, and some install an appender of their own that throws, logs or
 * asks for the call stack. Loggers also have to follow configuration changes for as long as they
 * live.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/QLogger/Logger.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {

// Kept out of the unnamed namespace, because the facade uses the type's full name as the category.
struct FacadeTag {};

namespace {

// Counts how often its text is asked for.
struct Counted {
  // A pointer, so that copies of the argument made on the way count into the same number.
  int* conversions;
  std::string ToString() const {
    ++*conversions;
    return "counted";
  }
};

struct Throwing {
  std::string ToString() const { throw std::runtime_error("no text"); }
};

using LoggerCall = QLoggerTest;

TEST_F(LoggerCall, FormatsItsArgumentsOnlyWhenTheLevelIsEnabled) {
  Install(ConfigOf({"/enable/info/.*/console"}), {{"console", recorder_}});
  Logger logger("Tests.Formatting");
  int conversions = 0;
  int lazyCalls = 0;
  const auto lazy = [&] {
    ++lazyCalls;
    return std::string("lazy");
  };

  // Debug lies below the enabled Info, so neither the object's text nor the lambda's result is
  // asked for.
  logger.Debug("Value {0} {1}", Counted{&conversions}, lazy);
  EXPECT_EQ(conversions, 0);
  EXPECT_EQ(lazyCalls, 0);
  EXPECT_TRUE(recorder_->Records().empty());

  logger.Info("Value {0}", 5);
  logger.Info("Value {0} {1}", Counted{&conversions}, lazy);
  EXPECT_EQ(recorder_->Messages(), (std::vector<std::string>{"Value 5", "Value counted lazy"}));
  // Still one conversion and one call: each argument is turned into text once for the one record
  // written.
  EXPECT_EQ(conversions, 1);
  EXPECT_EQ(lazyCalls, 1);
}

TEST_F(LoggerCall, FormatsBracesAndPlaceholdersOnlyWithArguments) {
  Logger logger("Tests.Braces");
  std::vector<sys::Object> one{7};
  std::vector<sys::Object> again{7};

  // Without arguments the text is not treated as a format, so the doubled braces stay.
  logger.Info("a {{b}}");
  logger.InfoParams("a {{b}}", one);
  // There is one argument but {1} asks for a second; the format fails and the message is written
  // as it stands.
  logger.InfoParams("{0} and {1}", again);
  // Width 4 pads "ab" on the left, -4 pads it on the right, and the format X has no effect on a
  // string.
  logger.Info("[{0,4}|{0,-4}|{0:X}]", "ab");

  EXPECT_EQ(recorder_->Messages(), (std::vector<std::string>{"a {{b}}", "a {b}", "{0} and {1}", "[  ab|ab  |ab]"}));
  EXPECT_EQ(one[0].ToString(), "7");
  // The number 7 passed in has been replaced by the string "7" in the caller's vector.
  EXPECT_TRUE(one[0].Is<std::string>()) << "the caller's array holds the argument texts afterwards";
}

TEST_F(LoggerCall, WritesNothingForAnEmptyMessage) {
  Logger logger("Tests.Empty");
  logger.Info("", 1, 2);
  // Even an exception does not make an empty message worth a record.
  logger.Info(std::make_exception_ptr(sys::Exception("e")), "");
  EXPECT_TRUE(recorder_->Records().empty());
}

TEST_F(LoggerCall, AnExceptionArgumentIsFormattedWhenReferencedAndAdoptedOtherwise) {
  Logger logger("Tests.Exceptions");
  const auto e1 = std::make_exception_ptr(sys::InvalidOperationException("first"));
  const auto e2 = std::make_exception_ptr(sys::ArgumentException("second"));

  // {0} uses up the exception as text, so the record carries no exception.
  logger.Error("Failed: {0}", e2);
  // No placeholder refers to it, so it becomes the record's exception.
  logger.Error("Failed", e2);
  // The record's exception is already e1, so the text of e2 is added to the message instead of
  // being lost.
  logger.Error(e1, "Failed", e2);

  const auto records = recorder_->Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].message.rfind("Failed: System.ArgumentException: second", 0), 0u);
  EXPECT_EQ(records[0].exception, nullptr);

  EXPECT_EQ(records[1].message, "Failed");
  EXPECT_EQ(records[1].exception, e2);

  EXPECT_EQ(records[2].exception, e1);
  EXPECT_EQ(records[2].message,
            "Failed\nDetected exception in incorrectly formatted log:\n" + PrintUtil::ExceptionText(e2) + "\n");
}

// Unlike a lazy argument, a failing ToString does not end the call: its place is filled and the
// record is written.
TEST_F(LoggerCall, ArgumentsWhoseTextThrowsArePrintedAsSuch) {
  Logger logger("Tests.Throwing");
  logger.Warn("[{0}]", Throwing{});
  EXPECT_EQ(recorder_->Messages(), (std::vector<std::string>{"[(exceptionThrown)]"}));
}

TEST_F(LoggerCall, AThrowingLazyArgumentEndsTheCallAndReachesTheCaller) {
  Logger logger("Tests.LazyThrows");
  const auto failing = []() -> std::string { throw std::runtime_error("lazy failed"); };
  EXPECT_THROW(logger.Info("{0}", failing), std::runtime_error);
  EXPECT_TRUE(recorder_->Records().empty());
  logger.Info("after");
  // If the guard stayed set after the throw, this call would count as logging while logging and be
  // dropped.
  EXPECT_EQ(recorder_->Messages(), (std::vector<std::string>{"after"})) << "the guard was cleared";
}

// Logs through another logger while it writes.
class LoggingAppender : public RecordingAppender {
 public:
  using RecordingAppender::WriteMessage;
  void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                    const std::exception_ptr& exception, std::string_view stackText, sys::DateTime time) override {
    // Made while the outer call is still writing on this thread. If it were not dropped, the
    // record would be routed back to this appender, which would log again.
    inner.Error("inner record");
    RecordingAppender::WriteMessage(level, name, message, exception, stackText, time);
  }
  // Built before the appender is installed, so it reaches the test's configuration only by
  // following changes.
  Logger inner{"Tests.Inner"};
};

TEST_F(LoggerCall, ALogCallMadeWhileLoggingOnTheSameThreadIsDropped) {
  auto appender = std::make_shared<LoggingAppender>();
  Install(ConfigOf({"/enable/trace/.*/console"}), {{"console", appender}});
  Logger logger("Tests.Outer");
  logger.Warn("outer record");
  EXPECT_EQ(appender->Messages(), (std::vector<std::string>{"outer record"}));
}

class ThrowingAppender : public IAppender {
 public:
  // Only the four-argument form is overridden, so a record arriving with a stack and a time has to
  // end up here through the interface.
  void WriteMessage(LogLevel, std::string_view, std::string_view, const std::exception_ptr&) override {
    throw std::runtime_error("appender failed");
  }
};

TEST_F(LoggerCall, AFailingAppenderDoesNotKeepTheRecordFromTheOthers) {
  // Both names stand on one line, so the record goes to the failing appender as well as to the
  // recorder.
  Install(ConfigOf({"/enable/trace/.*/failing,console"}),
          {{"failing", std::make_shared<ThrowingAppender>()}, {"console", recorder_}});
  Logger logger("Tests.Failing");
  logger.Info("still written");
  EXPECT_EQ(recorder_->Messages(), (std::vector<std::string>{"still written"}));
}

TEST_F(LoggerCall, ACategoryNoLineMatchesIsDisabledAtEveryLevel) {
  // The pattern is anchored and its dot escaped, so "Tests.Unmatched" is not found.
  Install(ConfigOf({"/enable/trace/^Qalvi\\./console"}), {{"console", recorder_}});
  Logger logger("Tests.Unmatched");
  for (LogLevel level : kAllLevels) EXPECT_FALSE(logger.IsEnabled(level));
  // A value outside the five levels is answered with false.
  EXPECT_FALSE(logger.IsEnabled(static_cast<LogLevel>(9)));
  logger.Error("nothing");
  EXPECT_TRUE(recorder_->Records().empty());
}

TEST_F(LoggerCall, FollowsConfigurationChangesUntilDestroyed) {
  auto logger = std::make_unique<Logger>("Tests.Changes");
  EXPECT_TRUE(logger->IsEnabled(LogLevel::Debug));
  Config::SetCurrent(ConfigOf({"/enable/warn/.*/console"}));
  EXPECT_FALSE(logger->IsEnabled(LogLevel::Debug));
  EXPECT_TRUE(logger->IsEnabled(LogLevel::Warn));

  // Other loggers may be subscribed as well, so the count is compared with its value just before
  // the logger goes.
  const auto subscribers = Config::OnConfigChanged().Count();
  logger.reset();
  EXPECT_EQ(Config::OnConfigChanged().Count(), subscribers - 1);
}

class StackTraceAppender : public RecordingAppender {
 public:
  bool UsesStackTrace() const override { return true; }
  // Asks for the stack at Error only, so both answers can be tested with one appender.
  bool UsesStackTraceForLevel(LogLevel level) const override { return level == LogLevel::Error; }
};

TEST_F(LoggerCall, TakesTheCallStackOnlyForLevelsWhoseAppendersAskForIt) {
  auto appender = std::make_shared<StackTraceAppender>();
  Install(ConfigOf({"/enable/trace/.*/console"}), {{"console", appender}});
  Logger logger("Tests.Stack");
  EXPECT_TRUE(logger.ShouldGenerateStackTrace(LogLevel::Error));
  EXPECT_FALSE(logger.ShouldGenerateStackTrace(LogLevel::Warn));

  logger.Warn("no stack");
  logger.Error("with stack");
  const auto records = appender->Records();
  ASSERT_EQ(records.size(), 2u);
  // Warn reaches the same appender, but the stack is not taken for it.
  EXPECT_TRUE(records[0].stackText.empty());
  EXPECT_FALSE(records[1].stackText.empty());
}

TEST_F(LoggerCall, TheFacadeLogsUnderTheWrappedTypesFullName) {
  Log<FacadeTag>::Warn("through the facade {0}", 1);
  Log<FacadeTag>::Error(std::make_exception_ptr(sys::Exception("x")), "with exception");
  std::vector<sys::Object> args{2};
  // Takes the level as a value and the arguments as a vector, and writes under the same category.
  Log<FacadeTag>::LogLevel(LogLevel::Info, "direct {0}", args);

  const auto records = recorder_->Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, "Qalvi.Core.QLogger.testing.FacadeTag");
  EXPECT_EQ(records[0].message, "through the facade 1");
  EXPECT_NE(records[1].exception, nullptr);
  EXPECT_EQ(records[2].message, "direct 2");
  // Both calls give the same object, so the type has one logger.
  EXPECT_EQ(&Log<FacadeTag>::Instance(), &Log<FacadeTag>::Instance());
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing

/*
 * Sends records through a logger and compares the text that comes out, down to the last character.
 * A logger first filters a record by level, then hands it to its appender, which formats and
 * writes it. The fixture gives each of its tests a fresh logger tree, a fixed time and a capture
 * of the engine console, so whole lines can be predicted. Several tests replace the appender to
 * see other format options, standard output, or the raw record before formatting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Logging/AppenderArray.h"
#include "Source/Framework/Core/Logging/ConsoleAppender.h"
#include "Source/Framework/Core/Logging/DefaultFormatter.h"
#include "Source/Framework/Core/Logging/LoggerTree.h"
#include "Source/Framework/Core/Logging/StavoAppender.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Logging {
namespace {

using stavo::ConsoleLine;
using stavo::LogType;

// Type and text both matter: the expected outputs contain System.InvalidOperationException as well
// as boom.
std::exception_ptr MakeException() {
  return std::make_exception_ptr(sys::InvalidOperationException("boom"));
}

class LoggerOutput : public ::testing::Test {
 protected:
  Logger& Create(std::string_view path) { return tree_.Create(path); }
  std::vector<ConsoleLine> Lines() const { return console_.Lines(); }

  // Supplies the time field of the expected lines, 2024-05-01 13:45:10. Members are built in this
  // order, so the time is fixed before a logger exists.
  Testing::FixedClock clock_{sys::DateTime(2024, 5, 1, 13, 45, 10)};
  LoggerTree tree_;
  stavo::ConsoleCapture console_;
};

TEST_F(LoggerOutput, WarningLineHasTheFixedForm) {
  // Neither level nor appender is set, so this pins the defaults: Warn passes, and the fields are
  // prefix, one-letter level, time, full path and message.
  Create("A.B.C").Warn("hello");

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, LogType::Warning);
  EXPECT_EQ(lines[0].text, "[TV] [W] [2024-05-01 13:45:10] [A.B.C] hello");
}

TEST_F(LoggerOutput, EachLevelGoesToItsConsoleOutput) {
  struct Case {
    LogLevel level;
    LogType type;
    const char* field;
  };
  const Case cases[] = {
      {LogLevel::Fatal, LogType::Error, "F"}, {LogLevel::Error, LogType::Error, "E"},
      {LogLevel::Warn, LogType::Warning, "W"}, {LogLevel::Info, LogType::Log, "I"},
      {LogLevel::Debug, LogType::Log, "D"},   {LogLevel::Trace, LogType::Log, "T"},
      {LogLevel::Custom, LogType::Log, "C"},
  };
  Logger& logger = Create("L");
  // The default level would drop Info and Debug, and their cases would then find no line.
  logger.SetLevel(LogLevel::All);
  for (const Case& c : cases) {
    // The capture accumulates lines, so it is emptied to let each case expect exactly one.
    console_.Clear();
    logger.Log(c.level, "x");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << LogLevelName(c.level);
    EXPECT_EQ(lines[0].type, c.type) << LogLevelName(c.level);
    EXPECT_EQ(lines[0].text, std::string("[TV] [") + c.field + "] [2024-05-01 13:45:10] [L] x");
  }
}

TEST_F(LoggerOutput, RecordsAboveTheLevelAndOffOrAllAreDropped) {
  Logger& logger = Create("L");
  // The logger still has its default level Warn, which both of these records fall short of.
  logger.Info("dropped");
  logger.Debug("dropped");
  logger.SetLevel(LogLevel::All);
  // Off and All are thresholds, not levels a record can have. Even a logger open to everything
  // drops records that carry them.
  logger.Log(LogLevel::Off, "dropped");
  logger.Log(LogLevel::All, "dropped");
  EXPECT_TRUE(Lines().empty());
}

// Counts every copy or move, i.e. every time a log call boxes it.
struct BoxCounter {
  static inline int boxed = 0;
  BoxCounter() = default;
  BoxCounter(const BoxCounter&) { ++boxed; }
  BoxCounter(BoxCounter&&) noexcept { ++boxed; }
  std::string ToString() const { return "counted"; }
};

TEST_F(LoggerOutput, DroppedRecordBoxesNoArgument) {
  Logger& logger = Create("L");
  BoxCounter argument;
  BoxCounter::boxed = 0;
  // The level check has to come before the argument is stored. A copy made ahead of it would
  // already count here, although the record is dropped.
  logger.Debug("{0}", argument);
  EXPECT_EQ(BoxCounter::boxed, 0);
  logger.Warn("{0}", argument);
  // One copy is the whole cost of a written record; another copy or move on the way to the
  // formatter would give 2.
  EXPECT_EQ(BoxCounter::boxed, 1);
  EXPECT_EQ(Lines().back().text, "[TV] [W] [2024-05-01 13:45:10] [L] counted");
}

TEST_F(LoggerOutput, MessageIsFormattedOnlyWithArguments) {
  struct Case {
    std::function<void(const Logger&)> log;
    const char* message;
  };
  // Without arguments the text is not treated as a format, so its braces survive. With arguments,
  // null becomes empty text and true becomes True.
  const Case cases[] = {
      {[](const Logger& l) { l.Warn("a {0} b", 5); }, "a 5 b"},
      {[](const Logger& l) { l.Warn("{braces} stay {0}"); }, "{braces} stay {0}"},
      {[](const Logger& l) { l.Warn("v={0}", nullptr); }, "v="},
      {[](const Logger& l) { l.Warn("{0} and {1}", "x", true); }, "x and True"},
      // A malformed format never makes the log call fail: the text is written as it stands.
      {[](const Logger& l) { l.Warn("only {1}", "x"); }, "only {1}"},
      {[](const Logger& l) { l.Warn("open {0", "x"); }, "open {0"},
  };
  Logger& logger = Create("L");
  for (const Case& c : cases) {
    console_.Clear();
    c.log(logger);
    ASSERT_EQ(Lines().size(), 1u) << c.message;
    EXPECT_EQ(Lines()[0].text, std::string("[TV] [W] [2024-05-01 13:45:10] [L] ") + c.message);
  }
}

TEST_F(LoggerOutput, TrailingExceptionGoesToItsOwnErrorLineWithDefaultOptions) {
  const std::exception_ptr exception = MakeException();
  // The exception is passed last and has no placeholder. The logger takes it out of the arguments,
  // so {0} is still x.
  Create("L").Error("failed {0}", "x", exception);

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].type, LogType::Error);
  EXPECT_EQ(lines[0].text, "[TV] [E] [2024-05-01 13:45:10] [L] failed x");
  EXPECT_EQ(lines[1].type, LogType::Error);
  // The trace is read from the same exception pointer, so the expectation holds whatever the trace
  // contains.
  EXPECT_EQ(lines[1].text, "Exception caught but exposed via Logger: 'boom' Trace: '" +
                               sys::ExceptionStackTrace(exception) + "'");
}

TEST_F(LoggerOutput, WithoutPrintExceptionDetailsTheLineEndsWithTheException) {
  Logger& logger = Create("L");
  // None turns off the short level name and the separate exception line together: E becomes ERROR,
  // and the exception follows the message as type and text in parentheses.
  logger.SetAppender(std::make_shared<StavoAppender>(std::make_shared<DefaultFormatter>(FormatOptions::None)));
  logger.Error("failed {0}", "x", MakeException());

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text,
            "[TV] [ERROR] [2024-05-01 13:45:10] [L] failed x (System.InvalidOperationException:boom)");
}

TEST_F(LoggerOutput, OptionsHideFields) {
  struct Case {
    FormatOptions options;
    std::string timeFormat;
    const char* line;
  };
  // A hidden field disappears with its brackets. An empty time format has the same effect as
  // HideTime, and {0:HH:mm} shortens 13:45:10 to 13:45. UseColor leaves no mark in the text
  // expected here.
  const Case cases[] = {
      {FormatOptions::ShortLogLevel | FormatOptions::HideTime, std::string(DefaultFormatter::DefaultTimeFormat),
       "[TV] [W] [A.B] m"},
      {FormatOptions::HideLogLevel | FormatOptions::HideCategoryNames,
       std::string(DefaultFormatter::DefaultTimeFormat), "[TV] [2024-05-01 13:45:10] m"},
      {FormatOptions::None, "", "[TV] [WARN] [A.B] m"},
      {FormatOptions::UseColor, "{0:HH:mm}", "[TV] [WARN] [13:45] [A.B] m"},
  };
  Logger& logger = Create("A.B");
  for (const Case& c : cases) {
    console_.Clear();
    // Options and time format are given to the formatter when it is built, so each case installs a
    // new appender.
    logger.SetAppender(std::make_shared<StavoAppender>(std::make_shared<DefaultFormatter>(c.options, c.timeFormat)));
    logger.Warn("m");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, c.line);
  }
}

// Notes each record as name, message, argument count and whether an exception came with it, for
// example "p:one:1:exception". The journal belongs to the test and must be alive for every write.
class RecordingAppender : public IAppender {
 public:
  explicit RecordingAppender(std::vector<std::string>& journal, std::string name, bool fails = false)
      : journal_(journal), name_(std::move(name)), fails_(fails) {}
  std::shared_ptr<IFormatter> Formatter() const override { return nullptr; }
  void Write(const LogData& data) override {
    journal_.push_back(name_ + ":" + data.message.ToString() + ":" + std::to_string(data.args.size()) + ":" +
                       (data.exception ? "exception" : "none"));
    // Thrown after the entry is noted, so a failing appender still shows in the journal that it
    // was reached.
    if (fails_) throw std::runtime_error("appender failed");
  }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
  bool fails_;
};

TEST_F(LoggerOutput, ChildInheritsTheAppenderUntilItSetsItsOwn) {
  std::vector<std::string> journal;
  Logger& parent = Create("P");
  Logger& child = Create("P.C");
  parent.SetAppender(std::make_shared<RecordingAppender>(journal, "p"));
  // The child has no appender yet, so the record goes to the parent's. Only the 1 is counted as an
  // argument, because the exception travels separately.
  child.Warn("one", 1, MakeException());
  child.SetAppender(std::make_shared<RecordingAppender>(journal, "c"));
  child.Warn("two");
  // Null does not silence the child: it removes its own appender, and the parent's is used again.
  child.SetAppender(nullptr);
  child.Warn("three");
  EXPECT_EQ(journal, (std::vector<std::string>{"p:one:1:exception", "c:two:0:none", "p:three:0:none"}));
}

TEST_F(LoggerOutput, AppenderArrayWritesInOrderAndStopsAtAFailure) {
  std::vector<std::string> journal;
  Logger& logger = Create("L");
  logger.SetAppender(std::make_shared<AppenderArray>(std::vector<std::shared_ptr<IAppender>>{
      std::make_shared<RecordingAppender>(journal, "1"), std::make_shared<RecordingAppender>(journal, "2", true),
      std::make_shared<RecordingAppender>(journal, "3")}));
  // The second appender's exception leaves both the array and the log call, so the third appender
  // is not reached and no "3:" entry appears.
  EXPECT_THROW(logger.Warn("m"), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"1:m:0:none", "2:m:0:none"}));
}

TEST_F(LoggerOutput, AdhocForwardsToItsLogger) {
  Logger& logger = Create("A.B.C");
  // Level, category and appender remain those of the logger, so Info is dropped below and the line
  // carries A.B.C.
  const Logger::Adhoc adhoc = logger.AdhocOnly();
  EXPECT_EQ(&adhoc.Parent(), &logger);
  adhoc.Warn("hello {0}", "you");
  adhoc.Info("dropped");
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].text, "[TV] [W] [2024-05-01 13:45:10] [A.B.C] hello you");
}

TEST_F(LoggerOutput, ConsoleAppenderWritesLineAndExceptionToStandardOutput) {
  Logger& logger = Create("L");
  logger.SetAppender(std::make_shared<ConsoleAppender>());
  const std::exception_ptr exception = MakeException();
  ::testing::internal::CaptureStdout();
  logger.Error("failed", exception);
  const std::string output = ::testing::internal::GetCapturedStdout();

  const std::string trace = sys::ExceptionStackTrace(exception);
  // With an empty trace the output ends after the exception line, without a blank line behind it.
  EXPECT_EQ(output, "[TV] [E] [2024-05-01 13:45:10] [L] failed\nSystem.InvalidOperationException: boom\n" +
                        (trace.empty() ? std::string() : trace + "\n"));
  // The console appender took the place of the default one, so nothing reaches the engine's
  // console.
  EXPECT_TRUE(Lines().empty());
}

TEST(LogData, DumpWritesEveryField) {
  // A dump shows the record as stored: the placeholder in the message is not filled in, the
  // arguments are joined with commas, the date has month first, and a null exception gives empty
  // text.
  const LogData data{LogLevel::Warn, sys::Object("m {0}"), {sys::Object(1), sys::Object("two")},
                     sys::DateTime(2024, 5, 1, 13, 45, 10), "C", "A.C", nullptr};
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(data.Dump());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "LogData(Level=Warn, Message=m {0}, Args=1, two, Time=05/01/2024 13:45:10, Category=C, "
            "FullCategoryName=A.C, Exception=)\n");
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Logging

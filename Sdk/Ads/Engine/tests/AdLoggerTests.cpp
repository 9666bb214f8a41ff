/*
 * Checks which lines the logger writes at each session level, how they look and which console
 * output they go to. Plain lines carry the implementation name in brackets, while call lines,
 * written at trace level, list class, method and arguments as JSON. Level and name are static
 * state shared by all callers, so the fixture restores them after each test and captures the
 * console meanwhile. The last test writes from several threads while that state changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {
namespace {

using Level = AdLogger::LogLevel;
using Implementation = InitializationConfiguration::Implementation;

// Read before any test changes them.
const Level levelAtStart = AdLogger::AdLogLevel();
const std::string implementationAtStart = AdLogger::Implementation();

// The member initializers save the level and name before the test body runs, and the destructor
// puts them back even when an assertion ended the test early.
class AdLoggerTests : public ::testing::Test {
 protected:
  ~AdLoggerTests() override {
    AdLogger::SetAdLogLevel(savedLevel_);
    AdLogger::SetImplementation(savedImplementation_);
  }

  stavo::ConsoleCapture console_;

 private:
  Level savedLevel_ = AdLogger::AdLogLevel();
  std::string savedImplementation_ = AdLogger::Implementation();
};

// Counts how often its text form is asked for.
struct CountingArgument {
  // Shared, so that copies made on the way through the logger count into the same number, and a
  // const ToString can still raise it.
  std::shared_ptr<int> textForms = std::make_shared<int>(0);
  std::string ToString() const {
    ++*textForms;
    return "counted";
  }
};

TEST_F(AdLoggerTests, BeforeTheFirstStartLinesCarryAnEmptyNameAndTraceLinesDrop) {
  EXPECT_EQ(levelAtStart, Level::Info);
  EXPECT_EQ(implementationAtStart, "");

  // Sets the starting values again, so the lines below are judged by them whatever ran earlier in
  // the process.
  AdLogger::SetAdLogLevel(levelAtStart);
  AdLogger::SetImplementation(implementationAtStart);
  AdLogger::Info("ready");
  AdLogger::Trace("hidden");
  AdLogger::Trace("Class", "Method");

  // The brackets are written even around an empty name; both trace calls are dropped at Info.
  EXPECT_EQ(console_.Texts(), std::vector<std::string>{"[] ready"});
}

TEST_F(AdLoggerTests, TheSessionLevelLetsThroughTheLinesAtOrBelowIt) {
  struct Case {
    Level level;
    std::vector<std::string> written;
  };
  // Each level adds its own line to those of the level before. Trace adds two, since plain trace
  // lines and call lines share that level.
  const std::vector<Case> cases = {
      {Level::None, {}},
      {Level::Error, {"[Native] e"}},
      {Level::Warning, {"[Native] e", "[Native] w"}},
      {Level::Info, {"[Native] e", "[Native] w", "[Native] i"}},
      {Level::Trace, {"[Native] e", "[Native] w", "[Native] i", "[Native] t", "implementation=Native class=C method=M params=[]"}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(static_cast<int>(testCase.level));
    // The capture is shared by all rows, so the lines of the previous one must go first.
    console_.Clear();
    AdLogger::SetSessionVariables(testCase.level, Implementation::Native);

    AdLogger::Error("e");
    AdLogger::Warning("w");
    AdLogger::Info("i");
    AdLogger::Trace("t");
    AdLogger::Trace("C", "M");

    EXPECT_EQ(console_.Texts(), testCase.written);
  }
}

TEST_F(AdLoggerTests, EachPlainLineGoesToTheConsoleOutputOfItsSeverity) {
  AdLogger::SetSessionVariables(Level::Trace, Implementation::StavoQade);

  AdLogger::Error("e");
  AdLogger::Warning("w");
  AdLogger::Info("i");
  AdLogger::Trace("t");

  std::vector<stavo::LogType> types;
  for (const stavo::ConsoleLine& line : console_.Lines()) types.push_back(line.type);
  // Trace has no console type of its own and goes out as Log, like Info.
  EXPECT_EQ(types, (std::vector{stavo::LogType::Error, stavo::LogType::Warning, stavo::LogType::Log, stavo::LogType::Log}));
  EXPECT_EQ(console_.Texts().front(), "[StavoQade] e");
}

TEST_F(AdLoggerTests, CallLinesWriteTheirArgumentsAsJsonWithoutPrefix) {
  AdLogger::SetSessionVariables(Level::Trace, Implementation::Native);
  auto map = std::make_shared<Core::Util::LooseMap>();
  map->Set("k", sys::Object(std::int64_t{5}));
  // The second element is an empty Object, which is expected to come out as null.
  auto list = std::make_shared<Core::Util::LooseList>(Core::Util::LooseList{sys::Object(true), sys::Object()});

  AdLogger::Trace("Runner", "Start");
  AdLogger::Trace("Runner", "Start", 1, 2);
  // Quotes in a text are escaped, an empty Object becomes null, maps and lists are nested as JSON,
  // and an object with a ToString is written as a quoted text.
  AdLogger::Trace("Runner", "Start", "a \"b\"", sys::Object(), 1.5, map, list, CountingArgument{});
  const std::optional<std::string> absent;
  // An absent optional is written as null, and the vector stays one argument, giving [null,["u"]]
  // and not [null,"u"].
  AdLogger::Trace("Runner", "Start", absent, std::vector<std::string>{"u"});

  EXPECT_EQ(console_.Texts(), (std::vector<std::string>{
                                  "implementation=Native class=Runner method=Start params=[]",
                                  "implementation=Native class=Runner method=Start params=[1,2]",
                                  R"(implementation=Native class=Runner method=Start params=["a \"b\"",null,1.5,{"k":5},[true,null],"counted"])",
                                  R"(implementation=Native class=Runner method=Start params=[null,["u"]])",
                              }));
}

TEST_F(AdLoggerTests, ArgumentsOfASuppressedCallLineAreNeverTurnedIntoText) {
  const CountingArgument argument;
  // Trace is the one level missing here, so none of the four calls may ask for the text.
  for (const Level level : {Level::None, Level::Error, Level::Warning, Level::Info}) {
    AdLogger::SetAdLogLevel(level);
    AdLogger::Trace("C", "M", argument);
  }
  EXPECT_EQ(*argument.textForms, 0);

  AdLogger::SetAdLogLevel(Level::Trace);
  AdLogger::Trace("C", "M", argument);
  // Exactly one text form for one written line, which also proves that the counter works and the 0
  // above means something.
  EXPECT_EQ(*argument.textForms, 1);
}

// None is a setting for the session and not a level for lines: it is refused even when the session
// lets everything else through.
TEST_F(AdLoggerTests, ShouldLogForLevelNeverLetsNoneThrough) {
  AdLogger::SetAdLogLevel(Level::Trace);
  EXPECT_FALSE(AdLogger::ShouldLogForLevel(Level::None));
  EXPECT_TRUE(AdLogger::ShouldLogForLevel(Level::Trace));
  AdLogger::SetAdLogLevel(Level::None);
  EXPECT_FALSE(AdLogger::ShouldLogForLevel(Level::Error));
}

TEST_F(AdLoggerTests, LinesMayBeWrittenFromAnyThreadWhileTheSessionChanges) {
  // A session before the first line, so that every line names an implementation.
  AdLogger::SetSessionVariables(Level::Trace, Implementation::Native);
  std::vector<std::thread> writers;
  // Four threads write 200 rounds each while this thread switches the session 200 times.
  for (int thread = 0; thread < 4; ++thread) {
    writers.emplace_back([] {
      for (int line = 0; line < 200; ++line) {
        AdLogger::Warning("w");
        AdLogger::Trace("C", "M", line);
      }
    });
  }
  for (int change = 0; change < 200; ++change) {
    // Warnings pass at both levels used here, while call lines come and go with Trace, so the
    // number of lines is not fixed and isn't checked.
    AdLogger::SetSessionVariables(change % 2 == 0 ? Level::Trace : Level::Warning,
                                  change % 2 == 0 ? Implementation::Native : Implementation::StavoQade);
  }
  // All writers must be finished before the captured lines are read.
  for (std::thread& writer : writers) writer.join();

  for (const std::string& text : console_.Texts()) {
    // Each line must be whole and carry one of the two names; a torn line or an empty name would
    // match none of these.
    EXPECT_TRUE(text == "[Native] w" || text == "[StavoQade] w" || text.starts_with("implementation=")) << text;
  }
}

}  // namespace
}  // namespace Qalvi::QADE

/*
 * Checks how configuration lines are parsed and how they decide which appenders a category gets at
 * each level. A line holds an action, a level, a pattern, appender names and, optionally, player
 * ids, split by whatever separator the line starts with. An enabling line covers its level and
 * those above, a disabling line its level and those below, and later lines win over earlier ones.
 * The answer is a bit mask over appender indices, so the fixture registers "console" and "file" in
 * a fixed order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {
namespace {

constexpr std::uint32_t kConsole = 1;  // index 0
constexpr std::uint32_t kFile = 2;     // index 1

struct RoutingCase {
  std::string description;
  std::vector<std::string> lines;
  std::string category;
  std::array<std::uint32_t, 5> masks;  // Trace, Debug, Info, Warn, Error
};

class ConfigLines : public QLoggerTest {
 protected:
  // The order gives "console" index 0 and "file" index 1, which the mask constants rely on.
  ConfigLines() { Install(ConfigOf({}), {{"console", recorder_}, {"file", std::make_shared<RecordingAppender>()}}); }

  static std::array<std::uint32_t, 5> MasksOf(const std::vector<std::string>& lines, const std::string& category) {
    const LoadConfigResult loaded = Config::Load(lines);
    // An ASSERT cannot be used in a function that returns a value, so a failed load is recorded
    // here and the null check below ends with all masks zero.
    EXPECT_TRUE(loaded.IsSuccessful);
    std::array<std::uint32_t, 5> masks{};
    if (!loaded.Config) return masks;
    for (LogLevel level : kAllLevels) {
      // The level's numeric value is the array index, so the levels must run from Trace = 0 to
      // Error = 4, the order of the masks in RoutingCase.
      masks[static_cast<std::size_t>(level)] = loaded.Config->GetAppenders(category, level);
    }
    return masks;
  }
};

TEST_F(ConfigLines, RouteByLevelPatternAndAppender) {
  const std::vector<RoutingCase> cases = {
      {"warn and error lines",
       {"/enable/warn/.*/console", "/enable/error/.*/console"},
       "Any.Category",
       {0, 0, 0, kConsole, kConsole}},
      {"a later disabling line wins below its level",
       {"/enable/trace/.*/console", "/disable/debug/Net/console"},
       "Qalvi.Core.Net.NetStatus",
       {0, 0, kConsole, kConsole, kConsole}},
      {"the disabling line's pattern does not find other categories",
       {"/enable/trace/.*/console", "/disable/debug/Net/console"},
       "Qalvi.Core.Platform",
       {kConsole, kConsole, kConsole, kConsole, kConsole}},
      {"the pattern is searched, not anchored",
       {"/enable/info/Platform/console"},
       "Qalvi.Core.Platform.DeviceInfo",
       {0, 0, kConsole, kConsole, kConsole}},
      {"another separator lets the pattern hold slashes",
       {"|disable|info|Qalvi\\.Core\\.Platform|console", "|enable|error|a/b|file"},
       "x.a/b",
       {0, 0, 0, 0, kFile}},
      {"two appenders, names trimmed and lower-cased",
       {"/enable/warn/.*/ Console , FILE"},
       "A",
       {0, 0, 0, kConsole | kFile, kConsole | kFile}},
      {"an unregistered appender name sets no bit", {"/enable/trace/.*/database"}, "A", {0, 0, 0, 0, 0}},
      {"level names in any case and numbers",
       {"/ENABLE/ Error /.*/console", "/enable/1/.*/file"},
       "A",
       {0, kFile, kFile, kFile, kConsole | kFile}},
      {"any action but enable disables",
       {"/enable/trace/.*/console", "/off/info/.*/console"},
       "A",
       {0, 0, 0, kConsole, kConsole}},
      {"a line with three fields is skipped",
       {"/enable/info/.*", "/enable/error/.*/console"},
       "A",
       {0, 0, 0, 0, kConsole}},
      {"blank and one-character lines are skipped", {"", "/", "/enable/error/.*/console"}, "A", {0, 0, 0, 0, kConsole}},
      {"a separator of several bytes",
       {"\xC2\xA7"
        "enable\xC2\xA7"
        "warn\xC2\xA7.*\xC2\xA7"
        "console"},
       "A",
       {0, 0, 0, kConsole, kConsole}},
      {"\".*\" finds a name with a line break", {"/enable/error/.*/console"}, "A\nB", {0, 0, 0, 0, kConsole}},
      {"the inert pattern matches nothing", {"/enable/trace/[^\\s\\S]/console"}, "A", {0, 0, 0, 0, 0}},
      {"a line for listed players never applies without a player id",
       {"/enable/trace/.*/console/p1,p2"},
       "A",
       {0, 0, 0, 0, 0}},
      {"a trailing separator asks for the empty player id", {"/enable/warn/.*/console/"}, "A", {0, 0, 0, 0, 0}},
  };
  // The description is printed on failure, since the loop alone would not show which case broke.
  for (const auto& c : cases) EXPECT_EQ(MasksOf(c.lines, c.category), c.masks) << c.description;
}

TEST_F(ConfigLines, AnEmptyCategoryGetsNoAppender) {
  // The pattern ".*" would match an empty text too, so the empty category is turned away by a rule
  // of its own.
  EXPECT_EQ(ConfigOf({"/enable/trace/.*/console"})->GetAppenders("", LogLevel::Error), 0u);
}

TEST_F(ConfigLines, PlayerLinesApplyOnlyToTheirPlayers) {
  // The ids are trimmed, so " p1 " means "p1". The second line ends in a separator and therefore
  // applies to the player whose id is the empty string.
  const auto config = ConfigOf({"/enable/trace/.*/console/ p1 ,p2", "/enable/trace/.*/file/"});
  const std::vector<std::pair<std::optional<std::string>, std::uint32_t>> cases = {
      {std::nullopt, 0}, {"p1", kConsole}, {"p2", kConsole}, {"P1", 0}, {"p3", 0}, {"", kFile}};
  for (const auto& [player, mask] : cases) {
    // The same configuration object is asked each time, so the player id has to be looked at after
    // loading, not while parsing.
    Config::SetPlayerId(player);
    EXPECT_EQ(config->GetAppenders("A", LogLevel::Info), mask) << player.value_or("(none)");
  }
}

TEST_F(ConfigLines, ALoadFailsWholeForABadLevelOrPattern) {
  // An unknown level name, a pattern with an unclosed bracket and an empty level. Each follows a
  // good line, which must not survive on its own.
  for (const std::string bad : {"/enable/verbose/.*/console", "/enable/warn/(/console", "/enable//.*/console"}) {
    const LoadConfigResult result = Config::Load(std::vector<std::string>{"/enable/error/.*/console", bad});
    EXPECT_FALSE(result.IsSuccessful) << bad;
    EXPECT_EQ(result.Error, QLoggerLoadError::InvalidFormat) << bad;
    EXPECT_EQ(result.Config, nullptr) << bad;
  }
  // No lines at all is a successful load with an empty configuration.
  const LoadConfigResult none = Config::Load({});
  ASSERT_TRUE(none.IsSuccessful);
  EXPECT_EQ(none.Error, QLoggerLoadError::None);
  EXPECT_TRUE(none.Config->LogConfigs().empty());
  EXPECT_EQ(sys::Object(QLoggerLoadError::InvalidFormat).ToString(), "InvalidFormat");
}

TEST_F(ConfigLines, LinesCanBeAddedAndRemovedByIdentity) {
  const auto config = ConfigOf({"/enable/trace/.*/console"});
  // Disables "console" at Error and below, which is every level, so adding it after the enabling
  // line silences the category.
  const auto line = std::make_shared<Config::LogConfig>(false, LogLevel::Error, ".*", std::set<std::string>{"console"},
                                                        std::set<std::string>{});
  int changes = 0;
  const auto subscription = Config::OnConfigChanged().Subscribe([&] { ++changes; });

  EXPECT_TRUE(config->AddLogConfig(line));
  // The same pointer is refused a second time, and so is null.
  EXPECT_FALSE(config->AddLogConfig(line));
  EXPECT_FALSE(config->AddLogConfig(nullptr));
  EXPECT_EQ(config->GetAppenders("A", LogLevel::Warn), 0u);
  EXPECT_TRUE(config->RemoveLogConfig(line));
  EXPECT_FALSE(config->RemoveLogConfig(line));
  // With the line gone the enabling one decides again, so Warn gets its bit back.
  EXPECT_EQ(config->GetAppenders("A", LogLevel::Warn), kConsole);
  // One change for the successful add and one for the successful removal; the three refused calls
  // raise nothing.
  EXPECT_EQ(changes, 2);
  Config::OnConfigChanged().Unsubscribe(subscription);
}

TEST_F(ConfigLines, AppenderNamesReadBackSanitised) {
  const Config::LogConfig line(true, LogLevel::Info, ".*", {" Console", "FILE "}, {});
  EXPECT_EQ(line.Appenders(), (std::set<std::string>{"console", "file"}));
}

TEST_F(ConfigLines, ABadPatternInSafeModeBecomesTheInertLineAndIsReported) {
  stavo::ConsoleCapture console;
  // The last argument turns on safe mode: the bad pattern is reported to the console and the line
  // becomes one that disables at Trace, names no appender and matches nothing.
  const Config::LogConfig line(true, LogLevel::Info, "(", {"console"}, {}, true);
  EXPECT_FALSE(line.Enable());
  EXPECT_EQ(line.Level(), LogLevel::Trace);
  EXPECT_TRUE(line.Appenders().empty());
  EXPECT_FALSE(line.Pattern().Matches("anything"));

  const auto lines = console.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Error);
  // rfind with position 0 tests for a prefix. Only the start and the end of the text are compared,
  // since the reason between them comes from the pattern library.
  EXPECT_EQ(lines[0].text.rfind("Error while creating LogConfig instance: Invalid pattern '(': ", 0), 0u);
  EXPECT_TRUE(lines[0].text.ends_with(" Default empty log config was created."));

  // Without safe mode the same pattern makes the constructor throw.
  EXPECT_THROW(Config::LogConfig(true, LogLevel::Info, "(", {}, {}), sys::ArgumentException);
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing

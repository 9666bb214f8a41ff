#pragma once
// Where QLogger records go. A configuration is an ordered list of lines; each enables or disables named
// appenders for the categories its pattern finds, from its level up (enabling) or down (disabling),
// optionally only for listed players; the last line that applies decides. The process holds one current
// configuration, one registry of at most 31 named appenders (appender i owns bit i of every logger's
// masks) and one player id, all behind one re-entrant lock. Loggers recompute their masks whenever
// OnConfigChanged is raised.
//
// Line format: the first character is the separator, then action, level, pattern, appenders and,
// optionally, player ids: "/enable/warn/.*/console", "|disable|info|Qalvi\.Core\.Platform|console".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Event.h"
#include "Base/TextForm.h"
#include "Sdk/Core/QLogger/Appender.h"
#include "Sdk/Core/QLogger/CategoryPattern.h"
#include "Sdk/Core/QLogger/LogLevel.h"

namespace Qalvi::Core::QLogger {

enum class QLoggerLoadError : std::int32_t { None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3 };

class Config;

struct LoadConfigResult {
  bool IsSuccessful = false;
  QLoggerLoadError Error = QLoggerLoadError::Unknown;
  std::shared_ptr<QLogger::Config> Config;  // none unless successful
};

class Config {
 public:
  // One configuration line.
  class LogConfig {
   public:
    // Throws sys::ArgumentException for a pattern that is not a valid regular expression, unless
    // `safeMode`: then the line becomes the inert default line and the failure goes to the engine console.
    LogConfig(bool enable, LogLevel level, std::string_view pattern, const std::set<std::string>& appenderNames,
              std::set<std::string> playerIds, bool safeMode = false);
    // Disables nothing for nobody: a pattern that matches no name, no appenders, no players.
    static std::shared_ptr<LogConfig> CreateDefault();

    bool Enable() const { return enable_; }
    LogLevel Level() const { return level_; }
    const CategoryPattern& Pattern() const { return pattern_; }
    // When not empty, the line applies only while Config::PlayerId is one of them.
    const std::set<std::string>& PlayerIds() const { return playerIds_; }
    // A new copy of the line's appender names, each lower-cased and trimmed.
    std::set<std::string> Appenders() const { return Sanitize(appenders_); }

    // Each name lower-cased (ASCII, as the invariant culture does for appender names) and trimmed.
    static std::set<std::string> Sanitize(const std::set<std::string>& names);

   private:
    LogConfig() = default;
    void Create(bool enable, LogLevel level, std::string_view pattern, const std::set<std::string>& appenderNames,
                std::set<std::string> playerIds);
    static void LogException(const std::exception_ptr& exception);

    friend class Config;
    bool enable_ = false;
    LogLevel level_ = LogLevel::Trace;
    CategoryPattern pattern_;
    std::set<std::string> playerIds_;
    std::set<std::string> appenders_;
  };

  static constexpr int MaxAppenders = 31;

  // Parses configuration lines (see the format above); lines with fewer than four fields are skipped.
  // Throws sys::FormatException for an unknown level and sys::ArgumentException for an invalid pattern.
  explicit Config(std::span<const std::string> lines);
  explicit Config(std::vector<std::shared_ptr<LogConfig>> logConfigs);

  // Never throw: failures come back as InvalidFormat (a line that cannot be parsed), NotFound (no file at
  // the path) or Unknown (any other failure of the file). The current configuration is not changed.
  static LoadConfigResult Load(std::span<const std::string> lines);
  static LoadConfigResult LoadFromFile(const std::filesystem::path& path);

  // The current configuration; the first read installs the default one (Info and above of every category
  // to "console") and registers the default "console" appender.
  static std::shared_ptr<Config> Current();
  // None makes the next read install the default again. Raises OnConfigChanged.
  static void SetCurrent(std::shared_ptr<Config> config);

  static std::optional<std::string> PlayerId();
  // Raises OnConfigChanged, changed or not.
  static void SetPlayerId(std::optional<std::string> playerId);

  // Raised on the thread that changed the configuration, the appenders or the player id. A subscriber
  // that throws ends that delivery.
  static sys::Event<>& OnConfigChanged();

  std::vector<std::shared_ptr<LogConfig>> LogConfigs() const;
  // False for none or a line that is already in the list (the same object).
  bool AddLogConfig(std::shared_ptr<LogConfig> line);
  // Removes the first occurrence; false for none or a line not in the list.
  bool RemoveLogConfig(const std::shared_ptr<LogConfig>& line);

  // Bit i set: the appender at index i receives records of this category and level. 0 for an empty name.
  std::uint32_t GetAppenders(std::string_view name, LogLevel level) const;

  // The appender registry. Names are lower-cased and trimmed. False for none and once 31 appenders exist
  // (a replacement included); a replacement keeps its index and raises nothing.
  static bool RegisterAppender(std::string_view name, std::shared_ptr<IAppender> appender);
  // Later appenders move down one index. Raises OnConfigChanged.
  static bool UnRegisterAppender(std::string_view name);
  // Raises nothing.
  static void ClearAppenders();
  // None outside 0 to 30 and for an empty entry.
  static std::shared_ptr<IAppender> GetAppender(int index);
  static void CompileAppenders(std::vector<std::shared_ptr<IAppender>>& appenders);
  // The engine console appender when the program has it, else a ConsoleAppender, as "console".
  static void RegisterDefaultAppender();
  static std::shared_ptr<AppenderBase> CreateStavoConsoleAppenderIfAvailable();

  // The re-entrant lock over all of the above, for a caller that reads several parts as one whole.
  static std::recursive_mutex& LockObject();

 private:
  static void RaiseConfigChanged();

  std::vector<std::shared_ptr<LogConfig>> logConfigs_;
};

}  // namespace Qalvi::Core::QLogger

template <>
struct sys::EnumNames<Qalvi::Core::QLogger::QLoggerLoadError> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::QLogger::QLoggerLoadError error);
};

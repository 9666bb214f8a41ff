#pragma once
// A named logger in a tree of '.'-separated categories. Each logger inherits its level and appender
// from the nearest ancestor that sets one; the roots write at Warn through a DefaultAppender.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Base/Object.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Logging/IAppender.h"
#include "Source/Framework/Core/Logging/LevelMethods.h"
#include "Source/Framework/Core/Logging/LogLevel.h"

namespace TovelGames::Framework::Core::Logging {

class LoggerTree;

class Logger : public LevelMethods<Logger> {
 public:
  static constexpr std::string_view GlobalName = "Global";
  static constexpr LogLevel DefaultLogLevel = LogLevel::Warn;

  // Loggers of the process-wide tree.
  class Factory {
   public:
    // The logger named after T's full type name.
    template <class T>
    static Logger& Create() {
      return Create(sys::TypeName<T>());
    }
    // The logger named after a run-time type's full name, e.g. Create(typeid(*this)).
    static Logger& Create(const std::type_info& type);
    // The logger for a path under Global.
    static Logger& Create(std::string_view categoryName);
    // The logger for a path under parent, or among the roots when parent is none.
    static Logger& Create(std::string_view categoryName, Logger* parent);
    // A root logger that belongs to no tree map.
    static std::unique_ptr<Logger> Detached(std::string_view categoryName);
  };

  // Forwards each level's call to one logger; a value to keep instead of the logger itself.
  class Adhoc;

  static Logger& Global();

  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;
  ~Logger();

  const std::string& Category() const { return category_; }
  const std::string& FullCategoryName() const { return fullCategoryName_; }
  Logger* Parent() const { return parent_; }
  std::vector<Logger*> Children() const;
  Adhoc AdhocOnly() const;

  // The effective level: this logger's own, else the nearest ancestor's, else DefaultLogLevel.
  LogLevel Level() const;
  // None makes the logger inherit its level again.
  void SetLevel(std::optional<LogLevel> level);
  // This logger's own appender, else the nearest ancestor's.
  std::shared_ptr<IAppender> Appender() const;
  // None makes the logger inherit its appender again.
  void SetAppender(std::shared_ptr<IAppender> appender);

  bool IsLoggable(LogLevel level) const {
    return level != LogLevel::Off && level != LogLevel::All && LogLevelExtensions::IsHigherThan(Level(), level);
  }

  // The level test comes first, so a dropped record costs no argument boxing or formatting.
  // A trailing std::exception_ptr argument becomes the record's exception.
  template <class Message, class... Args>
  void Log(LogLevel level, Message&& message, Args&&... args) const {
    if (!IsLoggable(level)) return;
    Write(level, sys::Object(std::forward<Message>(message)), {sys::Object(std::forward<Args>(args))...});
  }

 private:
  friend class LoggerTree;
  using ChildMap = std::map<std::string, std::unique_ptr<Logger>, std::less<>>;
  static constexpr std::int32_t kInherit = -1;

  Logger(std::mutex& treeMutex, std::string category, std::string fullCategoryName, Logger* parent);

  void Write(LogLevel level, sys::Object message, std::vector<sys::Object> args) const;

  std::mutex& treeMutex_;
  const std::string category_;
  const std::string fullCategoryName_;
  Logger* const parent_;
  ChildMap children_;  // guarded by treeMutex_
  std::atomic<std::int32_t> ownLevel_{kInherit};
  std::atomic<std::shared_ptr<IAppender>> ownAppender_;
};

class Logger::Adhoc : public LevelMethods<Logger::Adhoc> {
 public:
  explicit Adhoc(const Logger& logger) : logger_(&logger) {}

  const Logger& Parent() const { return *logger_; }

  template <class Message, class... Args>
  void Log(LogLevel level, Message&& message, Args&&... args) const {
    logger_->Log(level, std::forward<Message>(message), std::forward<Args>(args)...);
  }

 private:
  const Logger* logger_;
};

inline Logger::Adhoc Logger::AdhocOnly() const { return Adhoc(*this); }

}  // namespace TovelGames::Framework::Core::Logging

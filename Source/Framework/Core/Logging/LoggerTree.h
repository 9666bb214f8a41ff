#pragma once
// The roots of a logger tree and the one lock that guards every map in it.

#include <memory>
#include <mutex>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Logging {

class LoggerTree {
 public:
  // The process-wide tree behind Logger::Factory.
  static LoggerTree& Process();

  LoggerTree() = default;
  LoggerTree(const LoggerTree&) = delete;
  LoggerTree& operator=(const LoggerTree&) = delete;

  // The root "Global", made on first use.
  Logger& Global();
  // The logger for a path under Global.
  Logger& Create(std::string_view categoryName);
  // The logger for a path under parent, or among the roots when parent is none; the existing
  // logger when the path already exists. A path ending in an empty element is refused.
  Logger& Create(std::string_view categoryName, Logger* parent);
  // A root logger that is entered in no map.
  std::unique_ptr<Logger> Detached(std::string_view categoryName);

 private:
  Logger& GlobalLocked();
  Logger& CreateLocked(std::string_view categoryName, Logger* parent);
  Logger& Entry(Logger::ChildMap& map, std::string_view category, Logger* parent);
  std::string FullNameOf(std::string_view category, const Logger* parent) const;

  std::mutex mutex_;
  Logger::ChildMap loggers_;
};

}  // namespace TovelGames::Framework::Core::Logging

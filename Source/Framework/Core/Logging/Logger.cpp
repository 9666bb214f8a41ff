/*
 * Resolves a logger's effective level and appender by walking the parent links, and turns an
 * accepted log call into a LogData for that appender. The Factory calls all go to the process-wide
 * LoggerTree, which finds or makes the loggers. The tree's mutex guards the child maps only; level
 * and appender are atomics, read and set without it.
 */
#include "Source/Framework/Core/Logging/Logger.h"

#include "Base/DateTime.h"
#include "Source/Framework/Core/Logging/DefaultAppender.h"
#include "Source/Framework/Core/Logging/LogData.h"
#include "Source/Framework/Core/Logging/LoggerTree.h"

namespace TovelGames::Framework::Core::Logging {

Logger& Logger::Factory::Create(const std::type_info& type) { return LoggerTree::Process().Create(sys::TypeName(type)); }

Logger& Logger::Factory::Create(std::string_view categoryName) { return LoggerTree::Process().Create(categoryName); }

Logger& Logger::Factory::Create(std::string_view categoryName, Logger* parent) {
  return LoggerTree::Process().Create(categoryName, parent);
}

std::unique_ptr<Logger> Logger::Factory::Detached(std::string_view categoryName) {
  return LoggerTree::Process().Detached(categoryName);
}

Logger& Logger::Global() { return LoggerTree::Process().Global(); }

Logger::Logger(std::mutex& treeMutex, std::string category, std::string fullCategoryName, Logger* parent)
    : treeMutex_(treeMutex), category_(std::move(category)), fullCategoryName_(std::move(fullCategoryName)),
      parent_(parent) {
  // Only a logger without a parent starts with values of its own, so a walk from any new logger
  // finds them at its root.
  if (!parent_) {
    ownLevel_ = static_cast<std::int32_t>(DefaultLogLevel);
    ownAppender_ = std::make_shared<DefaultAppender>();
  }
}

Logger::~Logger() = default;

std::vector<Logger*> Logger::Children() const {
  // Keeps the map from changing while it is copied. The pointers handed out do not own the
  // loggers.
  std::lock_guard lock(treeMutex_);
  std::vector<Logger*> children;
  children.reserve(children_.size());
  for (const auto& [name, child] : children_) children.push_back(child.get());
  return children;
}

LogLevel Logger::Level() const {
  for (const Logger* logger = this; logger; logger = logger->parent_) {
    const std::int32_t level = logger->ownLevel_.load(std::memory_order_relaxed);
    // Off is 0 and counts as a real setting; only kInherit (-1) sends the walk on to the parent.
    if (level != kInherit) return static_cast<LogLevel>(level);
  }
  // Reached when even the root's level was set to none.
  return DefaultLogLevel;
}

void Logger::SetLevel(std::optional<LogLevel> level) {
  ownLevel_.store(level ? static_cast<std::int32_t>(*level) : kInherit, std::memory_order_relaxed);
}

std::shared_ptr<IAppender> Logger::Appender() const {
  for (const Logger* logger = this; logger; logger = logger->parent_) {
    if (auto appender = logger->ownAppender_.load()) return appender;
  }
  return nullptr;
}

void Logger::SetAppender(std::shared_ptr<IAppender> appender) { ownAppender_.store(std::move(appender)); }

void Logger::Write(LogLevel level, sys::Object message, std::vector<sys::Object> args) const {
  std::exception_ptr exception;
  // Only the last argument is looked at. It is taken out of the list, so {5, exception} leaves
  // {5}, and a lone exception leaves no arguments.
  if (!args.empty() && args.back().IsException()) {
    exception = args.back().AsException();
    args.pop_back();
  }
  // This shared pointer keeps the appender alive through the write, even if SetAppender replaces
  // it meanwhile.
  const auto appender = Appender();
  if (!appender) return;
  appender->Write(LogData{level, std::move(message), std::move(args), sys::DateTime::Now(), category_,
                          fullCategoryName_, exception});
}

}  // namespace TovelGames::Framework::Core::Logging

/*
 * Finds or makes loggers by dotted path, one map level for each path element. The public methods
 * that touch a map take the mutex and then call the private ones, which expect it to be held:
 * locking it again on the same thread is not allowed. Each map owns its loggers through
 * unique_ptr, so a reference stays valid when other entries are added.
 */
#include "Source/Framework/Core/Logging/LoggerTree.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Logging {

LoggerTree& LoggerTree::Process() {
  // Never destroyed: objects with static storage may still log while the process exits.
  static LoggerTree* const tree = new LoggerTree();
  return *tree;
}

Logger& LoggerTree::Global() {
  std::lock_guard lock(mutex_);
  return GlobalLocked();
}

Logger& LoggerTree::Create(std::string_view categoryName) {
  std::lock_guard lock(mutex_);
  return CreateLocked(categoryName, &GlobalLocked());
}

Logger& LoggerTree::Create(std::string_view categoryName, Logger* parent) {
  std::lock_guard lock(mutex_);
  return CreateLocked(categoryName, parent);
}

std::unique_ptr<Logger> LoggerTree::Detached(std::string_view categoryName) {
  // No lock is taken because no map is touched. The logger still refers to this tree's mutex, so
  // the tree must outlive it.
  return std::unique_ptr<Logger>(new Logger(mutex_, std::string(categoryName), std::string(categoryName), nullptr));
}

Logger& LoggerTree::GlobalLocked() { return Entry(loggers_, Logger::GlobalName, nullptr); }

// For "Net.Http.Get" the loop enters Net, then Http below it, and the last line enters Get below
// Http.
Logger& LoggerTree::CreateLocked(std::string_view categoryName, Logger* parent) {
  Logger::ChildMap* map = parent ? &parent->children_ : &loggers_;
  std::string_view path = categoryName;
  // A dot at the very start does not split: ".A" is one path element.
  for (auto dot = path.find('.', 1); dot != std::string_view::npos; dot = path.find('.', 1)) {
    const std::string_view head = path.substr(0, dot);
    const std::string_view rest = path.substr(dot + 1);
    // Elements entered in earlier rounds stay: "A.B." has made A by the time this throws.
    if (rest.empty()) throw sys::ArgumentException("Invalid category. Sub category cannot be empty.");
    parent = &Entry(*map, head, parent);
    map = &parent->children_;
    path = rest;
  }
  return Entry(*map, path, parent);
}

Logger& LoggerTree::Entry(Logger::ChildMap& map, std::string_view category, Logger* parent) {
  // The map's std::less<> lets the lookup use the string_view without building a string.
  if (auto found = map.find(category); found != map.end()) return *found->second;
  auto logger = std::unique_ptr<Logger>(new Logger(mutex_, std::string(category), FullNameOf(category, parent), parent));
  return *map.emplace(std::string(category), std::move(logger)).first->second;
}

std::string LoggerTree::FullNameOf(std::string_view category, const Logger* parent) const {
  // The root "Global" only gathers loggers; its name is never part of a full name.
  const auto global = loggers_.find(Logger::GlobalName);
  // Compared by address, not by name. Net under the root Global is just "Net", and Http below it
  // is "Net.Http".
  const bool parentIsGlobal = global != loggers_.end() && global->second.get() == parent;
  if (!parent || parentIsGlobal || parent->fullCategoryName_.empty()) return std::string(category);
  return parent->fullCategoryName_ + "." + std::string(category);
}

}  // namespace TovelGames::Framework::Core::Logging

#include <algorithm>
#include <utility>

#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/ConfigState.h"
#include "Sdk/Core/QLogger/ConsoleAppender.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"
#include "Sdk/Core/QLogger/TextRules.h"

namespace Qalvi::Core::QLogger {

namespace {

constexpr std::string_view kDefaultAppenderName = "console";
constexpr std::string_view kConfigCategory = "Qalvi.Core.QLogger.Config";
constexpr std::string_view kConsoleAppenderSwapped =
    "NO LONGER SUPPORTED: RegisterAppender() called with ConsoleAppender inside of Stavo.  ConsoleAppender is now "
    "stdout-only; StavoConsoleAppender must be used in Stavo.  The given appender has been swapped with "
    "StavoConsoleAppender instead.  Please change all RegisterAppender() calls made within Stavo to use "
    "StavoConsoleAppender rather than ConsoleAppender.";

}  // namespace

std::shared_ptr<AppenderBase> Config::CreateStavoConsoleAppenderIfAvailable() {
  std::shared_ptr<AppenderBase> appender;
  QLoggerReflectionHelper::TryResolve(QLoggerReflectionHelper::kStavoConsoleAppender, {}, appender);
  return appender;
}

void Config::RegisterDefaultAppender() {
  std::shared_ptr<IAppender> appender = CreateStavoConsoleAppenderIfAvailable();
  if (!appender) appender = std::make_shared<ConsoleAppender>();
  RegisterAppender(kDefaultAppenderName, std::move(appender));
}

bool Config::RegisterAppender(std::string_view name, std::shared_ptr<IAppender> appender) {
  if (!appender) return false;
  if (dynamic_cast<ConsoleAppender*>(appender.get()) != nullptr) {
    if (auto engineConsole = CreateStavoConsoleAppenderIfAvailable()) {
      engineConsole->WriteMessage(LogLevel::Warn, kConfigCategory, kConsoleAppenderSwapped, nullptr);
      appender = std::move(engineConsole);
    }
  }
  ConfigState& state = TheConfigState();
  bool isNew = false;
  {
    std::lock_guard lock(state.lockObj);
    std::string key = SanitizedName(name);
    // An empty name could not be told apart from an empty index entry.
    if (key.empty()) return false;
    if (state.allAppenders.size() >= static_cast<std::size_t>(MaxAppenders)) return false;
    isNew = !state.allAppenders.contains(key);
    state.allAppenders[key] = std::move(appender);
    if (isNew) state.appenderIndexMap[state.allAppenders.size() - 1] = std::move(key);
  }
  if (isNew) RaiseConfigChanged();
  return true;
}

bool Config::UnRegisterAppender(std::string_view name) {
  ConfigState& state = TheConfigState();
  {
    std::lock_guard lock(state.lockObj);
    const std::string key = SanitizedName(name);
    const auto appender = state.allAppenders.find(key);
    if (appender == state.allAppenders.end()) return false;
    state.allAppenders.erase(appender);
    auto& table = state.appenderIndexMap;
    const auto removed = std::find(table.begin(), table.end(), key);
    if (removed != table.end()) {
      std::move(removed + 1, table.end(), removed);
      table.back().clear();
    }
  }
  RaiseConfigChanged();
  return true;
}

void Config::ClearAppenders() {
  ConfigState& state = TheConfigState();
  std::lock_guard lock(state.lockObj);
  state.allAppenders.clear();
  state.appenderIndexMap.fill({});
}

std::shared_ptr<IAppender> Config::GetAppender(int index) {
  if (index < 0 || index >= MaxAppenders) return nullptr;
  ConfigState& state = TheConfigState();
  std::lock_guard lock(state.lockObj);
  const std::string& name = state.appenderIndexMap[static_cast<std::size_t>(index)];
  if (name.empty()) return nullptr;
  const auto appender = state.allAppenders.find(name);
  return appender == state.allAppenders.end() ? nullptr : appender->second;
}

void Config::CompileAppenders(std::vector<std::shared_ptr<IAppender>>& appenders) {
  ConfigState& state = TheConfigState();
  std::lock_guard lock(state.lockObj);
  for (const auto& [name, appender] : state.allAppenders) appenders.push_back(appender);
}

}  // namespace Qalvi::Core::QLogger

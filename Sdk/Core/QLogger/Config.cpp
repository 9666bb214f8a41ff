#include "Sdk/Core/QLogger/Config.h"

#include <algorithm>
#include <utility>

#include "Sdk/Core/QLogger/ConfigState.h"

namespace Qalvi::Core::QLogger {

namespace {

std::shared_ptr<Config> DefaultConfig() {
  auto line = std::make_shared<Config::LogConfig>(true, LogLevel::Info, ".*", std::set<std::string>{"console"},
                                                  std::set<std::string>{}, true);
  return std::make_shared<Config>(std::vector<std::shared_ptr<Config::LogConfig>>{std::move(line)});
}

bool Applies(const Config::LogConfig& line, LogLevel level) {
  return line.Enable() ? level >= line.Level() : level <= line.Level();
}

}  // namespace

Config::Config(std::vector<std::shared_ptr<LogConfig>> logConfigs) : logConfigs_(std::move(logConfigs)) {}

std::recursive_mutex& Config::LockObject() { return TheConfigState().lockObj; }

std::shared_ptr<Config> Config::Current() {
  ConfigState& state = TheConfigState();
  std::lock_guard lock(state.lockObj);
  if (!state.currentConfig) {
    state.currentConfig = DefaultConfig();
    // Raises the change event while the lock is still held; subscribers take it again on this thread.
    RegisterDefaultAppender();
  }
  return state.currentConfig;
}

void Config::SetCurrent(std::shared_ptr<Config> config) {
  ConfigState& state = TheConfigState();
  {
    std::lock_guard lock(state.lockObj);
    state.currentConfig = std::move(config);
    if (state.allAppenders.empty()) RegisterDefaultAppender();
  }
  RaiseConfigChanged();
}

std::optional<std::string> Config::PlayerId() {
  ConfigState& state = TheConfigState();
  std::lock_guard lock(state.lockObj);
  return state.playerId;
}

void Config::SetPlayerId(std::optional<std::string> playerId) {
  ConfigState& state = TheConfigState();
  {
    std::lock_guard lock(state.lockObj);
    state.playerId = std::move(playerId);
  }
  RaiseConfigChanged();
}

sys::Event<>& Config::OnConfigChanged() { return TheConfigState().onConfigChanged; }

void Config::RaiseConfigChanged() {
  try {
    TheConfigState().onConfigChanged.Raise();
  } catch (...) {
    // A failing subscriber must not fail the change that raised the event.
  }
}

std::vector<std::shared_ptr<Config::LogConfig>> Config::LogConfigs() const {
  std::lock_guard lock(TheConfigState().lockObj);
  return logConfigs_;
}

bool Config::AddLogConfig(std::shared_ptr<LogConfig> line) {
  if (!line) return false;
  {
    std::lock_guard lock(TheConfigState().lockObj);
    if (std::find(logConfigs_.begin(), logConfigs_.end(), line) != logConfigs_.end()) return false;
    logConfigs_.push_back(std::move(line));
  }
  RaiseConfigChanged();
  return true;
}

bool Config::RemoveLogConfig(const std::shared_ptr<LogConfig>& line) {
  if (!line) return false;
  {
    std::lock_guard lock(TheConfigState().lockObj);
    const auto found = std::find(logConfigs_.begin(), logConfigs_.end(), line);
    if (found == logConfigs_.end()) return false;
    logConfigs_.erase(found);
  }
  RaiseConfigChanged();
  return true;
}

std::uint32_t Config::GetAppenders(std::string_view name, LogLevel level) const {
  if (name.empty()) return 0;
  ConfigState& state = TheConfigState();
  std::lock_guard lock(state.lockObj);
  const std::size_t appenderCount = state.allAppenders.size();
  std::uint32_t mask = 0;
  for (const auto& line : logConfigs_) {
    const auto& players = line->PlayerIds();
    if (!players.empty() && !(state.playerId && players.contains(*state.playerId))) continue;
    if (!line->Pattern().Matches(name)) continue;
    if (!Applies(*line, level)) continue;
    for (std::size_t i = 0; i < appenderCount; ++i) {
      if (!line->appenders_.contains(state.appenderIndexMap[i])) continue;
      const std::uint32_t bit = std::uint32_t{1} << i;
      mask = line->Enable() ? (mask | bit) : (mask & ~bit);
    }
  }
  return mask;
}

}  // namespace Qalvi::Core::QLogger

std::string_view sys::EnumNames<Qalvi::Core::QLogger::QLoggerLoadError>::Name(
    Qalvi::Core::QLogger::QLoggerLoadError error) {
  using Qalvi::Core::QLogger::QLoggerLoadError;
  switch (error) {
    case QLoggerLoadError::None:
      return "None";
    case QLoggerLoadError::Unknown:
      return "Unknown";
    case QLoggerLoadError::NotFound:
      return "NotFound";
    case QLoggerLoadError::InvalidFormat:
      return "InvalidFormat";
  }
  return {};
}

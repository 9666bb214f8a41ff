#pragma once
// The process-wide state behind Config: the appender registry, the current configuration and the player
// id, guarded by one re-entrant lock (subscribers of the change event, raised while it is held, take it
// again), and the change event itself, which needs no lock.

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Sdk/Core/QLogger/Config.h"

namespace Qalvi::Core::QLogger {

struct ConfigState {
  std::recursive_mutex lockObj;
  std::map<std::string, std::shared_ptr<IAppender>, std::less<>> allAppenders;
  // Entry i names the appender that owns bit i; filled from index 0 without gaps.
  std::array<std::string, Config::MaxAppenders> appenderIndexMap;
  std::shared_ptr<Config> currentConfig;
  std::optional<std::string> playerId;
  sys::Event<> onConfigChanged;
};

ConfigState& TheConfigState();

}  // namespace Qalvi::Core::QLogger

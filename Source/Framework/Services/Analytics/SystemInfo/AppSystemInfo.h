#pragma once
// The system-information provider the analytics SDK reads; the engine's unless replaced (tests).

#include <memory>

#include "Source/Framework/Services/Analytics/SystemInfo/ISystemInfo.h"

namespace TovelGames::Framework::Services::Analytics {

class AppSystemInfo {
 public:
  // Never null. Any thread.
  static std::shared_ptr<const ISystemInfo> Current();
  // None restores the engine's provider.
  static void SetCurrent(std::shared_ptr<const ISystemInfo> systemInfo);
};

}  // namespace TovelGames::Framework::Services::Analytics

#pragma once
// The engine's device model and operating-system texts.

#include "Source/Framework/Services/Analytics/SystemInfo/ISystemInfo.h"

namespace TovelGames::Framework::Services::Analytics {

class StavoSystemInfo final : public ISystemInfo {
 public:
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
};

}  // namespace TovelGames::Framework::Services::Analytics

#pragma once
// The device facts the analytics SDK writes into its install events.

#include <string>

namespace TovelGames::Framework::Services::Analytics {

class ISystemInfo {
 public:
  virtual ~ISystemInfo() = default;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics

#pragma once

#include <functional>

namespace TovelGames::Framework::Core {

// An optional extension of a service that keeps data on the device.
class IInternalServiceExtension {
 public:
  virtual ~IInternalServiceExtension() = default;
  // Calls back with whether the data was cleared.
  virtual void ClearServiceDataFromDevice(std::function<void(bool cleared)> callback) = 0;
};

}  // namespace TovelGames::Framework::Core

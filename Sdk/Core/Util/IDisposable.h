#pragma once

namespace Qalvi::Core::Util {

// An object that holds something to release when its owner is done with it; the containers that own
// services (Qdk) release them through this.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Qalvi::Core::Util

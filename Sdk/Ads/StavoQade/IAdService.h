#pragma once
// A service of the engine-side implementation that its ad factory starts and destroys, on the main
// thread.

namespace Qalvi::QADE {

class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual void Start() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Qalvi::QADE

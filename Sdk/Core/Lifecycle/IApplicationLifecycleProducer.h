#pragma once
// The host's side of the application's life: it reports start, every frame, pause and stop.

namespace Qalvi::Core::Util {

class IApplicationLifecycleProducer {
 public:
  virtual ~IApplicationLifecycleProducer() = default;
  virtual void Start() = 0;
  virtual void Update(float deltaTimeSeconds) = 0;
  virtual void Pause(bool paused) = 0;
  virtual void Stop() = 0;
};

}  // namespace Qalvi::Core::Util

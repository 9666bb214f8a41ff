#pragma once
// Lifecycle of a scene-scoped manager held by PlovixServiceProvider.

namespace Plovix::Shell {

class Provider {
 public:
  virtual ~Provider() = default;
  // When bound.
  virtual void Awake() = 0;
  // When the registry starts, or at bind time once it has started.
  virtual void Start() = 0;
  // When unbound.
  virtual void Destroy() = 0;
};

}  // namespace Plovix::Shell

#pragma once
// Plugs the native bridge into the ad engine's core, which lies below it and cannot call it: the
// native mirrors the implementation switch builds, what the runner base sends to the native SDK, the
// banner utilities' pixel conversion and default density, and the consent manager's native applier
// and reporter. Installing again changes nothing. Main thread;
// the facade installs the bindings when it is made, before any runner or context is switched to the
// native implementation.

namespace Qalvi::QADE {

class NativeBindings {
 public:
  NativeBindings() = delete;

  static void Install();
};

}  // namespace Qalvi::QADE

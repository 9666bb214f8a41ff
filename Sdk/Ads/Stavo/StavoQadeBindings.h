#pragma once
// Plugs the engine-side bridge to the native platform helper into the ad engine's core, which lies
// below it and cannot call it: the device information's native facts. Installing again changes
// nothing. Main thread; the facade installs the bindings when it is made, before any request is built.

namespace Qalvi::QADE {

class StavoQadeBindings {
 public:
  StavoQadeBindings() = delete;

  static void Install();
};

}  // namespace Qalvi::QADE

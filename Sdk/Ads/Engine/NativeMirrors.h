#pragma once
// Where the implementation switch gets its native mirrors. The engine core cannot see the native
// bridge that builds them, so the bridge installs one factory per kind of object before a runner
// switches anything to Native (a test installs doubles). A factory builds a fresh mirror from the
// object's current state; a kind without a factory gets no mirror, and its object is then not native.
// The engine context's factory receives its members' mirrors (each may be none: the smaller native
// context is meant) and raises sys::InvalidCastException when one is not a native mirror of its kind.
// Main thread only; installing replaces every factory at once.

#include <functional>
#include <memory>

namespace Qalvi::QADE {

class AdClientConfigOptions;
class UserContext;
class ULMContext;
class MediatorContext;
class QadeContext;

struct NativeMirrors {
  std::function<std::shared_ptr<AdClientConfigOptions>(const AdClientConfigOptions&)> clientOptions;
  // The mirror forwards its player-id completion to the mirrored context, hence the writable reference.
  std::function<std::shared_ptr<UserContext>(UserContext&)> userContext;
  std::function<std::shared_ptr<ULMContext>(const ULMContext&)> ulmContext;
  std::function<std::shared_ptr<MediatorContext>(const MediatorContext&)> mediatorContext;
  std::function<std::shared_ptr<QadeContext>(std::shared_ptr<UserContext>, std::shared_ptr<ULMContext>,
                                             std::shared_ptr<MediatorContext>)>
      qadeContext;

  static void Install(NativeMirrors mirrors);
  static const NativeMirrors& Installed();
};

}  // namespace Qalvi::QADE

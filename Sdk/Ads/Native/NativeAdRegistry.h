#pragma once
// The class-wide map of one native wrapper kind, from the handle of the Java object a wrapper stands
// for to the live wrapper, and a wrapper's own entry in it. A wrapper that was refused (no Java object,
// or a hash that a live wrapper of its kind already holds) has no entry, so leaving removes nothing:
// the live holder of a shared hash keeps receiving its messages.
//
// Main thread only, like the messages that look wrappers up here.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Native/NativeHandle.h"
#include "Sdk/Ads/Native/WeakReferenceMap.h"

namespace Qalvi::QADE {

template <class Wrapper>
class NativeAdRegistry {
 public:
  // Made at first use, kept for the process.
  static WeakReferenceMap<Wrapper>& Map() {
    static WeakReferenceMap<Wrapper> map;
    return map;
  }

  // The live wrapper of a message's hash text; none for an unknown hash or a text that is no hash.
  static std::shared_ptr<Wrapper> Find(const std::optional<std::string>& hashText) {
    const auto key = NativeHandle::CreateWithNativeMessage(hashText);
    return key ? Map().Get(*key) : nullptr;
  }

  void Enter(const NativeHandle& handle, const std::shared_ptr<Wrapper>& wrapper) {
    entered_ = Map().Add(handle, wrapper);
  }

  void Leave(const NativeHandle& handle) {
    if (entered_) Map().Remove(handle);
    entered_ = false;
  }

 private:
  bool entered_ = false;
};

}  // namespace Qalvi::QADE

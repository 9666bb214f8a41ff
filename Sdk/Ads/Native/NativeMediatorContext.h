#pragma once
// The native mirror of a mediator context: one "MediatorContext" object of the native ad SDK, made with
// the mediator's native name and the context dictionary written as JSON. Nothing is forwarded later;
// its own dictionary stays empty. Main thread only.

#include "Sdk/Ads/Engine/MediatorContext.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeMediatorContext final : public MediatorContext {
 public:
  explicit NativeMediatorContext(const MediatorContext& context);

  const NativeHandle& Handle() const { return handle_; }

 private:
  NativeHandle handle_;
};

}  // namespace Qalvi::QADE

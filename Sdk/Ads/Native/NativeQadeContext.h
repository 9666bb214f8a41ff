#pragma once
// The native mirror of an engine context: one "QadeContext" object of the native ad SDK made over the
// Java objects of its member mirrors, which it keeps (separate from the plain user context its base
// makes). The native runner hands its Java object to the SDK's start. It is not updated afterwards: a
// member replaced later reaches the SDK only with the next switch. Main thread only.

#include <memory>

#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Native/NativeHandle.h"
#include "Sdk/Ads/Native/NativeMediatorContext.h"
#include "Sdk/Ads/Native/NativeULMContext.h"
#include "Sdk/Ads/Native/NativeUserContext.h"

namespace Qalvi::QADE {

class NativeQadeContext final : public QadeContext {
 public:
  // Over a new native user context and no ULM context.
  NativeQadeContext();
  // Over `userContext` (a new native one when none is given) and no ULM context.
  explicit NativeQadeContext(std::shared_ptr<NativeUserContext> userContext);
  // Over the user context and the ULM context, which may be none.
  NativeQadeContext(std::shared_ptr<NativeUserContext> userContext, std::shared_ptr<NativeULMContext> ulmContext);
  // Over all three; an absent one crosses as Java null.
  NativeQadeContext(std::shared_ptr<NativeUserContext> userContext, std::shared_ptr<NativeULMContext> ulmContext,
                    std::shared_ptr<NativeMediatorContext> mediatorContext);

  const NativeHandle& Handle() const { return handle_; }
  const std::shared_ptr<NativeUserContext>& UserMirror() const { return userMirror_; }
  const std::shared_ptr<NativeULMContext>& ULMMirror() const { return ulmMirror_; }
  const std::shared_ptr<NativeMediatorContext>& MediatorMirror() const { return mediatorMirror_; }

 private:
  std::shared_ptr<NativeUserContext> userMirror_;
  std::shared_ptr<NativeULMContext> ulmMirror_;
  std::shared_ptr<NativeMediatorContext> mediatorMirror_;
  NativeHandle handle_;
};

}  // namespace Qalvi::QADE

/*
 * Builds the Java engine context from the handles of its member mirrors. The constructors differ
 * in how many mirrors they take, and all end with a user mirror that is not null. The mirrors are
 * stored before the Java object is made, because its creation reads their handles.
 */
#include "Sdk/Ads/Native/NativeQadeContext.h"

#include <utility>

#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

namespace {

// Replaces a null user context with a new one, so the constructors can call Handle() on the result
// without a check.
std::shared_ptr<NativeUserContext> OrNew(std::shared_ptr<NativeUserContext> userContext) {
  return userContext ? std::move(userContext) : std::make_shared<NativeUserContext>();
}

// Gives the Zero handle for an absent mirror, which stands for Java null in the create call.
template <class Mirror>
NativeHandle HandleOf(const std::shared_ptr<Mirror>& mirror) {
  return mirror ? mirror->Handle() : NativeHandle::Zero;
}

}  // namespace

// The typed empty pointer selects the one-argument constructor, where OrNew makes the user
// context.
NativeQadeContext::NativeQadeContext() : NativeQadeContext(std::shared_ptr<NativeUserContext>()) {}

// Members are initialised in the order the header declares them, so userMirror_ must stay declared
// above handle_.
NativeQadeContext::NativeQadeContext(std::shared_ptr<NativeUserContext> userContext)
    : userMirror_(OrNew(std::move(userContext))), handle_(NativeInterface::CreateQadeContext(userMirror_->Handle())) {}

NativeQadeContext::NativeQadeContext(std::shared_ptr<NativeUserContext> userContext,
                                     std::shared_ptr<NativeULMContext> ulmContext)
    : userMirror_(OrNew(std::move(userContext))),
      ulmMirror_(std::move(ulmContext)),
      handle_(NativeInterface::CreateQadeContext(userMirror_->Handle(), HandleOf(ulmMirror_))) {}

// The handles are read from the members because the parameters have been moved from by then. With
// a user context alone, the call gets its handle, Zero and Zero.
NativeQadeContext::NativeQadeContext(std::shared_ptr<NativeUserContext> userContext,
                                     std::shared_ptr<NativeULMContext> ulmContext,
                                     std::shared_ptr<NativeMediatorContext> mediatorContext)
    : userMirror_(OrNew(std::move(userContext))),
      ulmMirror_(std::move(ulmContext)),
      mediatorMirror_(std::move(mediatorContext)),
      handle_(
          NativeInterface::CreateQadeContext(userMirror_->Handle(), HandleOf(ulmMirror_), HandleOf(mediatorMirror_))) {}

}  // namespace Qalvi::QADE

/*
 * Hands the work to the calling thread's current context, or finishes it before returning.
 */
#include "Engine/Core/LaterTurn.h"

#include "Base/Tasks/SynchronizationContext.h"

namespace stavo {

void RunOnLaterTurn(std::function<void()> work) {
  if (auto context = sys::SynchronizationContext::Current()) {
    context->Post(std::move(work));
  } else {
    work();
  }
}

}  // namespace stavo

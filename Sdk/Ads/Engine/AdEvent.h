#pragma once
// The events of the ad model. A handler is called with the ad object that raises the event and, for a
// typed event, an arguments object that is built only when at least one handler listens. Subscribing
// and unsubscribing are safe from any thread; the ads raise their events on the main thread, where
// native messages are delivered.

#include <utility>

#include "Base/Event.h"

namespace Qalvi::QADE {

// An event whose handlers hear only which ad raised it.
template <class Sender>
using PlainAdEvent = sys::Event<const Sender*>;

template <class Sender, class Arguments>
class TypedAdEvent : public sys::Event<const Sender*, const Arguments&> {
 public:
  // Builds the arguments from `constructorArguments` and raises them, when anyone listens.
  template <class... ConstructorArguments>
  void RaiseWith(const Sender* sender, ConstructorArguments&&... constructorArguments) {
    if (this->Count() == 0) return;
    this->Raise(sender, Arguments(std::forward<ConstructorArguments>(constructorArguments)...));
  }
};

}  // namespace Qalvi::QADE

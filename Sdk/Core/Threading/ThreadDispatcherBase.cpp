#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

#include <utility>

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::Threading {

ErrorHandling::PreconditionsResult ThreadDispatcherBase::CheckNotDisposed() const {
  return ErrorHandling::Preconditions::False(IsDisposed(), "disposed");
}

ThreadDispatcherBase::Action ThreadDispatcherBase::InvokeLater(Action action) {
  // shared_from_this refuses a dispatcher that is not shared-owned rather than dropping its actions.
  return [dispatcher = std::weak_ptr<ThreadDispatcherBase>(shared_from_this()), action = std::move(action)] {
    if (const auto alive = dispatcher.lock()) alive->Invoke(action);
  };
}

}  // namespace Qalvi::Core::Threading

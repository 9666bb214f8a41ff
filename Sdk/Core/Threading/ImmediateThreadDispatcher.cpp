#include "Sdk/Core/Threading/ImmediateThreadDispatcher.h"

#include <utility>

#include "Sdk/Core/Threading/GuardedAction.h"

namespace Qalvi::Core::Threading {

ImmediateThreadDispatcher::ImmediateThreadDispatcher() : ImmediateThreadDispatcher(nullptr, nullptr) {}

ImmediateThreadDispatcher::ImmediateThreadDispatcher(std::shared_ptr<ITimerFactory> timerFactory,
                                                     std::shared_ptr<IHeartBeatFactory> heartBeatFactory)
    : FactoryDispatcher(std::move(timerFactory), std::move(heartBeatFactory)) {}

void ImmediateThreadDispatcher::Invoke(Action action) {
  if (!CheckNotDisposed()) return;
  RunGuarded<ImmediateThreadDispatcher>(action);
}

void ImmediateThreadDispatcher::Dispose(bool /*disposing*/) { MarkDisposed(); }

}  // namespace Qalvi::Core::Threading

#pragma once
// Runs every action at once on the caller's thread; its timers run the action on the timer's thread.

#include <memory>

#include "Sdk/Core/Threading/FactoryDispatcher.h"

namespace Qalvi::Core::Threading {

class ImmediateThreadDispatcher : public FactoryDispatcher {
 public:
  ImmediateThreadDispatcher();
  ImmediateThreadDispatcher(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IHeartBeatFactory> heartBeatFactory);

  using ThreadDispatcherBase::Dispose;
  void Invoke(Action action) override;

 protected:
  void Dispose(bool disposing) override;
  Action TimerActionFor(Action action) override { return action; }
};

}  // namespace Qalvi::Core::Threading

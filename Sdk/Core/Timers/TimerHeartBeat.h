#pragma once
// A heart-beat over the system's timer: the first tick comes at once, then one every period (a period
// of zero or less: the first tick only). Each tick hands one beat to the dispatcher, so the handlers
// run on its thread and its error guard logs what they raise. Ticks stop at Dispose, or once the
// heart-beat or its dispatcher is gone.

#include <atomic>
#include <cstdint>
#include <memory>

#include "Base/DateTime.h"
#include "Base/Tasks/CancellationToken.h"
#include "Sdk/Core/Timers/IHeartBeat.h"

namespace Qalvi::Core::Threading {

class ThreadDispatcherBase;

class TimerHeartBeat final : public IHeartBeat {
 public:
  // Raises the platform's argument error for a period beyond 2147483647 ms.
  TimerHeartBeat(const std::shared_ptr<ThreadDispatcherBase>& threadDispatcher, sys::TimeSpan delay);
  TimerHeartBeat(const TimerHeartBeat&) = delete;
  TimerHeartBeat& operator=(const TimerHeartBeat&) = delete;
  ~TimerHeartBeat() override { Dispose(); }

  sys::Event<>& HeartBeat() override { return beat_->heartBeat; }
  void Dispose() override;

 private:
  // Shared with the pending tick and the beats handed to the dispatcher.
  struct Beat {
    sys::Event<> heartBeat;
    std::weak_ptr<ThreadDispatcherBase> dispatcher;
    std::int64_t periodMilliseconds = 0;
    sys::CancellationTokenSource systemTimer;
  };

  static void Tick(const std::shared_ptr<Beat>& beat);

  std::shared_ptr<Beat> beat_ = std::make_shared<Beat>();
  std::atomic<bool> disposed_{false};
};

}  // namespace Qalvi::Core::Threading

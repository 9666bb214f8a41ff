#pragma once
// A heart-beat that beats when its owner pumps it, on the pumping thread. A handler's error ends that
// beat (later handlers wait for the next one) and is logged.

#include "Sdk/Core/Timers/IHeartBeat.h"

namespace Qalvi::Core::Threading {

class ManualHeartBeat final : public IHeartBeat {
 public:
  sys::Event<>& HeartBeat() override { return heartBeat_; }
  void Dispose() override {}

  void Pump();

 private:
  sys::Event<> heartBeat_;
};

}  // namespace Qalvi::Core::Threading

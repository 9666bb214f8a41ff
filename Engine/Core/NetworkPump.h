#pragma once
// The engine's per-frame step of its web transfers (frame phase 3). The engine core knows no transport:
// the network library installs its pump on the engine the first time a request is sent.

namespace stavo {

class NetworkPump {
 public:
  virtual ~NetworkPump() = default;
  // Advances every transfer without blocking and completes those that have ended. Main thread.
  virtual void Pump() = 0;
};

}  // namespace stavo

#pragma once
// The subscribers' side of the application's life. Each Add returns the id that removes that one
// subscription; adding a handler twice makes two subscriptions.

#include <functional>

#include "Base/Event.h"

namespace Qalvi::Core::Util {

class IApplicationLifecycleConsumer {
 public:
  virtual ~IApplicationLifecycleConsumer() = default;

  virtual sys::SubscriptionId AddStarted(std::function<void()> handler) = 0;
  virtual bool RemoveStarted(sys::SubscriptionId id) = 0;
  // true = paused.
  virtual sys::SubscriptionId AddPaused(std::function<void(bool)> handler) = 0;
  virtual bool RemovePaused(sys::SubscriptionId id) = 0;
  virtual sys::SubscriptionId AddStopped(std::function<void()> handler) = 0;
  virtual bool RemoveStopped(sys::SubscriptionId id) = 0;
  // Called on every frame with the frame's delta time in seconds.
  virtual sys::SubscriptionId AddUpdateHandler(std::function<void(float)> handler) = 0;
  virtual bool RemoveUpdateHandler(sys::SubscriptionId id) = 0;
};

}  // namespace Qalvi::Core::Util

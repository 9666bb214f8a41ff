#pragma once
// The SDK's relay of the application's life. The host reports through the producer side; subscribers
// listen on the consumer side. Every handler is called on the reporting thread and isolated: one that
// throws is logged at error level and the next still runs. No phase is kept: each report raises its
// event, in any order and any number of times. A handler subscribed or removed while its event is
// being raised takes effect from the next raise.

#include <functional>

#include "Base/Event.h"
#include "Sdk/Core/Events/SafeEvent.h"
#include "Sdk/Core/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Sdk/Core/Lifecycle/IApplicationLifecycleProducer.h"

namespace Qalvi::Core::Util {

class ApplicationLifecycle : public IApplicationLifecycleProducer, public IApplicationLifecycleConsumer {
 public:
  ApplicationLifecycle() = default;
  ApplicationLifecycle(const ApplicationLifecycle&) = delete;
  ApplicationLifecycle& operator=(const ApplicationLifecycle&) = delete;

  void Start() override;
  // Raises Updated, then calls the update handlers, in the order each was added.
  void Update(float deltaTimeSeconds) override;
  void Pause(bool paused) override;
  void Stop() override;

  sys::SubscriptionId AddStarted(std::function<void()> handler) override {
    return started_.Subscribe(std::move(handler));
  }
  bool RemoveStarted(sys::SubscriptionId id) override { return started_.Unsubscribe(id); }
  sys::SubscriptionId AddPaused(std::function<void(bool)> handler) override {
    return paused_.Subscribe(std::move(handler));
  }
  bool RemovePaused(sys::SubscriptionId id) override { return paused_.Unsubscribe(id); }
  sys::SubscriptionId AddStopped(std::function<void()> handler) override {
    return stopped_.Subscribe(std::move(handler));
  }
  bool RemoveStopped(sys::SubscriptionId id) override { return stopped_.Unsubscribe(id); }
  sys::SubscriptionId AddUpdateHandler(std::function<void(float)> handler) override {
    return updateDelegates_.Subscribe(std::move(handler));
  }
  bool RemoveUpdateHandler(sys::SubscriptionId id) override { return updateDelegates_.Unsubscribe(id); }

  // Offered by the class itself, not by the consumer side.
  sys::SubscriptionId AddUpdated(std::function<void(float)> handler) { return updated_.Subscribe(std::move(handler)); }
  bool RemoveUpdated(sys::SubscriptionId id) { return updated_.Unsubscribe(id); }

 private:
  SafeEvent<float> updateDelegates_;
  SafeEvent<> started_;
  SafeEvent<float> updated_;
  SafeEvent<bool> paused_;
  SafeEvent<> stopped_;
};

}  // namespace Qalvi::Core::Util

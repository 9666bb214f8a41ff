#pragma once
// The handlers a panel keeps on another object's events while it is enabled, removed all together.
// Each subscription remembers whether the object that owns the event still lives, so removing a
// handler after that object was destroyed (as at the end of a scene, where the order of destruction
// is not the panel's to choose) does nothing. Main thread.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"

namespace Qalvi::QADE::DebugMenu {

class EventSubscriptions {
 public:
  EventSubscriptions() = default;
  EventSubscriptions(const EventSubscriptions&) = delete;
  EventSubscriptions& operator=(const EventSubscriptions&) = delete;
  ~EventSubscriptions() { RemoveAll(); }

  // Subscribes `handler` to `event`, a member of `owner`.
  template <class Owner, class... Args>
  void Add(const stavo::Ref<Owner>& owner, sys::Event<Args...>& event,
           std::type_identity_t<typename sys::Event<Args...>::Handler> handler) {
    const sys::SubscriptionId id = event.Subscribe(std::move(handler));
    removals_.push_back([lifetime = owner.Lifetime(), &event, id] {
      if (lifetime && lifetime->alive) event.Unsubscribe(id);
    });
  }

  void RemoveAll() {
    for (const auto& remove : std::exchange(removals_, {})) remove();
  }

 private:
  std::vector<std::function<void()>> removals_;
};

}  // namespace Qalvi::QADE::DebugMenu

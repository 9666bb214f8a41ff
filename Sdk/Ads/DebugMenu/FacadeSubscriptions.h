#pragma once
// The handlers a panel keeps on the facade's events while it is active, removed together when it
// closes. A facade destroyed first is left alone: its events went with it. Main thread, as the
// facade's events are raised.

#include <functional>
#include <utility>
#include <vector>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {

class FacadeSubscriptions {
 public:
  FacadeSubscriptions() = default;
  ~FacadeSubscriptions() { Clear(); }
  FacadeSubscriptions(const FacadeSubscriptions&) = delete;
  FacadeSubscriptions& operator=(const FacadeSubscriptions&) = delete;

  // Nothing without a facade.
  template <class... Args>
  void Add(const stavo::Ref<QADEManager>& facade, sys::Event<Args...> IQADEManager::*event,
           typename sys::Event<Args...>::Handler handler) {
    QADEManager* target = facade.Get();
    if (target == nullptr) return;
    const sys::SubscriptionId id = (target->*event).Subscribe(std::move(handler));
    removers_.push_back([facade, event, id] {
      if (QADEManager* alive = facade.Get()) (alive->*event).Unsubscribe(id);
    });
  }

  void Clear() {
    for (const auto& remove : removers_) remove();
    removers_.clear();
  }

 private:
  std::vector<std::function<void()>> removers_;
};

}  // namespace Qalvi::QADE::DebugMenu

#pragma once
// A dialog's handler on one event of its view. The view outlives the dialog object in the template,
// so the handler goes when the dialog releases it or is destroyed; a view the engine destroyed first
// is left alone.

#include <optional>
#include <utility>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"

namespace TovelGames::Framework::Services::Compliance {

template <class TView, class... Args>
class ViewEventSubscription {
 public:
  using EventGetter = sys::Event<Args...>& (TView::*)();

  ViewEventSubscription() = default;
  ~ViewEventSubscription() { Release(); }
  ViewEventSubscription(const ViewEventSubscription&) = delete;
  ViewEventSubscription& operator=(const ViewEventSubscription&) = delete;

  void Bind(TView& view, EventGetter event, typename sys::Event<Args...>::Handler handler) {
    Release();
    _view = view;
    _event = event;
    _id = (view.*event)().Subscribe(std::move(handler));
  }
  void Release() {
    if (TView* view = _view.Get(); view != nullptr && _id) (view->*_event)().Unsubscribe(*_id);
    _view = {};
    _id.reset();
  }

 private:
  stavo::Ref<TView> _view;
  EventGetter _event = nullptr;
  std::optional<sys::SubscriptionId> _id;
};

}  // namespace TovelGames::Framework::Services::Compliance

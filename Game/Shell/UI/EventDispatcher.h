#pragma once
// Callbacks per event value of an enum, each called with the publisher's parameters (may be null).
// Main thread only.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Callbacks/SharedCallback.h"

namespace Plovix::Shell {

using EventParameters = std::map<std::string, sys::Object>;
// Keep the value that was registered to remove it later: copies of it are the same callback.
using EventCallback = TovelGames::Framework::Core::SharedCallback<void(const std::shared_ptr<const EventParameters>&)>;

template <class TEvent>
requires std::is_enum_v<TEvent>
class EventDispatcher {
 public:
  // A callback already registered for the event is not added again.
  void RegisterEvent(TEvent event, const EventCallback& callback) {
    std::vector<EventCallback>& callbacks = eventBindings_[event];
    if (callback && std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end()) {
      callbacks.push_back(callback);
    }
  }

  void RemoveEvent(TEvent event, const EventCallback& callback) {
    auto found = eventBindings_.find(event);
    if (found != eventBindings_.end()) std::erase(found->second, callback);
  }

  // Over a copy: callbacks registered or removed meanwhile count from the next event.
  void OnEvent(TEvent event, const std::shared_ptr<const EventParameters>& parameters = nullptr) {
    auto found = eventBindings_.find(event);
    if (found == eventBindings_.end()) return;
    const std::vector<EventCallback> snapshot = found->second;
    for (const EventCallback& callback : snapshot) callback(parameters);
  }

 private:
  std::map<TEvent, std::vector<EventCallback>> eventBindings_;
};

}  // namespace Plovix::Shell

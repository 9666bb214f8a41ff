#pragma once
// A dispatcher callback that can be compared: actions bound to the same member function of the same
// object are equal, as are copies of one action.

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Base/Object.h"

namespace TovelGames::Framework::Core {

using EventPayload = std::map<std::string, sys::Object>;

class EventDispatchAction {
 public:
  using Function = std::function<void(const std::string& eventType, const EventPayload& payload)>;

  // None.
  EventDispatchAction() = default;
  // Equal only to its own copies; none when `function` is empty.
  explicit EventDispatchAction(Function function);

  template <class T>
  static EventDispatchAction Bind(T& target, void (T::*method)(const std::string&, const EventPayload&)) {
    EventDispatchAction action;
    action.function_ = [&target, method](const std::string& eventType, const EventPayload& payload) {
      (target.*method)(eventType, payload);
    };
    action.target_ = &target;
    action.methodType_ = typeid(method);
    static_assert(sizeof(method) <= sizeof(MethodBytes));
    std::memcpy(action.method_.data(), &method, sizeof(method));
    return action;
  }

  explicit operator bool() const { return static_cast<bool>(function_); }
  void operator()(const std::string& eventType, const EventPayload& payload) const { function_(eventType, payload); }
  bool operator==(const EventDispatchAction& other) const;

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  Function function_;
  std::shared_ptr<const int> identity_;  // keeps target_ unique for actions made from a function
  const void* target_ = nullptr;
  std::type_index methodType_ = typeid(void);
  MethodBytes method_{};
};

}  // namespace TovelGames::Framework::Core

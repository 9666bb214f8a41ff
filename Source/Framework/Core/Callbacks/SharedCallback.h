#pragma once
// A callback with an identity, as the framework's delegates have: copies compare equal and callbacks
// made separately never do, so a list can refuse a duplicate and a caller can remove what it added.
// The empty callback stands for none.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace TovelGames::Framework::Core {

template <class Signature>
class SharedCallback;

template <class R, class... Args>
class SharedCallback<R(Args...)> {
 public:
  SharedCallback() = default;
  SharedCallback(std::nullptr_t) {}
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, SharedCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
  SharedCallback(F&& function) {
    std::function<R(Args...)> wrapped(std::forward<F>(function));
    if (wrapped) function_ = std::make_shared<const std::function<R(Args...)>>(std::move(wrapped));
  }

  explicit operator bool() const { return function_ != nullptr; }

  // Throws std::bad_function_call for none.
  R operator()(Args... args) const {
    if (!function_) throw std::bad_function_call();
    return (*function_)(std::forward<Args>(args)...);
  }

  friend bool operator==(const SharedCallback& a, const SharedCallback& b) { return a.function_ == b.function_; }

 private:
  std::shared_ptr<const std::function<R(Args...)>> function_;
};

}  // namespace TovelGames::Framework::Core

#pragma once
// Cooperative cancellation: a source cancels once, and every token taken from it sees that. Callbacks
// registered on a token run on the thread that cancels (newest first, as the class library does), or
// at once on the registering thread when the token is already canceled. Usable from any thread.

#include <cstdint>
#include <functional>
#include <memory>

namespace sys {

namespace detail {
class CancellationState;
}

class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;

  // Removes the callback unless it has already run or is running; true when it was removed.
  bool Unregister();

 private:
  friend class CancellationToken;
  CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}

  std::weak_ptr<detail::CancellationState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // A token that is never canceled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool CanBeCanceled() const { return state_ != nullptr; }
  bool IsCancellationRequested() const;
  // Throws OperationCanceledException once cancellation was requested.
  void ThrowIfCancellationRequested() const;

  // Runs `callback` when the token is canceled, at once when it already is (an exception it raises
  // then reaches the caller). A token that can never be canceled keeps nothing.
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken&, const CancellationToken&) = default;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> state_;
};

// Copies share one cancellation.
class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;

  // The first call runs the registered callbacks on this thread, newest first; every one runs even when
  // another throws, and the exceptions are then raised together as an AggregateException. Later calls
  // do nothing.
  void Cancel();

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace sys

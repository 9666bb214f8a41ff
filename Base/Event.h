#pragma once
// A multicast event with the class library's delegate semantics: handlers run in subscription order
// over the list as it stood when Raise began, so subscribing or unsubscribing during a delivery
// affects the next delivery only (a handler removed mid-delivery is still called this time).
// A throwing handler ends the delivery and the exception reaches the raiser. Usable from any thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace sys {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), false); }
  // Runs at most once: the subscription is removed before the handler runs.
  SubscriptionId SubscribeOnce(Handler handler) { return Add(std::move(handler), true); }

  // False when the id is not (or no longer) subscribed.
  bool Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>();
    next->reserve(subscriptions_->size());
    for (const auto& subscription : *subscriptions_) {
      if (subscription.id != id) next->push_back(subscription);
    }
    if (next->size() == subscriptions_->size()) return false;
    Publish(std::move(next));
    return true;
  }

  void Raise(Args... args) {
    const auto snapshot = Snapshot();
    for (const auto& subscription : *snapshot) {
      if (subscription.once) {
        if (subscription.once->exchange(true)) continue;  // another delivery got there first
        Unsubscribe(subscription.id);
      }
      subscription.handler(args...);
    }
  }

  // Without the lock: a loop that asks before each raise whether anyone listens stays cheap.
  std::size_t Count() const { return count_.load(std::memory_order_acquire); }

  void Clear() {
    std::lock_guard lock(mutex_);
    Publish(std::make_shared<const List>());
  }

 private:
  struct Subscription {
    SubscriptionId id;
    Handler handler;
    std::shared_ptr<std::atomic<bool>> once;  // set when fired; null for lasting subscriptions
  };
  using List = std::vector<Subscription>;

  SubscriptionId Add(Handler handler, bool once) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*subscriptions_);
    const SubscriptionId id = nextId_++;
    next->push_back({id, std::move(handler), once ? std::make_shared<std::atomic<bool>>(false) : nullptr});
    Publish(std::move(next));
    return id;
  }

  // The lock is held by the caller.
  void Publish(std::shared_ptr<const List> next) {
    count_.store(next->size(), std::memory_order_release);
    subscriptions_ = std::move(next);
  }

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(mutex_);
    return subscriptions_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> subscriptions_ = std::make_shared<const List>();
  SubscriptionId nextId_ = 1;
  std::atomic<std::size_t> count_{0};  // the size of subscriptions_, kept beside it
};

}  // namespace sys

#pragma once
// Remembers the process-wide instance of a type that the platform broadcaster holds. The instance is
// global only while that broadcaster is in service: once its presence has expired (it was destroyed,
// or went with its engine between tests) the slot answers none, even while other code still holds
// the instance. Any thread.

#include <memory>
#include <mutex>

namespace TovelGames::Framework::Core {

template <class T>
class GlobalInstanceSlot {
 public:
  std::shared_ptr<T> Get() const {
    std::lock_guard lock(mutex_);
    if (ownerPresence_.expired()) return nullptr;
    return instance_.lock();
  }
  void Set(const std::shared_ptr<T>& instance, std::weak_ptr<const void> ownerPresence) {
    std::lock_guard lock(mutex_);
    instance_ = instance;
    ownerPresence_ = std::move(ownerPresence);
  }

 private:
  mutable std::mutex mutex_;
  std::weak_ptr<T> instance_;
  std::weak_ptr<const void> ownerPresence_;
};

}  // namespace TovelGames::Framework::Core

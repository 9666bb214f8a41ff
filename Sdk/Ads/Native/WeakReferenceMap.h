#pragma once
// Maps the handle of a Java object to the engine-side object that stands for it, without keeping that
// object alive; the native message receiver finds the wrapper of a message's hash code through it.
// Keys compare by hash alone, so a handle rebuilt from a message's hash text finds the live object.
//
// Java hash codes are not unique: an entry whose object is gone is replaced by a new one of the same
// hash, while a hash that a live object holds refuses the newcomer with an error line and leaves it
// unregistered (its messages then go unrouted) instead of failing the game's ad call.
//
// Main thread only; no lock.

#include <memory>
#include <string>
#include <unordered_map>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

template <class T>
class WeakReferenceMap {
 public:
  // False when the key has no Java object or a live object holds its hash.
  bool Add(const NativeHandle& key, const std::shared_ptr<T>& reference) {
    if (key == NativeHandle::Zero) return false;
    const auto [entry, added] = dictionary_.try_emplace(key, reference);
    if (added) return true;
    if (!entry->second.expired()) {
      AdLogger::Error("WeakReferenceMap: an object is already registered for hash " +
                      std::to_string(key.GetHashCode()) + "; the new object is not registered");
      return false;
    }
    dictionary_.erase(entry);
    dictionary_.emplace(key, reference);
    return true;
  }

  // The live object of the key's hash, else none.
  std::shared_ptr<T> Get(const NativeHandle& key) const {
    const auto entry = dictionary_.find(key);
    return entry == dictionary_.end() ? nullptr : entry->second.lock();
  }

  void Remove(const NativeHandle& key) { dictionary_.erase(key); }

  // Whether an entry of the key's hash exists, alive or not.
  bool ContainsKey(const NativeHandle& key) const { return dictionary_.contains(key); }

 private:
  std::unordered_map<NativeHandle, std::weak_ptr<T>, std::hash<NativeHandle>, NativeHandle::EqualByHash> dictionary_;
};

}  // namespace Qalvi::QADE

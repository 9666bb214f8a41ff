#pragma once
// A thread-safe memo of a load function: a read answers the stored value or loads, stores and answers
// it. No eviction and no expiry: once Capacity values are stored, further misses load on every read
// without being stored, until Flush. Every loaded value is stored, an empty one included, so a key
// that loaded nothing is not loaded again. Loads run under the lock: loads through one cache are
// serialised, two threads that miss one key load it once, and a load may read the cache again.

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Qalvi::Core::Util {

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class AutoCache {
 public:
  using LoadFunction = std::function<TValue(const TKey&)>;

  static constexpr std::int32_t DefaultCapacity = std::numeric_limits<std::int32_t>::max();

  explicit AutoCache(LoadFunction lazyLoadFunc, std::int32_t capacity = DefaultCapacity)
      : Capacity(capacity), lazyLoadFunc_(std::move(lazyLoadFunc)) {}
  AutoCache(const AutoCache&) = delete;
  AutoCache& operator=(const AutoCache&) = delete;

  // A load that throws reaches the reader and stores nothing.
  TValue operator[](const TKey& key) { return GetOrCache(key); }

  std::vector<TKey> Keys() const {
    std::lock_guard lock(lock_);
    std::vector<TKey> keys;
    keys.reserve(cache_.size());
    for (const auto& entry : cache_) keys.push_back(entry.first);
    return keys;
  }

  std::vector<TValue> Values() const {
    std::lock_guard lock(lock_);
    std::vector<TValue> values;
    values.reserve(cache_.size());
    for (const auto& entry : cache_) values.push_back(entry.second);
    return values;
  }

  void Flush() {
    std::lock_guard lock(lock_);
    cacheCount_ = 0;
    cache_.clear();
  }

  const std::int32_t Capacity;

 private:
  TValue GetOrCache(const TKey& key) {
    std::lock_guard lock(lock_);
    if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
    if (cacheCount_ >= Capacity) return lazyLoadFunc_(key);
    TValue value = lazyLoadFunc_(key);
    ++cacheCount_;
    cache_.emplace(key, value);
    return value;
  }

  LoadFunction lazyLoadFunc_;
  std::unordered_map<TKey, TValue, Hash> cache_;
  mutable std::recursive_mutex lock_;
  std::int32_t cacheCount_ = 0;
};

}  // namespace Qalvi::Core::Util

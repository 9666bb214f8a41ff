#pragma once
// A bounded in-memory cache in front of an asynchronous source. A derived class supplies Fetch (one key
// or a set) and IsNewer; the cache answers from memory when it can, fetches what is missing, keeps at
// most `max` keys and evicts the least recently used key when a new one needs room. Entries never
// expire; a stored value is replaced only by one IsNewer prefers.
//
// Thread-safe: one lock guards the entries, and Fetch always runs with it released, so two misses of
// one key each fetch. The cache must outlive the fetches it started (their continuations store into it).

#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Options/Option.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"

namespace Qalvi::Core::Util {

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class AsyncCacheBase {
 public:
  using Map = std::unordered_map<TKey, TValue, Hash, KeyEqual>;
  using KeySet = std::unordered_set<TKey, Hash, KeyEqual>;

  static constexpr int DefaultMax = 1024;

  AsyncCacheBase() : AsyncCacheBase(DefaultMax) {}
  // Not checked: a capacity below 1 keeps one key.
  explicit AsyncCacheBase(int max) : max_(max) { cache_.reserve(max > 0 ? static_cast<std::size_t>(max) : 0); }
  virtual ~AsyncCacheBase() = default;
  AsyncCacheBase(const AsyncCacheBase&) = delete;
  AsyncCacheBase& operator=(const AsyncCacheBase&) = delete;

  virtual int Count() const {
    std::lock_guard lock(lock_);
    return static_cast<int>(cache_.size());
  }

  // The cached value, else the fetched one (a newer value cached meanwhile wins); none when the source
  // has none. A failed or canceled fetch ends the task the same way.
  virtual sys::Task<Option<TValue>> Get(const TKey& key) {
    if (auto cached = GetDirect(key); cached.IsSet()) return sys::Task<>::FromResult(std::move(cached));
    return Tasks::QTaskExtensions::CallbackOrForwardErrors(
        Fetch(key), [this, key](const sys::Task<Option<TValue>>& fetched) {
          const Option<TValue>& found = fetched.Result();
          if (!found.IsSet()) return Option<TValue>::None();
          std::lock_guard lock(lock_);
          Store(key, found.Value());
          return Option<TValue>::Some(cache_.find(key)->second.value);
        });
  }

  // The cached and fetched values of `keys`; keys the source does not have are absent.
  virtual sys::Task<Map> Get(const KeySet& keys) {
    Map collected = GetDirect(keys);
    if (collected.size() == keys.size()) return sys::Task<>::FromResult(std::move(collected));
    KeySet missing;
    for (const TKey& key : keys) {
      if (!collected.contains(key)) missing.insert(key);
    }
    return Tasks::QTaskExtensions::CallbackOrForwardErrors(
        Fetch(missing), [this, missing, collected = std::move(collected)](const sys::Task<Map>& fetched) mutable {
          std::lock_guard lock(lock_);
          Store(fetched.Result());
          for (const TKey& key : missing) {
            if (const auto found = cache_.find(key); found != cache_.end()) collected.emplace(key, found->second.value);
          }
          return std::move(collected);
        });
  }

  // Never fetches.
  virtual Option<TValue> GetDirect(const TKey& key) {
    std::lock_guard lock(lock_);
    const auto found = cache_.find(key);
    if (found == cache_.end()) return Option<TValue>::None();
    MarkMostRecent(found->second);
    return Option<TValue>::Some(found->second.value);
  }

  virtual Map GetDirect(const KeySet& keys) {
    std::lock_guard lock(lock_);
    Map collected;
    for (const TKey& key : keys) {
      const auto found = cache_.find(key);
      if (found == cache_.end()) continue;
      MarkMostRecent(found->second);
      collected.emplace(key, found->second.value);
    }
    return collected;
  }

  // True when the value was stored; a cached key becomes the most recent either way.
  virtual bool Update(const TKey& key, TValue updated) {
    std::lock_guard lock(lock_);
    return Store(key, std::move(updated));
  }

  // The keys whose values were stored. A map larger than the capacity empties the cache first and then
  // leaves it holding more keys than the capacity.
  virtual KeySet Update(const Map& updates) {
    std::lock_guard lock(lock_);
    return Store(updates);
  }

  virtual void Evict(const TKey& key) {
    std::lock_guard lock(lock_);
    const auto found = cache_.find(key);
    if (found == cache_.end()) return;
    list_.erase(found->second.node);
    cache_.erase(found);
  }

  virtual void EvictAll() {
    std::lock_guard lock(lock_);
    cache_.clear();
    list_.clear();
  }

 protected:
  // None when the source has no value.
  virtual sys::Task<Option<TValue>> Fetch(const TKey& key) = 0;
  // The values found.
  virtual sys::Task<Map> Fetch(const KeySet& keys) = 0;
  // True when `other` should replace `original`.
  virtual bool IsNewer(const TValue& original, const TValue& other) = 0;

 private:
  // The key's place in the recency list (most recent first) and its value.
  struct CacheOptimization {
    typename std::list<TKey>::iterator node;
    TValue value;
  };

  void MarkMostRecent(CacheOptimization& entry) { list_.splice(list_.begin(), list_, entry.node); }

  void EvictLeastRecent() {
    cache_.erase(list_.back());
    list_.pop_back();
  }

  void Insert(const TKey& key, TValue value) {
    list_.push_front(key);
    cache_.emplace(key, CacheOptimization{list_.begin(), std::move(value)});
  }

  // Replaces a cached value only when IsNewer prefers the new one.
  bool Replace(CacheOptimization& entry, TValue updated) {
    MarkMostRecent(entry);
    if (!IsNewer(entry.value, updated)) return false;
    entry.value = std::move(updated);
    return true;
  }

  bool Store(const TKey& key, TValue updated) {
    if (const auto found = cache_.find(key); found != cache_.end()) return Replace(found->second, std::move(updated));
    if (!cache_.empty() && static_cast<long long>(cache_.size()) >= max_) EvictLeastRecent();
    Insert(key, std::move(updated));
    return true;
  }

  KeySet Store(const Map& updates) {
    KeySet stored;
    if (updates.empty()) return stored;
    const long long incoming = static_cast<long long>(updates.size());
    if (incoming > max_) {
      cache_.clear();
      list_.clear();
    } else {
      // Every entry counts as new, even one whose key is cached.
      while (!list_.empty() && static_cast<long long>(cache_.size()) > max_ - incoming) EvictLeastRecent();
    }
    for (const auto& [key, value] : updates) {
      const auto found = cache_.find(key);
      if (found == cache_.end()) {
        Insert(key, value);
        stored.insert(key);
      } else if (Replace(found->second, value)) {
        stored.insert(key);
      }
    }
    return stored;
  }

  const long long max_;
  std::unordered_map<TKey, CacheOptimization, Hash, KeyEqual> cache_;
  std::list<TKey> list_;
  mutable std::mutex lock_;
};

}  // namespace Qalvi::Core::Util

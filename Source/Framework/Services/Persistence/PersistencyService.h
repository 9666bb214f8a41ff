#pragma once
// The persistence service: an in-memory cache per value kind in front of the back-end stores. Every
// write goes to the cache and to each store; a read comes from the cache, else from the first store
// that holds the key, and is then compared with every shadow store, whose first disagreement on a key
// in a run is reported through OnAdapterFailed. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapter.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapterFuture.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Persistence {

class PersistencyService final : public Core::AbstractService, public IPersistencyService {
 public:
  // The stores in the order they are written and read; those that are also shadow stores are
  // compared with every read. A null store throws sys::ArgumentNullException.
  explicit PersistencyService(std::vector<std::shared_ptr<IDataStoreAdapter>> backEndDBs);

  sys::SubscriptionId AddOnAdapterFailed(AdapterFailedHandler handler) override;
  bool RemoveOnAdapterFailed(sys::SubscriptionId id) override;
  sys::SubscriptionId AddListener(std::string_view key, OnKeyChangedEvent callback) override;
  bool RemoveListener(std::string_view key, sys::SubscriptionId callback) override;

  void SetFloat(std::string_view key, float valueToSet, bool flush) override;
  void SetLong(std::string_view key, std::int64_t valueToSet, bool flush) override;
  void SetInt(std::string_view key, std::int32_t valueToSet, bool flush) override;
  void SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool flush) override;
  void SetBool(std::string_view key, bool valueToSet, bool flush) override;
  void Remove(std::string_view key) override;
  void DeleteAll() override;
  void PersistData() override;

  bool HasKey(std::string_view key) override;
  float GetFloat(std::string_view key, float def) override;
  std::int64_t GetLong(std::string_view key, std::int64_t def) override;
  std::int32_t GetInt(std::string_view key, std::int32_t def) override;
  std::optional<std::string> GetString(std::string_view key, const std::optional<std::string>& def) override;
  bool GetBool(std::string_view key, bool def) override;

  void Start() override;
  void Destroy() override;

  // A store added later is written and read, but never treated as a shadow store.
  void AddDatabase(std::shared_ptr<IDataStoreAdapter> adapter);
  void RemoveDatabase(const std::shared_ptr<IDataStoreAdapter>& adapter);

 private:
  template <class T>
  using Cache = std::map<std::string, T, std::less<>>;
  using KeyChangedEvent = sys::Event<std::string_view, const PersistedValue&>;

  template <class T, class Write>
  void Set(Cache<T>& cache, std::string_view key, const T& valueToSet, const Write& write);
  template <class T, class Read>
  T Get(const Cache<T>& cache, std::string_view key, const T& def, const Read& read);
  template <class T, class Read>
  void CompareWithShadows(std::string_view key, const T& value, const Read& read);
  void ReportMismatch(std::string_view key, const PersistedValue& value, IDataStoreAdapterFuture& adapterFuture);
  void WarnIfLarge(std::string_view key, const std::optional<std::string>& value) const;
  // Calls every store in order; a store's exception is logged and the next store is called.
  template <class Write>
  void WriteToEveryAdapter(const Write& write);
  // Inside a handler: the exception being handled.
  void LogAdapterException(std::string_view message, const IDataStoreAdapter& adapter) const;

  std::map<std::string, std::unique_ptr<KeyChangedEvent>, std::less<>> eventListeners_;
  std::vector<std::shared_ptr<IDataStoreAdapter>> adapters_;
  std::vector<std::shared_ptr<IDataStoreAdapterFuture>> futureAdapters_;
  // The keys already reported in this run.
  std::set<std::string, std::less<>> dataInconsistencyLock_;
  Cache<std::int32_t> cacheIntValues_;
  Cache<float> cacheFloatValues_;
  Cache<std::int64_t> cacheLongValues_;
  Cache<bool> cacheBoolValues_;
  Cache<std::optional<std::string>> cacheStringValues_;
  sys::Event<IPersistencyService&, const AdapterFailedEventArgs&> onAdapterFailed_;
};

}  // namespace TovelGames::Framework::Services::Persistence

/*
 * Runs every typed call through two shared templates; the public setters and getters only supply a
 * cache and a lambda that calls the matching store method. Set fills the cache, tries the stores
 * in order, then raises the key's event. Get takes one value from the cache or a store and passes
 * it to CompareWithShadows, which runs the same lambda on each shadow store and may go on to
 * ReportMismatch. Failures while writing or comparing end in LogAdapterException, while failures
 * in the main read reach the caller.
 */
#include "Source/Framework/Services/Persistence/PersistencyService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/TypeName.h"
#include "Base/Utf16.h"
#include "Source/Framework/Services/Persistence/MismatchPayload.h"
#include "Source/Framework/Services/Persistence/PersistencyServiceConsts.h"
#include "Source/Framework/Services/Persistence/ValueAgreement.h"

namespace TovelGames::Framework::Services::Persistence {
namespace {

constexpr std::string_view kWriteFailed =
    "Future adapter got exception while writing: '{0}' when execution a command. Adapter: {1} Trace: {2}";
constexpr std::string_view kReadFailed =
    "Future adapter got exception while reading: '{0}' when execution a command. Adapter: {1} Trace: {2}";

}  // namespace

template <class Write>
void PersistencyService::WriteToEveryAdapter(const Write& write) {
  // The loop walks the live list, so a store must not add or remove databases from inside a write:
  // that would invalidate the iteration.
  for (const auto& adapter : adapters_) {
    try {
      write(*adapter);
    } catch (...) {
      LogAdapterException(kWriteFailed, *adapter);
    }
  }
}

template <class T, class Write>
void PersistencyService::Set(Cache<T>& cache, std::string_view key, const T& valueToSet, const Write& write) {
  // Cached before any store is tried, so later reads in this run see the new value even if every
  // store refuses it.
  cache.insert_or_assign(std::string(key), valueToSet);
  WriteToEveryAdapter(write);
  // Listeners come last, so one that reads the key back gets the new value, and one that throws
  // undoes nothing.
  if (const auto listeners = eventListeners_.find(key); listeners != eventListeners_.end()) {
    listeners->second->Raise(key, PersistedValue(std::in_place_type<T>, valueToSet));
  }
}

template <class T, class Read>
T PersistencyService::Get(const Cache<T>& cache, std::string_view key, const T& def, const Read& read) {
  T value = def;
  if (const auto cached = cache.find(key); cached != cache.end()) {
    value = cached->second;
  } else {
    // The first store holding the key settles the read. If it keeps the key as another kind it
    // answers `def`, and later stores are not asked.
    const auto holder =
        std::find_if(adapters_.begin(), adapters_.end(), [key](const auto& adapter) { return adapter->HasKey(key); });
    if (holder != adapters_.end()) value = read(**holder);
  }
  // Runs for cached and default values too. `read` carries the caller's `def`, so a key missing
  // everywhere agrees. With 5 cached and a shadow lacking the key, GetInt(key, 0) compares 5 with
  // 0 and reports, while GetInt(key, 5) finds no difference.
  CompareWithShadows(key, value, read);
  return value;
}

template <class T, class Read>
void PersistencyService::CompareWithShadows(std::string_view key, const T& value, const Read& read) {
  for (const auto& adapterFuture : futureAdapters_) {
    // The try also covers ReportMismatch, so an exception from building a report is logged as a
    // failed read and the caller still gets its value.
    try {
      if (!ValuesAgree(value, read(*adapterFuture))) {
        ReportMismatch(key, PersistedValue(std::in_place_type<T>, value), *adapterFuture);
      }
    } catch (...) {
      LogAdapterException(kReadFailed, *adapterFuture);
    }
  }
}

PersistencyService::PersistencyService(std::vector<std::shared_ptr<IDataStoreAdapter>> backEndDBs) {
  for (auto& adapter : backEndDBs) {
    if (!adapter) throw sys::ArgumentNullException("backEndDBs holds a null adapter.");
    // The cast shares ownership, leaving a shadow store in both lists: adapters_ for writing,
    // futureAdapters_ for comparing. It must precede the move below, which empties `adapter`.
    if (auto future = std::dynamic_pointer_cast<IDataStoreAdapterFuture>(adapter)) {
      futureAdapters_.push_back(std::move(future));
    }
    adapters_.push_back(std::move(adapter));
  }
}

sys::SubscriptionId PersistencyService::AddOnAdapterFailed(AdapterFailedHandler handler) {
  return onAdapterFailed_.Subscribe(std::move(handler));
}

bool PersistencyService::RemoveOnAdapterFailed(sys::SubscriptionId id) { return onAdapterFailed_.Unsubscribe(id); }

sys::SubscriptionId PersistencyService::AddListener(std::string_view key, OnKeyChangedEvent callback) {
  // An existing key keeps its event and listeners; a new entry holds a null pointer until the next
  // line fills it.
  auto [entry, created] = eventListeners_.try_emplace(std::string(key));
  if (created) entry->second = std::make_unique<KeyChangedEvent>();
  return entry->second->Subscribe(std::move(callback));
}

bool PersistencyService::RemoveListener(std::string_view key, sys::SubscriptionId callback) {
  const auto entry = eventListeners_.find(key);
  return entry != eventListeners_.end() && entry->second->Unsubscribe(callback);
}

void PersistencyService::SetFloat(std::string_view key, float valueToSet, bool flush) {
  Set(cacheFloatValues_, key, valueToSet,
      [&](IDataStoreAdapter& adapter) { adapter.SetFloat(key, valueToSet, flush); });
}

void PersistencyService::SetLong(std::string_view key, std::int64_t valueToSet, bool flush) {
  Set(cacheLongValues_, key, valueToSet, [&](IDataStoreAdapter& adapter) { adapter.SetLong(key, valueToSet, flush); });
}

void PersistencyService::SetInt(std::string_view key, std::int32_t valueToSet, bool flush) {
  Set(cacheIntValues_, key, valueToSet, [&](IDataStoreAdapter& adapter) { adapter.SetInt(key, valueToSet, flush); });
}

void PersistencyService::SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool flush) {
  WarnIfLarge(key, valueToSet);
  Set(cacheStringValues_, key, valueToSet,
      [&](IDataStoreAdapter& adapter) { adapter.SetString(key, valueToSet, flush); });
}

void PersistencyService::SetBool(std::string_view key, bool valueToSet, bool flush) {
  Set(cacheBoolValues_, key, valueToSet, [&](IDataStoreAdapter& adapter) { adapter.SetBool(key, valueToSet, flush); });
}

void PersistencyService::Remove(std::string_view key) {
  // A key can sit in several caches at once: SetInt("k", 1) then SetString("k", "x") fills two.
  // All five must forget it, or a later read of the other kind would still find the old value.
  // Listeners are not called.
  const auto forget = [key](auto& cache) {
    if (const auto found = cache.find(key); found != cache.end()) cache.erase(found);
  };
  forget(cacheIntValues_);
  forget(cacheFloatValues_);
  forget(cacheLongValues_);
  forget(cacheStringValues_);
  forget(cacheBoolValues_);
  WriteToEveryAdapter([key](IDataStoreAdapter& adapter) { adapter.Remove(key); });
}

void PersistencyService::DeleteAll() {
  WriteToEveryAdapter([](IDataStoreAdapter& adapter) { adapter.DeleteAll(); });
  cacheIntValues_.clear();
  cacheFloatValues_.clear();
  cacheLongValues_.clear();
  cacheStringValues_.clear();
  cacheBoolValues_.clear();
}

void PersistencyService::PersistData() {
  WriteToEveryAdapter([](IDataStoreAdapter& adapter) { adapter.PersistData(); });
}

bool PersistencyService::HasKey(std::string_view key) {
  return std::any_of(adapters_.begin(), adapters_.end(), [key](const auto& adapter) { return adapter->HasKey(key); });
}

float PersistencyService::GetFloat(std::string_view key, float def) {
  return Get(cacheFloatValues_, key, def, [&](IDataStoreAdapter& adapter) { return adapter.GetFloat(key, def); });
}

std::int64_t PersistencyService::GetLong(std::string_view key, std::int64_t def) {
  return Get(cacheLongValues_, key, def, [&](IDataStoreAdapter& adapter) { return adapter.GetLong(key, def); });
}

std::int32_t PersistencyService::GetInt(std::string_view key, std::int32_t def) {
  return Get(cacheIntValues_, key, def, [&](IDataStoreAdapter& adapter) { return adapter.GetInt(key, def); });
}

std::optional<std::string> PersistencyService::GetString(std::string_view key, const std::optional<std::string>& def) {
  return Get(cacheStringValues_, key, def, [&](IDataStoreAdapter& adapter) { return adapter.GetString(key, def); });
}

bool PersistencyService::GetBool(std::string_view key, bool def) {
  return Get(cacheBoolValues_, key, def, [&](IDataStoreAdapter& adapter) { return adapter.GetBool(key, def); });
}

void PersistencyService::Start() { logger().Info("Databases set up and ready!"); }

// Makes writes that were set without `flush` durable when the service is shut down.
void PersistencyService::Destroy() { PersistData(); }

void PersistencyService::AddDatabase(std::shared_ptr<IDataStoreAdapter> adapter) {
  if (!adapter) throw sys::ArgumentNullException("adapter");
  if (std::find(adapters_.begin(), adapters_.end(), adapter) == adapters_.end()) adapters_.push_back(std::move(adapter));
}

void PersistencyService::RemoveDatabase(const std::shared_ptr<IDataStoreAdapter>& adapter) {
  std::erase(adapters_, adapter);
}

void PersistencyService::ReportMismatch(std::string_view key, const PersistedValue& value,
                                        IDataStoreAdapterFuture& adapterFuture) {
  // Marked before the report is built, so a handler that reads the same key cannot start a second
  // report, and a report that fails is not retried. The mark is per key, not per store or kind: if
  // two shadows disagree on "level", only the first is reported.
  if (!dataInconsistencyLock_.emplace(key).second) return;
  DataStorePayload payload = BuildMismatchPayload(adapterFuture.Name(), key, value);
  adapterFuture.FillPayloadForKey(key, payload);
  onAdapterFailed_.Raise(*this, AdapterFailedEventArgs(std::move(payload)));
}

void PersistencyService::WarnIfLarge(std::string_view key, const std::optional<std::string>& value) const {
  // Only warns; the value is still written whole. For example, 6000 two-byte characters take 12000
  // bytes, so they are counted, but make 6000 units and pass silently.
  constexpr std::size_t limit = PersistencyServiceConsts::DataSizeWarningLimitInBytes;
  // A UTF-8 text has no more UTF-16 units than bytes: most texts need no count.
  if (!value || value->size() <= limit || sys::Utf16Length(*value) <= limit) return;
  logger().Warn(
      "You are setting a data is larger than {0}KB for key '{1}'. Please use a dedicated persistent file for this "
      "instead of using {2}.",
      sys::ToInvariantString(static_cast<double>(limit) / 1024, "F2"), key, "PersistencyService");
}

void PersistencyService::LogAdapterException(std::string_view message, const IDataStoreAdapter& adapter) const {
  // Outside a catch block this would be a null pointer, so callers log from within their handler.
  const std::exception_ptr exception = std::current_exception();
  logger().Warn(message, sys::ExceptionMessage(exception), sys::DynamicTypeName(adapter),
                sys::ExceptionStackTrace(exception));
}

}  // namespace TovelGames::Framework::Services::Persistence

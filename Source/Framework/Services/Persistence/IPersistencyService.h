#pragma once
// The typed key-value store every subsystem keeps its saved state in. Main thread only, except the
// OnAdapterFailed subscription, which any thread may change.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Persistence/AdapterFailedEventArgs.h"
#include "Source/Framework/Services/Persistence/PersistedValue.h"

namespace TovelGames::Framework::Services::Persistence {

// Called with the key and the value just written.
using OnKeyChangedEvent = std::function<void(std::string_view key, const PersistedValue& value)>;

class IPersistencyService : public virtual Core::IService {
 public:
  using AdapterFailedHandler = std::function<void(IPersistencyService& sender, const AdapterFailedEventArgs& args)>;

  virtual sys::SubscriptionId AddOnAdapterFailed(AdapterFailedHandler handler) = 0;
  virtual bool RemoveOnAdapterFailed(sys::SubscriptionId id) = 0;

  // Listeners of a key run in subscription order after each Set of it; a listener's exception reaches
  // the caller of Set once every store has been written.
  virtual sys::SubscriptionId AddListener(std::string_view key, OnKeyChangedEvent callback) = 0;
  // False when the key has no such listener.
  virtual bool RemoveListener(std::string_view key, sys::SubscriptionId callback) = 0;

  // A store's failure is logged, never raised. `flush` makes the write durable at once.
  virtual void SetFloat(std::string_view key, float valueToSet, bool flush = false) = 0;
  virtual void SetLong(std::string_view key, std::int64_t valueToSet, bool flush = false) = 0;
  virtual void SetInt(std::string_view key, std::int32_t valueToSet, bool flush = false) = 0;
  // None stores no value.
  virtual void SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool flush = false) = 0;
  virtual void SetBool(std::string_view key, bool valueToSet, bool flush = false) = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual void PersistData() = 0;

  // Whether some store holds the key; values only written in this run do not count. A store's
  // failure reaches the caller of a read.
  virtual bool HasKey(std::string_view key) = 0;
  // The value written in this run, else the first store's that holds the key, else `def`.
  virtual float GetFloat(std::string_view key, float def) = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t def) = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t def) = 0;
  virtual std::optional<std::string> GetString(std::string_view key, const std::optional<std::string>& def) = 0;
  virtual bool GetBool(std::string_view key, bool def) = 0;
};

}  // namespace TovelGames::Framework::Services::Persistence

#pragma once
// The stored answer of a consent regime (GDPR, CCPA): its status, whether it changed since the back-end
// last accepted it, and the applicability of this and of the previous check. Every write is flushed.

#include <memory>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"

namespace TovelGames::Framework::Services::Persistence {
class IPersistencyService;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

// The member's name, for log texts.
std::string_view ConsentStatusName(ConsentStatus value);
std::string_view ConsentDetailName(ConsentDetail value);

class ConsentStore {
 public:
  struct Keys {
    std::string_view status;
    std::string_view changed;
    std::string_view synced;
    std::string_view applicable;
    std::string_view wasApplicable;
  };

  // adapterName names the regime in the log of an unreadable stored value.
  ConsentStore(Keys keys, std::shared_ptr<Persistence::IPersistencyService> persistency, std::string adapterName,
               const Core::Logging::Logger& logger);

  bool HasStatus() const;
  // A stored value out of range reads as NoResponse, with an error log.
  ConsentStatus Status() const;
  bool IsChanged() const;
  bool IsSynced() const;
  bool IsApplicable() const;
  bool WasApplicable() const;

  // The previous applicability moves to the "was" key.
  void StoreApplicability(bool applies);
  // A new answer: changed, not synced.
  void StoreChangedStatus(ConsentStatus status);
  void StoreStatus(ConsentStatus status);
  // The back-end has the answer.
  void StoreSynced();

  // The store's own reading of an enumeration kept as a number, with the same error log.
  ConsentDetail ReadDetail(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  void SetBool(std::string_view key, bool value);
  void SetInt(std::string_view key, std::int32_t value);
  bool HasKey(std::string_view key) const;
  Persistence::IPersistencyService& Persistency() const { return *persistency_; }

 private:
  void LogUnreadable(std::int32_t stored) const;

  Keys keys_;
  std::shared_ptr<Persistence::IPersistencyService> persistency_;
  std::string adapterName_;
  const Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

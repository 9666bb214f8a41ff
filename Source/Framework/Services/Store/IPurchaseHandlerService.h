#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Store/PurchaseInfo.h"
#include "Source/Framework/Services/Store/StoreProduct.h"

namespace TovelGames::Framework::Services::Store {

// Completed purchases kept until the game commits them, and the store's initialisation outcome.
class IPurchaseHandler {
 public:
  virtual ~IPurchaseHandler() = default;
  // At once when the outcome is known, else when it arrives, on the main thread.
  virtual void EnsureStoreInitialization(std::function<void(bool)> callback) = 0;
  virtual sys::Task<bool> WaitForStoreInitialization() = 0;
  virtual bool HasUnhandledPurchaseItem() const = 0;
  virtual std::optional<std::vector<PurchaseInfo>> GetPurchaseItemList() const = 0;
  virtual std::optional<std::vector<StoreProduct>> GetStoreItemList() const = 0;
  virtual void CommitAll() = 0;
  virtual bool Commit(const StoreProduct& product) = 0;
  virtual bool Commit(const std::string& productId) = 0;
  // Whether the platform transaction, by its delivery id (DeliveryIdOf), was granted already: a
  // platform that never heard of its confirmation delivers it again at the next start. An empty id is
  // never granted.
  virtual bool WasGranted(const std::string& transactionId) const = 0;
  // Called right after the grant is saved; the id is flushed at once with the record.
  virtual void MarkGranted(const std::string& transactionId) = 0;
};

class IPurchaseHandlerService : public IPurchaseHandler, public virtual Core::IService {};

}  // namespace TovelGames::Framework::Services::Store

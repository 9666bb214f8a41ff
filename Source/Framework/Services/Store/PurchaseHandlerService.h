#pragma once
// Records every purchase the store service completes, durably, until the game commits it. It
// subscribes to the store before the game's store provider does, so a record is saved before the
// game's confirm callback can commit it. It also keeps the ids of the platform transactions the game
// granted (the most recent ones), so that a transaction the platform delivers again is neither
// recorded nor granted twice. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/Store/IPurchaseHandlerService.h"
#include "Source/Framework/Services/Store/IStoreService.h"

namespace TovelGames::Framework::Services::Store {

class PurchaseHandlerService final : public Core::AbstractService,
                                     public IPurchaseHandlerService,
                                     public std::enable_shared_from_this<PurchaseHandlerService> {
 public:
  static constexpr std::string_view PurchaseHandlerPersistencyKey = "PurchaseHandlerPersistencyKey";
  static constexpr std::string_view GrantedTransactionsPersistencyKey = "PurchaseHandlerGrantedTransactions";
  // A platform delivers an unconfirmed transaction again only at the next starts: the recent ones do.
  static constexpr std::size_t GrantedTransactionsKept = 100;

  PurchaseHandlerService();

  // Subscribes to the store and reads the stored record.
  void Awake() override;
  void Destroy() override {
    _unhandledPurchaseItems = PurchaseDataRoot();
    _grantedTransactionIds.clear();
  }
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_storeService, &_persistencyService}; }

  void EnsureStoreInitialization(std::function<void(bool)> callback) override;
  sys::Task<bool> WaitForStoreInitialization() override;
  bool HasUnhandledPurchaseItem() const override { return _unhandledPurchaseItems.IsUnhandled(); }
  std::optional<std::vector<PurchaseInfo>> GetPurchaseItemList() const override {
    return _unhandledPurchaseItems.purchaseInfoList;
  }
  std::optional<std::vector<StoreProduct>> GetStoreItemList() const override;
  void CommitAll() override;
  bool Commit(const StoreProduct& product) override { return Commit(product.ProductId()); }
  bool Commit(const std::string& productId) override;
  bool WasGranted(const std::string& transactionId) const override;
  void MarkGranted(const std::string& transactionId) override;

 private:
  void OnPurchaseCompleted(const StoreProduct& product);
  void CompleteStoreInitialization(bool result);
  void Load();
  void LoadGrantedTransactions();
  void Save();

  Core::ServiceDependency<IStoreService> _storeService;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  PurchaseDataRoot _unhandledPurchaseItems;
  // Oldest first.
  std::vector<std::string> _grantedTransactionIds;
  std::optional<sys::TaskCompletionSource<bool>> _storeInitializationCompleter;
  std::optional<bool> _storeInitializationResult;
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Store

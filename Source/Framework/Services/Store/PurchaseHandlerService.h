#pragma once
// Records every purchase the store service completes, durably, until the game commits it. It
// subscribes to the store before the game's store provider does, so a record is saved before the
// game's confirm callback can commit it. Main thread only.

#include <memory>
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

  PurchaseHandlerService();

  // Subscribes to the store and reads the stored record.
  void Awake() override;
  void Destroy() override { _unhandledPurchaseItems = PurchaseDataRoot(); }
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

 private:
  void OnPurchaseCompleted(const StoreProduct& product);
  void CompleteStoreInitialization(bool result);
  void Load();
  void Save();

  Core::ServiceDependency<IStoreService> _storeService;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  PurchaseDataRoot _unhandledPurchaseItems;
  std::optional<sys::TaskCompletionSource<bool>> _storeInitializationCompleter;
  std::optional<bool> _storeInitializationResult;
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Store

#pragma once
// The game's store: starts the store service with the catalogue's products, keeps one set of the
// game's callbacks per purchase under way, maps store failures onto StoreError and grants every
// completed purchase, with or without a screen waiting for it, once per platform transaction. Main
// thread only.

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Store/IPurchaseHandlerService.h"
#include "Source/Framework/Services/Store/IStore.h"
#include "Source/Framework/Services/Store/IStoreService.h"

namespace Plovix::Shell {

class IAPStoreServiceProvider final : public TovelGames::Framework::Services::Store::IStore,
                                      public std::enable_shared_from_this<IAPStoreServiceProvider> {
 public:
  using Product = TovelGames::Framework::Services::Store::Product;
  using StoreError = TovelGames::Framework::Services::Store::StoreError;
  using StoreProduct = TovelGames::Framework::Services::Store::StoreProduct;

  static constexpr int StarterPackCoins = 3400;

  explicit IAPStoreServiceProvider(std::shared_ptr<const TovelGames::Framework::Services::Store::Config> config);

  // Subscribes to the store service, then wakes it again (a fresh platform adapter).
  void Awake() override;
  // Asks the store service to start with the catalogue, then starts it again (its handlers attach).
  void Start() override;
  void Destroy() override;
  std::vector<TovelGames::Framework::Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_storeService, &_purchaseHandler};
  }

  bool isFetchingProducts() const override { return _isFetchingProducts; }
  bool isPurchasingProduct() const override { return _isPurchasingProduct; }
  bool isRestoringPurchases() const override { return _isRestoringPurchases; }

  void FetchProducts(FetchCallback callback) override;
  void RestorePurchases(RestoreCallback callback) override;
  void PurchaseProductWithID(const std::string& id, ConfirmCallback confirm, FailureCallback failure,
                             DeferredCallback deferred) override;
  void PurchaseProductWithType(std::int32_t type, ConfirmCallback confirm, FailureCallback failure,
                               DeferredCallback deferred) override;

 private:
  struct PurchaseCallbackWrapper {
    Product product;
    ConfirmCallback OnConfirm;
    FailureCallback OnFailure;
    DeferredCallback OnDeferred;
  };

  void InitializeStore();
  void RunFetchCallbacks(bool result);
  std::optional<PurchaseCallbackWrapper> TakeCallbacks(const std::string& productId);
  void Grant(const Product& product, const std::string& deliveryId);

  void OnStoreInitialized(const std::vector<StoreProduct>& storeProducts);
  void OnStoreInitializeFailed(TovelGames::Framework::Services::Store::StoreInitializationFailureReason reason);
  void OnPurchaseComplete(const StoreProduct& storeProduct);
  void OnPurchaseFailed(const std::string& productId, TovelGames::Framework::Services::Store::StorePurchaseFailureReason reason);
  void OnRestoreResult(bool result);
  void OnPurchaseDeferred(const StoreProduct& storeProduct);

  bool _isFetchingProducts = false;
  bool _isPurchasingProduct = false;
  bool _isRestoringPurchases = false;
  TovelGames::Framework::Core::ServiceDependency<TovelGames::Framework::Services::Store::IStoreService> _storeService;
  TovelGames::Framework::Core::ServiceDependency<TovelGames::Framework::Services::Store::IPurchaseHandlerService>
      _purchaseHandler;
  std::vector<PurchaseCallbackWrapper> _purchaseCallbackList;
  std::vector<RestoreCallback> _restoreCallback;
  std::vector<FetchCallback> _fetchProductsCallback;
  const TovelGames::Framework::Core::Logging::Logger& _logger;
};

}  // namespace Plovix::Shell

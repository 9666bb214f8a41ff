/*
 * Passes purchase requests from the game's screens to the store service and turns the service's
 * events back into grants and callbacks. Awake subscribes the event handlers, Start hands over the
 * catalogue, and purchases and restores are refused until the service reports that it is
 * initialized. A purchase request leaves its callbacks in a list under the product id, and the
 * completed, failed or deferred event takes them out again. A completed purchase is checked by its
 * delivery id, granted, marked as granted and only then confirmed to the screen, so the grant does
 * not depend on anybody waiting.
 */
#include "Game/Shell/Store/IAPStoreServiceProvider.h"

#include <exception>
#include <utility>

#include "Base/StackTrace.h"
#include "Engine/Core/Console.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Game/Shell/Store/StoreManager.h"
#include "Source/Framework/Services/Store/Receipts.h"

namespace Plovix::Shell {

namespace {

namespace Store = TovelGames::Framework::Services::Store;
using TovelGames::Framework::Services::Finance::Reason;

// Reasons without a case of their own, including ones added later, come out as STORE_ERROR. A
// duplicate transaction gets the same ALREADY_OWNED with which PurchaseProductWithID refuses an
// owned product, so a screen can treat both alike.
Store::StoreError ToStoreError(Store::StorePurchaseFailureReason reason) {
  switch (reason) {
    case Store::StorePurchaseFailureReason::UserCancelled: return Store::StoreError::PURCHASE_CANCELLED;
    case Store::StorePurchaseFailureReason::DuplicateTransaction: return Store::StoreError::ALREADY_OWNED;
    default: return Store::StoreError::STORE_ERROR;
  }
}

// The scene's store manager; between scenes (or before the first menu) a fresh one over the stored
// flags, so that a grant is never lost: the next scene's manager reads what this one stored.
std::shared_ptr<StoreManager> CurrentStoreManager() {
  // The cast is needed because the interface has neither the OnBuy methods nor hasStarterPack. It
  // gives null both when nothing is bound and when another implementation is bound, and both cases
  // go on to the fresh manager.
  if (auto bound = std::dynamic_pointer_cast<StoreManager>(PlovixServiceProvider::GetService<IStoreManager>())) {
    return bound;
  }
  // Nothing here registers this manager, so it is woken and started by hand and lives only as long
  // as the caller's pointer. Two calls in a row may return two different objects.
  auto transient = std::make_shared<StoreManager>();
  transient->Awake();
  transient->Start();
  return transient;
}

// Whether the player holds the one-time product already; coin packs are never held.
bool Owns(const Store::Product& product) {
  // The default lets coin packs be bought any number of times, while the three one-time products
  // are refused before the platform is asked to charge.
  switch (product.type) {
    case ProductTypes::CoinDoubler: return CurrentStoreManager()->hasCoinDoubler();
    case ProductTypes::RemoveAds: return CurrentStoreManager()->hasRemoveAds();
    case ProductTypes::StarterPack: return CurrentStoreManager()->hasStarterPack();
    default: return false;
  }
}

}  // namespace

IAPStoreServiceProvider::IAPStoreServiceProvider(std::shared_ptr<const Store::Config> config)
    : IStore(std::move(config)),
      _logger(TovelGames::Framework::Core::Logging::Logger::Factory::Create<IAPStoreServiceProvider>()) {}

void IAPStoreServiceProvider::Awake() {
  _logger.Debug("Awake() started");
  // The handlers hold a weak pointer, so the service's handler lists do not keep this provider
  // alive and an event after its end does nothing. The provider must already be owned by a
  // shared_ptr here, which is why the constructor could not subscribe.
  const std::weak_ptr<IAPStoreServiceProvider> weak = weak_from_this();
  _storeService->AddInitializedHandler([weak](const std::vector<StoreProduct>& products) {
    if (auto self = weak.lock()) self->OnStoreInitialized(products);
  });
  _storeService->AddInitializeFailedHandler([weak](Store::StoreInitializationFailureReason reason) {
    if (auto self = weak.lock()) self->OnStoreInitializeFailed(reason);
  });
  _storeService->AddPurchaseFailedHandler([weak](const std::string& id, Store::StorePurchaseFailureReason reason) {
    if (auto self = weak.lock()) self->OnPurchaseFailed(id, reason);
  });
  _storeService->AddPurchaseCompleteHandler([weak](const StoreProduct& product) {
    if (auto self = weak.lock()) self->OnPurchaseComplete(product);
  });
  _storeService->AddRestoreProcessInitializedHandler([weak](bool result) {
    if (auto self = weak.lock()) self->OnRestoreResult(result);
  });
  _storeService->AddPurchaseDeferredHandler([weak](const StoreProduct& product) {
    if (auto self = weak.lock()) self->OnPurchaseDeferred(product);
  });
  // Comes after the subscriptions, so that an event raised while the service wakes already finds
  // its handler.
  _storeService->Awake();
  _logger.Debug("Awake() finished");
}

void IAPStoreServiceProvider::Start() {
  _logger.Debug("Initializing Store Service...");
  InitializeStore();
  _storeService->Start();
}

void IAPStoreServiceProvider::Destroy() { _storeService->Destroy(); }

void IAPStoreServiceProvider::InitializeStore() {
  // A call while an initialization is under way, or after one succeeded, does nothing. A failed
  // one clears the flag, so the next FetchProducts tries again.
  if (_isFetchingProducts || _storeService->Initialized()) return;
  // Set before Initialize is called: if the answer came within that call, setting the flag
  // afterwards would leave it true for good.
  _isFetchingProducts = true;
  std::vector<Store::StoreProductDefinition> definitions;
  for (const Product& product : config->defaultProducts()) {
    definitions.emplace_back(product.id,
                             product.isConsumable ? Store::StoreProductType::Consumable : Store::StoreProductType::NonConsumable,
                             product.id, product.id);
  }
  _storeService->Initialize(definitions);
}

void IAPStoreServiceProvider::FetchProducts(FetchCallback callback) {
  if (_storeService->Initialized()) {
    if (callback) callback(true);
    return;
  }
  // Queued before the initialization starts, so that an answer within that call still reaches this
  // callback. When one is under way already, the callback simply waits for its answer.
  _fetchProductsCallback.push_back(std::move(callback));
  InitializeStore();
}

void IAPStoreServiceProvider::RunFetchCallbacks(bool result) {
  // The count is taken once, so a callback that fetches again waits for the next answer. With two
  // waiting after a failure, the first may queue a third; the loop still ends after two and leaves
  // the third. The check for an empty list covers a nested run that has already drained it.
  const std::size_t count = _fetchProductsCallback.size();
  for (std::size_t i = 0; i < count && !_fetchProductsCallback.empty(); ++i) {
    // Taken out of the list before it runs, because the callback may call FetchProducts and change
    // the list.
    FetchCallback callback = std::move(_fetchProductsCallback.front());
    _fetchProductsCallback.erase(_fetchProductsCallback.begin());
    // Caught for each callback separately, so that one that throws does not keep the others from
    // their answer.
    try {
      if (callback) callback(result);
    } catch (const std::exception& error) {
      _logger.Fatal(std::string("Fetch callback throws an exception: ") + error.what() +
                    " StackTrace: " + sys::CaptureStackTrace());
    }
  }
}

void IAPStoreServiceProvider::OnStoreInitialized(const std::vector<StoreProduct>& storeProducts) {
  _logger.Debug("Store Service initialization successful.");
  std::vector<Product> fetched;
  for (const StoreProduct& storeProduct : storeProducts) {
    // Joins the store's data with the catalogue entry of the same id. A product the catalogue does
    // not know is dropped, and one the store did not report is absent from the fetched list.
    if (const std::optional<Product> catalogue = config->GetProductWithID(storeProduct.ProductId())) {
      fetched.emplace_back(storeProduct, *catalogue);
    }
  }
  // The products and flags are set before the callbacks run, so a callback can read the products
  // or start a purchase at once.
  setProducts(std::move(fetched));
  _isFetchingProducts = false;
  setCanMakePurchase(true);
  RunFetchCallbacks(true);
}

void IAPStoreServiceProvider::OnStoreInitializeFailed(Store::StoreInitializationFailureReason reason) {
  _logger.Debug(std::string("Store Service initialization failed with reason: ") + Store::NameOf(reason));
  // Cleared before the callbacks run; otherwise a callback that fetches again would be stopped by
  // the guard in InitializeStore.
  _isFetchingProducts = false;
  RunFetchCallbacks(false);
}

void IAPStoreServiceProvider::PurchaseProductWithType(std::int32_t type, ConfirmCallback confirm, FailureCallback failure,
                                                      DeferredCallback deferred) {
  const std::optional<Product> product = config->GetProductWithType(type);
  if (!product) {
    _logger.Warn("Store Service purchase failed due to product not found with type {0}.", type);
    if (failure) failure(StoreError::PRODUCT_NOT_AVAILABLE);
    return;
  }
  PurchaseProductWithID(product->id, std::move(confirm), std::move(failure), std::move(deferred));
}

void IAPStoreServiceProvider::PurchaseProductWithID(const std::string& id, ConfirmCallback confirm,
                                                    FailureCallback failure, DeferredCallback deferred) {
  _isPurchasingProduct = true;
  // Each refusal from here to the ownership check answers through the failure callback within this
  // call and queues nothing, so no later event can answer the same request again.
  if (!_storeService->Initialized()) {
    _logger.Warn("Store Service purchase failed due to Service not initialized.");
    if (failure) failure(StoreError::PRODUCTS_NOT_FETCHED);
    return;
  }
  const std::optional<Product> product = config->GetProductWithID(id);
  if (!product) {
    _logger.Warn("Store Service purchase failed due to product not found with id " + id + ".");
    if (failure) failure(StoreError::PRODUCT_NOT_AVAILABLE);
    return;
  }
  // The platform would charge again for what the store manager then ignores.
  if (Owns(*product)) {
    _logger.Warn("Store Service purchase refused: product " + id + " is owned already.");
    if (failure) failure(StoreError::ALREADY_OWNED);
    return;
  }
  _logger.Debug("Store Service purchase item starting with product id " + id);
  // Queued before the platform is asked, so that an event raised within Purchase finds the
  // callbacks.
  _purchaseCallbackList.push_back({*product, std::move(confirm), std::move(failure), std::move(deferred)});
  _storeService->Purchase(id);
}

std::optional<IAPStoreServiceProvider::PurchaseCallbackWrapper> IAPStoreServiceProvider::TakeCallbacks(
    const std::string& productId) {
  // Takes the oldest entry for the product, so two requests for the same id are answered in the
  // order they were made. Removing the entry before its callback runs means that each request is
  // answered at most once.
  for (auto it = _purchaseCallbackList.begin(); it != _purchaseCallbackList.end(); ++it) {
    if (it->product.id != productId) continue;
    PurchaseCallbackWrapper found = std::move(*it);
    _purchaseCallbackList.erase(it);
    return found;
  }
  return std::nullopt;
}

void IAPStoreServiceProvider::OnPurchaseComplete(const StoreProduct& storeProduct) {
  const std::string& id = storeProduct.ProductId();
  // A transaction the platform delivers again (the game stopped before the platform heard of the
  // confirmation) was granted: the store service confirms it once more and nothing else happens, not
  // even to a purchase of the same product under way.
  const std::string delivery = Store::DeliveryIdOf(storeProduct);
  // For example, a pack of 1800 coins delivered twice under one order id is credited the first
  // time, and the second delivery ends here with the balance unchanged.
  if (_purchaseHandler->WasGranted(delivery)) {
    _logger.Debug("Purchase " + delivery + " of " + id + " was granted already");
    return;
  }
  if (storeProduct.TransactionId.empty() && !delivery.empty()) {
    _logger.Warn("Purchase of " + id + " has no order id: it is known by its receipt as " + delivery);
  }
  _logger.Debug("Purchase successful for " + id);
  _isPurchasingProduct = false;
  const std::optional<Product> product = config->GetProductWithID(id);
  // Empty when no screen waits for this purchase; the grant below goes ahead all the same.
  const std::optional<PurchaseCallbackWrapper> callbacks = TakeCallbacks(id);
  // Granted (and saved) before the screen's confirm step removes the purchase record, so that a purchase
  // is never without both; the platform purchase is confirmed whatever the game answers.
  if (product) {
    Grant(*product, delivery);
    // Marked after the grant, not before: a stop between the two leaves the delivery unmarked, so
    // that a repeated delivery is granted instead of being lost.
    _purchaseHandler->MarkGranted(delivery);
  }
  // An answer of false is only logged, since the grant has been made by now and is not taken back.
  if (callbacks && callbacks->OnConfirm && product && !callbacks->OnConfirm(*product)) {
    _logger.Fatal("Purchase not approved by the game logic: " + id + ".");
  }
}

void IAPStoreServiceProvider::Grant(const Product& product, const std::string& deliveryId) {
  switch (product.type) {
    case ProductTypes::CoinDoubler:
      stavo::Console::Log("On purchase double coin");
      CurrentStoreManager()->OnBuyCoinDoubler();
      break;
    case ProductTypes::RemoveAds:
      stavo::Console::Log("On purchase remove ads");
      CurrentStoreManager()->OnBuyRemoveAds();
      break;
    case ProductTypes::StarterPack:
      stavo::Console::Log("On purchase starter pack");
      // The amount is this class's constant of 3400 coins, not the catalogue's reward, which only
      // the coin packs below use.
      CurrentStoreManager()->OnBuyStarterPack(StarterPackCoins, deliveryId);
      break;
    case ProductTypes::MediumCoins:
    case ProductTypes::LargeCoins:
    case ProductTypes::ExtraLargeCoins:
      stavo::Console::Log("On Coin {rewardPopup}");
      // The ledger refuses the transaction once held: a kill after the credit and before it was marked
      // granted still credits once.
      ServiceProvider::GetFinance()->RewardPurchase(product.reward, deliveryId);
      break;
    // A new product type needs a case above: without one nothing is granted here, yet
    // OnPurchaseComplete still marks the delivery as granted.
    default:
      break;
  }
}

void IAPStoreServiceProvider::OnPurchaseFailed(const std::string& productId, Store::StorePurchaseFailureReason reason) {
  _logger.Debug("Purchase failed for " + productId + " with reason " + Store::NameOf(reason));
  _isPurchasingProduct = false;
  const std::optional<PurchaseCallbackWrapper> callbacks = TakeCallbacks(productId);
  if (callbacks && callbacks->OnFailure) callbacks->OnFailure(ToStoreError(reason));
}

void IAPStoreServiceProvider::OnPurchaseDeferred(const StoreProduct& storeProduct) {
  _logger.Debug("Deferred purchase for " + storeProduct.ProductId());
  // The callbacks are used up here. When the purchase completes later it is still granted, but the
  // confirm callback of this request no longer runs.
  const std::optional<PurchaseCallbackWrapper> callbacks = TakeCallbacks(storeProduct.ProductId());
  if (callbacks && callbacks->OnDeferred) callbacks->OnDeferred();
}

void IAPStoreServiceProvider::RestorePurchases(RestoreCallback callback) {
  _isRestoringPurchases = true;
  if (!_storeService->Initialized()) {
    _logger.Warn("Store Service restore failed due to Service not initialized.");
    if (callback) callback(false, std::nullopt);
    return;
  }
  _logger.Debug("Store Service restore process");
  // An empty callback is queued too, which keeps one entry per request, and OnRestoreResult gives
  // each result to the oldest entry.
  _restoreCallback.push_back(std::move(callback));
  _storeService->RestorePurchases();
}

void IAPStoreServiceProvider::OnRestoreResult(bool result) {
  _logger.Debug(std::string("Restore initialization result is ") + (result ? "True" : "False"));
  _isRestoringPurchases = false;
  if (_restoreCallback.empty()) return;
  RestoreCallback callback = std::move(_restoreCallback.front());
  _restoreCallback.erase(_restoreCallback.begin());
  if (callback) callback(result, std::nullopt);
}

}  // namespace Plovix::Shell

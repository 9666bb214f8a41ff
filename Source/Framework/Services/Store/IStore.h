/*
 * Keeps the state a store provider shares with its callers and leaves fetching, restoring and
 * purchasing to the derived class. Whether a fetch or purchase is under way is read from the type
 * of the running request, so no separate flags have to be kept in step with the queue.
 */
#pragma once
// The store the game's screens and offers talk to: its products once fetched, purchases with the
// game's callbacks, and a queue of store requests. The game's store provider implements it.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Store/Config.h"
#include "Source/Framework/Services/Store/Product.h"
#include "Source/Framework/Services/Store/StoreError.h"
#include "Source/Framework/Services/Store/StoreRequests.h"

namespace TovelGames::Framework::Services::Store {

class IStore : public Core::AbstractService {
 public:
  using FetchCallback = std::function<void(bool success)>;
  using RestoreCallback = std::function<void(bool success, const std::optional<std::vector<Product>>& products)>;
  // Answers whether the game approves the purchase.
  using ConfirmCallback = std::function<bool(const Product&)>;
  using FailureCallback = std::function<void(StoreError)>;
  using DeferredCallback = std::function<void()>;

  explicit IStore(std::shared_ptr<const Config> config) : config(std::move(config)) {}

  virtual const std::optional<std::vector<Product>>& products() const { return _products; }
  // An empty list still counts as fetched; passing no list makes didFetchProducts false again.
  virtual void setProducts(std::optional<std::vector<Product>> value) { _products = std::move(value); }
  virtual bool canMakePurchase() const { return _canMakePurchase; }
  virtual void setCanMakePurchase(bool value) { _canMakePurchase = value; }
  virtual bool didFetchProducts() const { return products().has_value(); }
  // False when idle, since a dynamic_cast of null gives null, and false while a fetch is still
  // waiting in the queue.
  virtual bool isFetchingProducts() const { return dynamic_cast<const QueryInventory*>(_currentRequest.get()) != nullptr; }
  virtual bool isPurchasingProduct() const { return dynamic_cast<const Purchase*>(_currentRequest.get()) != nullptr; }
  // Not derived from the running request: it stays false unless a provider overrides it.
  virtual bool isRestoringPurchases() const { return false; }

  // None until products were fetched.
  std::optional<Product> GetProductWithType(std::int32_t type) const;
  std::optional<Product> GetProductWithID(const std::string& id) const;

  virtual void FetchProducts(FetchCallback callback) = 0;
  virtual void RestorePurchases(RestoreCallback callback) = 0;
  virtual void PurchaseProductWithID(const std::string& id, ConfirmCallback confirm, FailureCallback failure,
                                     DeferredCallback deferred) = 0;
  virtual void PurchaseProductWithType(std::int32_t type, ConfirmCallback confirm, FailureCallback failure,
                                       DeferredCallback deferred) = 0;

  // Takes ownership. The request must not be null, because it is executed through the pointer.
  void MakeRequest(std::unique_ptr<IStoreRequest> request);
  void ExecutePendingRequest();
  // To be called once for each request when it has finished; a second call would end the request
  // started by the first.
  void OnRequestComplete();
  // Drops only the waiting requests, without calling Destroy on them; the running one carries on.
  void ClearQueue() { _requestQueue.clear(); }

 protected:
  const std::shared_ptr<const Config> config;

 private:
  std::optional<std::vector<Product>> _products;
  bool _canMakePurchase = false;
  std::deque<std::unique_ptr<IStoreRequest>> _requestQueue;
  // Null means idle, which is what lets MakeRequest start a request straight away.
  std::unique_ptr<IStoreRequest> _currentRequest;
};

}  // namespace TovelGames::Framework::Services::Store

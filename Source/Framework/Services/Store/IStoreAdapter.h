/*
 * Declares a purchasing facility that is driven by calls and answers through handlers. Initialize,
 * Purchase and RestorePurchases return nothing, so their outcome can reach the store only through
 * the handlers added for it. Handlers should therefore be in place before the call whose outcome
 * they are to receive.
 */
#pragma once
// The store service's view of the platform purchasing facility, in the store's own types.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Store/Receipts.h"
#include "Source/Framework/Services/Store/StoreFailureReasons.h"
#include "Source/Framework/Services/Store/StoreProduct.h"
#include "Source/Framework/Services/Store/StoreSubscriptionInfo.h"

namespace TovelGames::Framework::Services::Store {

// A failed purchase is described by its product id and a reason, while the other purchase events
// carry the whole product.
struct StoreCallbacks {
  using Initialized = std::function<void()>;
  using InitializeFailed = std::function<void(StoreInitializationFailureReason)>;
  using ProductEvent = std::function<void(const StoreProduct&)>;
  using PurchaseFailed = std::function<void(const std::string& productId, StorePurchaseFailureReason)>;
  using Restore = std::function<void(bool)>;
};

class IStoreAdapter {
 public:
  virtual ~IStoreAdapter() = default;

  virtual bool Initialized() const = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  // The three lookups return a product by value and not an optional, so the signature has no
  // separate way to say that nothing was found.
  virtual StoreProduct GetProduct(const std::string& id) const = 0;
  virtual StoreProduct GetProductWithId(const std::string& id) const = 0;
  virtual StoreProduct GetProductWithStoreSpecificId(const std::string& id) const = 0;
  virtual StoreSubscriptionInfo GetSubscriptionInfo(const std::string& id) const = 0;
  virtual void Initialize(const std::vector<StoreProductDefinition>& definitions) = 0;
  virtual void Purchase(const std::string& productId) = 0;
  // A step of its own, so a purchase can stay open between being reported and being completed.
  virtual void CompletePurchase(const std::string& productId) = 0;
  virtual void RestorePurchases() = 0;
  virtual ReceiptFields GetReceiptDictionary(const StoreProduct& storeProduct) const = 0;
  virtual void AddInitializedHandler(StoreCallbacks::Initialized handler) = 0;
  virtual void AddInitializeFailedHandler(StoreCallbacks::InitializeFailed handler) = 0;
  virtual void AddPurchaseCompleteHandler(StoreCallbacks::ProductEvent handler) = 0;
  virtual void AddPurchaseFailedHandler(StoreCallbacks::PurchaseFailed handler) = 0;
  virtual void AddRestoreProcessInitializedHandler(StoreCallbacks::Restore handler) = 0;
  virtual void AddPurchaseDeferredHandler(StoreCallbacks::ProductEvent handler) = 0;
  virtual void AddPromotionalPurchaseHandler(StoreCallbacks::ProductEvent handler) = 0;
  // Handlers are added without a token to remove them by, so this is the interface's only way to
  // take them off.
  virtual void ClearListeners() = 0;
  // The result can be empty, so callers have to check it before they use the receipt.
  virtual std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) const = 0;
};

}  // namespace TovelGames::Framework::Services::Store

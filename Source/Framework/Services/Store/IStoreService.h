/*
 * Declares the contract between the game and a store: a caller adds its handlers, calls Initialize
 * with the product definitions, then looks products up and asks for purchases. Initialize,
 * Purchase and RestorePurchases return nothing, so their outcome is known only through the
 * handlers, and a handler belongs in place before the call that may raise it.
 * PurchaseHandlerService relies on this by subscribing in its Awake.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Store/Receipts.h"
#include "Source/Framework/Services/Store/StoreFailureReasons.h"
#include "Source/Framework/Services/Store/StoreProduct.h"
#include "Source/Framework/Services/Store/StoreSubscriptionInfo.h"

namespace TovelGames::Framework::Services::Store {

// The framework's in-app purchase service. Failures reach callers only through the failure callbacks;
// every callback list runs in the order added and cannot lose a single entry.
class IStoreService : public virtual Core::IService {
 public:
  using InitializedHandler = std::function<void(const std::vector<StoreProduct>&)>;
  using InitializeFailedHandler = std::function<void(StoreInitializationFailureReason)>;
  using ProductHandler = std::function<void(const StoreProduct&)>;
  using PurchaseFailedHandler = std::function<void(const std::string& productId, StorePurchaseFailureReason)>;
  using RestoreHandler = std::function<void(bool)>;
  using RevenueFieldsSetter = std::function<Analytics::AnalyticsStringMap(const Analytics::AnalyticsStringMap&)>;

  virtual bool Initialized() const = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  // The lookups return a product by value, so there is no null to test for an unknown id; a caller
  // has to look at the product's contents.
  virtual StoreProduct GetProduct(const std::string& productId) const = 0;
  virtual StoreProduct GetProductWithId(const std::string& productId) const = 0;
  virtual StoreProduct GetProductWithStoreSpecificId(const std::string& storeSpecificId) const = 0;
  virtual StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const = 0;
  virtual void Initialize(const std::vector<StoreProductDefinition>& definitions) = 0;
  virtual void Purchase(const std::string& productId) = 0;
  virtual void RestorePurchases() = 0;
  // The setter is given the fields by const reference and returns a map, so its changes count only
  // through what it returns.
  virtual void SetCustomServerRevenueEventPropertiesFieldsSetter(RevenueFieldsSetter setter) = 0;
  virtual void AddInitializedHandler(InitializedHandler handler) = 0;
  virtual void AddInitializeFailedHandler(InitializeFailedHandler handler) = 0;
  virtual void AddPurchaseCompleteHandler(ProductHandler handler) = 0;
  virtual void AddPurchaseFailedHandler(PurchaseFailedHandler handler) = 0;
  virtual void AddRestoreProcessInitializedHandler(RestoreHandler handler) = 0;
  virtual void AddPurchaseDeferredHandler(ProductHandler handler) = 0;
  virtual void AddPromotionalPurchaseHandler(ProductHandler handler) = 0;
  // Takes no owner or handle, so a caller cannot limit it to the handlers it added itself.
  virtual void ClearListeners() = 0;
  virtual std::optional<ReceiptObject> ParseReceiptObject(const std::string& receipt) const = 0;
};

}  // namespace TovelGames::Framework::Services::Store

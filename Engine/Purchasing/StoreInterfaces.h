/*
 * Ties the facility and the game together through abstract types, so that neither needs the
 * other's class. After a start the listener receives either a controller with an extension
 * provider or a failure. Through the controller it starts purchases, hears of them in
 * ProcessPurchase or OnPurchaseFailed, and confirms those it had kept open.
 */
#pragma once
// What the purchasing facility hands its listener once it is up, and the listener contract.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Purchasing/PurchasingTypes.h"

namespace stavo::Purchasing {

class ProductCollection {
 public:
  explicit ProductCollection(std::vector<Product> products) : products_(std::move(products)) {}
  const std::vector<Product>& all() const { return products_; }
  // Finds a product by its own id, as WithStoreSpecificID does by the store's; both give null for
  // an unknown id, and otherwise a pointer that lives only as long as this collection.
  const Product* WithID(const std::string& id) const;
  const Product* WithStoreSpecificID(const std::string& storeSpecificId) const;

 private:
  std::vector<Product> products_;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  virtual const ProductCollection& products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class IGooglePlayStoreExtensions {
 public:
  virtual ~IGooglePlayStoreExtensions() = default;
  virtual void RestoreTransactions(std::function<void(bool success, const std::string& error)> callback) = 0;
};

class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;
  virtual IGooglePlayStoreExtensions& GooglePlayStoreExtensions() = 0;
};

// The listener; the facility keeps it weakly and calls it on the main thread.
class IDetailedStoreListener {
 public:
  virtual ~IDetailedStoreListener() = default;
  virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                             std::shared_ptr<IExtensionProvider> extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) = 0;
};

}  // namespace stavo::Purchasing

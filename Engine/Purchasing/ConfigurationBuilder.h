/*
 * Collects what a purchasing start needs before a store is asked: a caller takes a builder, chains
 * AddProduct calls, sets the Google Play listener if it wants one, and hands the builder to the
 * start. Nothing is checked here, so duplicate and empty ids go through as given.
 */
#pragma once
// The products a purchasing start asks the stores for, with the Google Play options.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Purchasing/PurchasingTypes.h"

namespace stavo::Purchasing {

class StandardPurchasingModule {
 public:
  static StandardPurchasingModule Instance() { return {}; }
};

class GooglePlayConfiguration {
 public:
  using DeferredPurchaseListener = std::function<void(const Product&)>;
  void SetDeferredPurchaseListener(DeferredPurchaseListener listener) { deferredListener_ = std::move(listener); }
  const DeferredPurchaseListener& DeferredListener() const { return deferredListener_; }

 private:
  DeferredPurchaseListener deferredListener_;
};

struct ConfiguredProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  // Store name to the product's id in that store.
  std::map<std::string, std::string> storeIds;
};

class ConfigurationBuilder {
 public:
  // Each call makes a new, empty builder rather than a shared one; the module carries no state and
  // is not read.
  static ConfigurationBuilder Instance(StandardPurchasingModule) { return {}; }
  // Products keep the order of these calls, and the returned reference is what lets them be
  // chained.
  ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds) {
    products_.push_back({std::move(id), type, std::move(storeIds)});
    return *this;
  }
  GooglePlayConfiguration& GooglePlay() { return googlePlay_; }
  const GooglePlayConfiguration& GooglePlay() const { return googlePlay_; }
  const std::vector<ConfiguredProduct>& Products() const { return products_; }

 private:
  std::vector<ConfiguredProduct> products_;
  GooglePlayConfiguration googlePlay_;
};

}  // namespace stavo::Purchasing

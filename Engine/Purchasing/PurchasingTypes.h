#pragma once
// The values the engine's in-app purchasing facility reports products, purchases and failures in.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Base/Decimal.h"

namespace stavo::Purchasing {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7
};

// What the listener answers a purchase: Pending keeps it open until it is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// Store names of the store-specific ids.
inline constexpr const char* kAppleAppStore = "AppleAppStore";
inline constexpr const char* kGooglePlay = "GooglePlay";
inline constexpr const char* kAmazonApps = "AmazonApps";

struct ProductDefinition {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool enabled = true;
};

struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  sys::Decimal localizedPrice;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string receipt;
};

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

// The subscription reader's answer; each flag is the platform's tri-state (0 true, 1 false, 2 unsupported).
struct SubscriptionInfo {
  std::int32_t isSubscribed = 2;
  std::int32_t isExpired = 2;
  std::int32_t isCancelled = 2;
  std::int32_t isFreeTrial = 2;
  std::int32_t isAutoRenewing = 2;
  std::int32_t isIntroductoryPricePeriod = 2;
  std::string productId;
  sys::DateTime purchaseDate;
  sys::DateTime expireDate;
  sys::DateTime cancelDate;
  sys::TimeSpan remainingTime;
  std::string introductoryPrice;
  sys::TimeSpan introductoryPricePeriod;
  std::int64_t introductoryPriceCycles = 0;
  sys::TimeSpan freeTrialPeriod;
  sys::TimeSpan subscriptionPeriod;
  std::string freeTrialPeriodString;
  std::string skuDetails;
};

}  // namespace stavo::Purchasing

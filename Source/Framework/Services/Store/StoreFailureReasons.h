#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Store {

// Why a purchase failed; the eight from PurchasingUnavailable to Unknown are the platform's own.
enum class StorePurchaseFailureReason : std::int32_t {
  NoInternetConnection,
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
  AdapterNotInitialized,
  OFACTimeOut,
  OFACBlocked,
  OFACError,
  OFACUnknown,
  Sunset
};

enum class StoreInitializationFailureReason : std::int32_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };

const char* NameOf(StorePurchaseFailureReason reason);
const char* NameOf(StoreInitializationFailureReason reason);

}  // namespace TovelGames::Framework::Services::Store

/*
 * Turns the two failure enums into fixed text by using the value as an index into a table. The
 * names must stay in the order of the enumerators in the header.
 */
#include "Source/Framework/Services/Store/StoreFailureReasons.h"

#include <array>

namespace TovelGames::Framework::Services::Store {

const char* NameOf(StorePurchaseFailureReason reason) {
  static constexpr std::array<const char*, 15> names = {
      "NoInternetConnection", "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
      "SignatureInvalid",     "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction",
      "Unknown",              "AdapterNotInitialized", "OFACTimeOut",             "OFACBlocked",
      "OFACError",            "OFACUnknown",           "Sunset"};
  // A negative value becomes a huge index in this cast, so the one upper bound check covers both
  // ends: 5 gives "UserCancelled", while 15 and -1 give "Unknown".
  const auto index = static_cast<std::size_t>(reason);
  return index < names.size() ? names[index] : "Unknown";
}

const char* NameOf(StoreInitializationFailureReason reason) {
  static constexpr std::array<const char*, 4> names = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown",
                                                       "Unknown"};
  const auto index = static_cast<std::size_t>(reason);
  return index < names.size() ? names[index] : "Unknown";
}

}  // namespace TovelGames::Framework::Services::Store

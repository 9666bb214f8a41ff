#pragma once
// The purchase events the store screens and the starter-pack offer share.

#include <string>

namespace Plovix::Shell {

class SendPurchaseAnalytics {
 public:
  static constexpr const char* IS_FIRST_PURCHASE_KEY = "is_first_purchase";

  explicit SendPurchaseAnalytics(int productType) : productType_(productType) {}

  // "starter_pack" with its one entry "type".
  static void StarterPackPurchase(const std::string& type);
  // "iap" for the first fetched product of this type: whether it is the install's first purchase, the
  // catalogue price in hundredths and the product id.
  void SendIAPEvent() const;

 private:
  int productType_;
};

}  // namespace Plovix::Shell

#pragma once
// The engine's in-app purchasing facility. Linux has no store: this stand-in plays one. It knows the
// products a test (or the desktop build) puts on its shelf, answers a start and every purchase on a
// later main-thread turn as scripted, keeps purchases open until they are confirmed, and gives each
// completed purchase a Google Play style receipt. Like a real store it remembers across a restart what
// it charged and never heard confirmed ("stand-in-purchases.json" in the data folder, replaced whole at
// each change) and delivers those purchases again, under their own order ids, once it is started
// again. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Purchasing/ConfigurationBuilder.h"
#include "Engine/Purchasing/StoreInterfaces.h"

namespace stavo::Purchasing {

class StavoPurchasing {
 public:
  // The listener hears the outcome on a later turn of the calling thread's context.
  static void Initialize(std::weak_ptr<IDetailedStoreListener> listener, const ConfigurationBuilder& builder);
  // The subscription reader: none for a product without subscription facts.
  static std::optional<SubscriptionInfo> ReadSubscriptionInfo(const Product& product);
};

class PurchasingStandIn final {
 public:
  enum class PurchaseOutcome { Complete, Fail, Defer, Hold };

  static PurchasingStandIn& Instance();

  // A product the store sells, under its store-specific id.
  void Shelve(const std::string& storeSpecificId, ProductMetadata metadata, bool availableToPurchase = true);
  void FailInitialization(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }
  void SetPurchaseOutcome(PurchaseOutcome outcome, PurchaseFailureReason reason = PurchaseFailureReason::Unknown);
  void SetRestoreAnswer(bool success, std::string error) { restoreAnswer_ = {success, std::move(error)}; }
  void SetSubscriptionInfo(SubscriptionInfo info) { subscriptions_.push_back(std::move(info)); }

  // Completes a purchase held open by the Hold or Defer outcome, as the store does later.
  bool CompleteHeld(const std::string& productId);
  // A purchase made earlier (restored, or completed while the game was closed) arrives now.
  bool Replay(const std::string& productId);
  // The last purchase of the product delivered in this session arrives once more under its own order
  // id, as from a store that never heard of its confirmation.
  bool DeliverAgain(const std::string& productId);
  // Started purchases, and those confirmed by the listener, by product id in order.
  const std::vector<std::string>& StartedPurchases() const { return started_; }
  const std::vector<std::string>& ConfirmedPurchases() const { return confirmed_; }
  // The order ids of the confirmations, in order: a purchase confirmed twice is there twice.
  const std::vector<std::string>& ConfirmedOrders() const { return confirmedOrders_; }
  // A purchase charged and not yet confirmed.
  struct OpenPurchase {
    std::string productId;
    std::string orderId;
    int number = 0;
  };
  // What the data folder holds: the purchases charged and never confirmed, oldest first.
  std::vector<OpenPurchase> UnconfirmedPurchases() const;
  // How many purchases the data folder's store ever charged.
  int OrdersCharged() const;
  int Initializations() const { return initializations_; }

  // The subscription reader: none for a product without subscription facts.
  std::optional<SubscriptionInfo> SubscriptionInfoOf(const Product& product) const;
  void Reset();

 private:
  friend class StavoPurchasing;
  class Session;

  PurchasingStandIn() = default;
  void Start(std::weak_ptr<IDetailedStoreListener> listener, const ConfigurationBuilder& builder);
  // A new purchase of the product, saved as charged before the listener hears of it.
  OpenPurchase Charge(const std::string& productId);
  void Confirm(const std::string& productId);
  void LoadOpenPurchases();
  void SaveOpenPurchases() const;

  struct ShelfItem {
    std::string storeSpecificId;
    ProductMetadata metadata;
    bool available = true;
  };
  std::vector<ShelfItem> shelf_;
  std::optional<InitializationFailureReason> initFailure_;
  PurchaseOutcome outcome_ = PurchaseOutcome::Complete;
  PurchaseFailureReason failureReason_ = PurchaseFailureReason::Unknown;
  std::pair<bool, std::string> restoreAnswer_{true, ""};
  std::vector<SubscriptionInfo> subscriptions_;
  std::vector<std::string> started_;
  std::vector<std::string> confirmed_;
  std::vector<std::string> confirmedOrders_;
  std::vector<std::string> held_;
  std::vector<OpenPurchase> open_;
  // Every delivery of this session, oldest first.
  std::vector<OpenPurchase> delivered_;
  int initializations_ = 0;
  // The number of the last order ever charged in this data folder.
  int receipts_ = 0;
  std::shared_ptr<Session> session_;
};

}  // namespace stavo::Purchasing

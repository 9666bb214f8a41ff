#include "Engine/Purchasing/StavoPurchasing.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/LaterTurn.h"

namespace stavo::Purchasing {

const Product* ProductCollection::WithID(const std::string& id) const {
  const auto found = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.definition.id == id; });
  return found == products_.end() ? nullptr : &*found;
}

const Product* ProductCollection::WithStoreSpecificID(const std::string& storeSpecificId) const {
  const auto found = std::find_if(products_.begin(), products_.end(),
                                  [&](const Product& p) { return p.definition.storeSpecificId == storeSpecificId; });
  return found == products_.end() ? nullptr : &*found;
}

// One started facility: its products, listener and the open purchases.
class PurchasingStandIn::Session final : public IStoreController,
                                         public IExtensionProvider,
                                         public IGooglePlayStoreExtensions,
                                         public std::enable_shared_from_this<PurchasingStandIn::Session> {
 public:
  Session(PurchasingStandIn& store, std::weak_ptr<IDetailedStoreListener> listener, std::vector<Product> products,
          GooglePlayConfiguration::DeferredPurchaseListener deferred)
      : store_(store), listener_(std::move(listener)), products_(std::move(products)), deferred_(std::move(deferred)) {}

  const ProductCollection& products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override { store_.confirmed_.push_back(product.definition.id); }
  IGooglePlayStoreExtensions& GooglePlayStoreExtensions() override { return *this; }
  void RestoreTransactions(std::function<void(bool, const std::string&)> callback) override {
    const auto answer = store_.restoreAnswer_;
    stavo::RunOnLaterTurn([callback = std::move(callback), answer] {
      if (callback) callback(answer.first, answer.second);
    });
  }

  // Initialised when no failure is given.
  void Answer(std::optional<InitializationFailureReason> failure);
  void Deliver(const std::string& productId);

 private:
  Product Purchased(const Product& product);

  PurchasingStandIn& store_;
  std::weak_ptr<IDetailedStoreListener> listener_;
  ProductCollection products_;
  GooglePlayConfiguration::DeferredPurchaseListener deferred_;
};

void PurchasingStandIn::Session::Answer(std::optional<InitializationFailureReason> failure) {
  auto listener = listener_.lock();
  if (!listener) return;
  if (failure) {
    listener->OnInitializeFailed(*failure, std::string("The stand-in store cannot start."));
  } else {
    listener->OnInitialized(shared_from_this(), shared_from_this());
  }
}

Product PurchasingStandIn::Session::Purchased(const Product& product) {
  const int number = ++store_.receipts_;
  const std::string orderId = "GPA.0000-" + std::to_string(number);
  const nlohmann::json purchaseData = {{"orderId", orderId}, {"purchaseToken", "token-" + std::to_string(number)},
                                       {"productId", product.definition.storeSpecificId}};
  const nlohmann::json payload = {{"json", purchaseData.dump()}, {"signature", "stand-in-signature"}};
  const nlohmann::json receipt = {{"Store", kGooglePlay}, {"TransactionID", orderId}, {"Payload", payload.dump()}};
  Product purchased = product;
  purchased.hasReceipt = true;
  purchased.receipt = receipt.dump();
  return purchased;
}

void PurchasingStandIn::Session::InitiatePurchase(const std::string& productId) {
  store_.started_.push_back(productId);
  const Product* product = products_.WithID(productId);
  const PurchaseOutcome outcome = store_.outcome_;
  const PurchaseFailureReason reason = product == nullptr ? PurchaseFailureReason::ProductUnavailable : store_.failureReason_;
  if (product == nullptr || outcome == PurchaseOutcome::Fail) {
    const Product failed = product != nullptr ? *product : Product{{productId, productId}, {}, false, false, ""};
    stavo::RunOnLaterTurn([weak = listener_, failed, reason] {
      if (auto listener = weak.lock()) {
        listener->OnPurchaseFailed(failed, {failed.definition.id, reason, "The stand-in store refused the purchase."});
      }
    });
    return;
  }
  if (outcome == PurchaseOutcome::Complete) {
    stavo::RunOnLaterTurn([self = shared_from_this(), id = productId] { self->Deliver(id); });
    return;
  }
  store_.held_.push_back(productId);
  if (outcome == PurchaseOutcome::Defer && deferred_) {
    stavo::RunOnLaterTurn([deferred = deferred_, held = *product] { deferred(held); });
  }
}

void PurchasingStandIn::Session::Deliver(const std::string& productId) {
  const Product* product = products_.WithID(productId);
  auto listener = listener_.lock();
  if (product == nullptr || !listener) return;
  listener->ProcessPurchase(Purchased(*product));
}

PurchasingStandIn& PurchasingStandIn::Instance() {
  static PurchasingStandIn store;
  return store;
}

void StavoPurchasing::Initialize(std::weak_ptr<IDetailedStoreListener> listener, const ConfigurationBuilder& builder) {
  PurchasingStandIn::Instance().Start(std::move(listener), builder);
}

std::optional<SubscriptionInfo> StavoPurchasing::ReadSubscriptionInfo(const Product& product) {
  return PurchasingStandIn::Instance().SubscriptionInfoOf(product);
}

void PurchasingStandIn::Start(std::weak_ptr<IDetailedStoreListener> listener, const ConfigurationBuilder& builder) {
  ++initializations_;
  std::vector<Product> products;
  for (const ConfiguredProduct& configured : builder.Products()) {
    const auto google = configured.storeIds.find(kGooglePlay);
    const std::string storeId = google != configured.storeIds.end() ? google->second : configured.id;
    const auto item = std::find_if(shelf_.begin(), shelf_.end(), [&](const ShelfItem& i) { return i.storeSpecificId == storeId; });
    if (item == shelf_.end()) continue;  // the store does not sell it
    products.push_back({{configured.id, storeId, configured.type, true}, item->metadata, item->available, false, ""});
  }
  auto session = std::make_shared<Session>(*this, std::move(listener), std::move(products),
                                           builder.GooglePlay().DeferredListener());
  std::optional<InitializationFailureReason> failure = initFailure_;
  if (!failure && session->products().all().empty()) failure = InitializationFailureReason::NoProductsAvailable;
  if (!failure) session_ = session;
  stavo::RunOnLaterTurn([session, failure] { session->Answer(failure); });
}

void PurchasingStandIn::Shelve(const std::string& storeSpecificId, ProductMetadata metadata, bool availableToPurchase) {
  shelf_.push_back({storeSpecificId, std::move(metadata), availableToPurchase});
}

void PurchasingStandIn::SetPurchaseOutcome(PurchaseOutcome outcome, PurchaseFailureReason reason) {
  outcome_ = outcome;
  failureReason_ = reason;
}

bool PurchasingStandIn::CompleteHeld(const std::string& productId) {
  const auto found = std::find(held_.begin(), held_.end(), productId);
  if (found == held_.end() || !session_) return false;
  held_.erase(found);
  session_->Deliver(productId);
  return true;
}

bool PurchasingStandIn::Replay(const std::string& productId) {
  if (!session_ || session_->products().WithID(productId) == nullptr) return false;
  session_->Deliver(productId);
  return true;
}

std::optional<SubscriptionInfo> PurchasingStandIn::SubscriptionInfoOf(const Product& product) const {
  for (const SubscriptionInfo& info : subscriptions_) {
    if (info.productId == product.definition.id) return info;
  }
  return std::nullopt;
}

void PurchasingStandIn::Reset() { *this = PurchasingStandIn(); }

}  // namespace stavo::Purchasing

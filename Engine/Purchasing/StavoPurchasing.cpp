/*
 * Plays a store in memory with a small file behind it. Start matches the configured products
 * against the shelf and makes a Session; a purchase begun there goes on a later turn through
 * Deliver, Charge and Redeliver to the listener's ProcessPurchase, and its order stays open, in
 * open_ and in the file, until Confirm removes it. The Session holds the products and a weak
 * listener, while scripted answers, orders and records belong to the single store object.
 * CompleteHeld, Replay and DeliverAgain need a successful Start first.
 */
#include "Engine/Purchasing/StavoPurchasing.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/LaterTurn.h"
#include "Engine/Storage/DurableFile.h"

namespace stavo::Purchasing {

namespace {

std::filesystem::path OpenPurchasesFile() {
  return std::filesystem::path(Application::persistentDataPath()) / "stand-in-purchases.json";
}

// The last number is kept apart from the open orders because confirmed ones leave the list: with
// orders 1 and 2 both confirmed, the file holds no order but still a 2, and the next charge is 3.
struct SavedOrders {
  int lastOrder = 0;
  std::vector<PurchasingStandIn::OpenPurchase> open;
};

// An unreadable file reads as a store that charged nothing: the stand-in never stops a start.
SavedOrders ReadSavedOrders() {
  SavedOrders saved;
  try {
    const std::optional<std::string> text = ReadFileIfExists(OpenPurchasesFile());
    if (!text) return saved;
    const nlohmann::json json = nlohmann::json::parse(*text);
    saved.lastOrder = json.at("lastOrder").get<int>();
    for (const nlohmann::json& open : json.at("open")) {
      saved.open.push_back({open.at("productId").get<std::string>(), open.at("orderId").get<std::string>(),
                            open.at("number").get<int>()});
    }
  } catch (const std::exception&) {
    // A fresh value, because the error may come halfway, when saved already holds a number and
    // some of the orders.
    return SavedOrders();
  }
  return saved;
}

}  // namespace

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
  void ConfirmPendingPurchase(const Product& product) override { store_.Confirm(product.definition.id); }
  IGooglePlayStoreExtensions& GooglePlayStoreExtensions() override { return *this; }
  void RestoreTransactions(std::function<void(bool, const std::string&)> callback) override {
    // Copied now, so a script changed before the later turn does not alter this answer. Only the
    // scripted pair is reported; no purchase is delivered.
    const auto answer = store_.restoreAnswer_;
    stavo::RunOnLaterTurn([callback = std::move(callback), answer] {
      if (callback) callback(answer.first, answer.second);
    });
  }

  // Initialised when no failure is given.
  void Answer(std::optional<InitializationFailureReason> failure);
  // Deliver charges a new order and hands it over; Redeliver hands over an order that already
  // exists, without charging.
  void Deliver(const std::string& productId);
  void Redeliver(const OpenPurchase& open);

 private:
  Product Purchased(const Product& product, const OpenPurchase& open) const;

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

// Builds the receipt in layers, each inner JSON object stored as a string, so a reader has to
// parse three times: the receipt, its Payload, then the json inside that. Order number 7 gives the
// transaction id GPA.0000-7 and the token token-7. The work is done on a copy, so the product in
// the collection stays without a receipt.
Product PurchasingStandIn::Session::Purchased(const Product& product, const OpenPurchase& open) const {
  const nlohmann::json purchaseData = {{"orderId", open.orderId},
                                       {"purchaseToken", "token-" + std::to_string(open.number)},
                                       {"productId", product.definition.storeSpecificId}};
  const nlohmann::json payload = {{"json", purchaseData.dump()}, {"signature", "stand-in-signature"}};
  const nlohmann::json receipt = {{"Store", kGooglePlay}, {"TransactionID", open.orderId}, {"Payload", payload.dump()}};
  Product purchased = product;
  purchased.hasReceipt = true;
  purchased.receipt = receipt.dump();
  return purchased;
}

void PurchasingStandIn::Session::InitiatePurchase(const std::string& productId) {
  store_.started_.push_back(productId);
  const Product* product = products_.WithID(productId);
  // The outcome and reason are read at the call, so scripting a new outcome before the later turn
  // leaves this purchase as it was. An unknown product fails whatever the script says.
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
  // Hold and Defer both wait here uncharged until CompleteHeld; Defer also tells the deferred
  // listener, if one was set.
  store_.held_.push_back(productId);
  if (outcome == PurchaseOutcome::Defer && deferred_) {
    stavo::RunOnLaterTurn([deferred = deferred_, held = *product] { deferred(held); });
  }
}

void PurchasingStandIn::Session::Deliver(const std::string& productId) {
  // Checked before charging, so that no order is saved for an unknown product or a listener that
  // is gone.
  if (products_.WithID(productId) == nullptr || listener_.expired()) return;
  Redeliver(store_.Charge(productId));
}

void PurchasingStandIn::Session::Redeliver(const OpenPurchase& open) {
  const Product* product = products_.WithID(open.productId);
  auto listener = listener_.lock();
  if (product == nullptr || !listener) return;
  store_.delivered_.push_back(open);
  listener->ProcessPurchase(Purchased(*product, open));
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
  LoadOpenPurchases();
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
  // A scripted failure comes first; otherwise a start left with no products, because the shelf has
  // none of them, fails with NoProductsAvailable.
  std::optional<InitializationFailureReason> failure = initFailure_;
  if (!failure && session->products().all().empty()) failure = InitializationFailureReason::NoProductsAvailable;
  // A failed start leaves the earlier session in place; the new one is then held only by the turn
  // that gives its answer.
  if (!failure) session_ = session;
  // The purchases charged and never confirmed come again once the store is up, as a real one does.
  stavo::RunOnLaterTurn([session, failure, open = failure ? std::vector<OpenPurchase>() : open_] {
    session->Answer(failure);
    // The loop runs over a copy made in Start, since a listener that confirms inside
    // ProcessPurchase erases from open_.
    for (const OpenPurchase& purchase : open) session->Redeliver(purchase);
  });
}

PurchasingStandIn::OpenPurchase PurchasingStandIn::Charge(const std::string& productId) {
  const int number = ++receipts_;
  OpenPurchase open{productId, "GPA.0000-" + std::to_string(number), number};
  open_.push_back(open);
  SaveOpenPurchases();
  return open;
}

// A confirmation names only a product, so the oldest open order of that product is closed: with
// orders 3 and 5 open for it, the first call closes 3 and the second 5.
void PurchasingStandIn::Confirm(const std::string& productId) {
  confirmed_.push_back(productId);
  const auto found = std::find_if(open_.begin(), open_.end(), [&](const OpenPurchase& o) { return o.productId == productId; });
  if (found == open_.end()) return;
  confirmedOrders_.push_back(found->orderId);
  open_.erase(found);
  SaveOpenPurchases();
}

void PurchasingStandIn::LoadOpenPurchases() {
  SavedOrders saved = ReadSavedOrders();
  // The count never goes back: if it stands at 6 and the file is missing or unreadable, the next
  // order is 7. The open orders, by contrast, are replaced by whatever the file holds.
  receipts_ = std::max(receipts_, saved.lastOrder);
  open_ = std::move(saved.open);
}

void PurchasingStandIn::SaveOpenPurchases() const {
  nlohmann::json open = nlohmann::json::array();
  for (const OpenPurchase& purchase : open_) {
    open.push_back({{"productId", purchase.productId}, {"orderId", purchase.orderId}, {"number", purchase.number}});
  }
  ReplaceFileAtomically(OpenPurchasesFile(), nlohmann::json{{"lastOrder", receipts_}, {"open", open}}.dump());
}

// Read from the file rather than from open_, so the answer is what a restart would find.
std::vector<PurchasingStandIn::OpenPurchase> PurchasingStandIn::UnconfirmedPurchases() const {
  return ReadSavedOrders().open;
}

int PurchasingStandIn::OrdersCharged() const { return ReadSavedOrders().lastOrder; }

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
  // Taken out before delivery: the listener may begin another purchase in that call, and a push to
  // held_ could invalidate found.
  held_.erase(found);
  session_->Deliver(productId);
  return true;
}

// Charges a new order under a new id, and delivers it within this call rather than on a later
// turn.
bool PurchasingStandIn::Replay(const std::string& productId) {
  if (!session_ || session_->products().WithID(productId) == nullptr) return false;
  session_->Deliver(productId);
  return true;
}

bool PurchasingStandIn::DeliverAgain(const std::string& productId) {
  const auto last = std::find_if(delivered_.rbegin(), delivered_.rend(),
                                 [&](const OpenPurchase& open) { return open.productId == productId; });
  if (!session_ || last == delivered_.rend()) return false;
  // Copied because Redeliver appends to delivered_, which may move its elements, and goes on
  // reading the order afterwards.
  session_->Redeliver(OpenPurchase(*last));
  return true;
}

std::optional<SubscriptionInfo> PurchasingStandIn::SubscriptionInfoOf(const Product& product) const {
  for (const SubscriptionInfo& info : subscriptions_) {
    if (info.productId == product.definition.id) return info;
  }
  return std::nullopt;
}

// Assigned in place, so references to the store stay valid. The file is not touched: the next
// Start takes up its last number and open orders again.
void PurchasingStandIn::Reset() { *this = PurchasingStandIn(); }

}  // namespace stavo::Purchasing

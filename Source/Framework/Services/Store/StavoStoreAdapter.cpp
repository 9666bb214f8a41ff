/*
 * Connects the platform's purchasing library to the framework's store types. Initialize first
 * brings up the gaming service, then StartPlatform registers the products, and the platform
 * answers through OnInitialized or OnInitializeFailed. From then on the stored controller serves
 * lookups and purchases, and platform callbacks are converted and raised to the adapter's
 * listeners. A purchase is reported as pending and stays so until CompletePurchase confirms it.
 * Callbacks hold weak references, so the adapter has to be owned by a shared_ptr for them to reach
 * it.
 */
#include "Source/Framework/Services/Store/StavoStoreAdapter.h"

#include <array>
#include <utility>

#include "Engine/Purchasing/ConfigurationBuilder.h"
#include "Engine/Purchasing/StavoPurchasing.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/GamingServices/StavoGamingService.h"

namespace TovelGames::Framework::Services::Store {

namespace {

namespace P = stavo::Purchasing;
using GamingServices::StavoGamingServiceState;

const char* NameOf(StavoGamingServiceState state) {
  switch (state) {
    case StavoGamingServiceState::Uninitialized: return "Uninitialized";
    case StavoGamingServiceState::Initializing: return "Initializing";
    case StavoGamingServiceState::Initialized: return "Initialized";
    case StavoGamingServiceState::InitializationFailed: return "InitializationFailed";
  }
  return "Unknown";
}

const char* NameOf(P::InitializationFailureReason reason) {
  switch (reason) {
    case P::InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case P::InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case P::InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

// The position is the mapping: ToStoreReason uses the platform reason's number as the index, so
// entries must not be reordered. Number 4, for example, gives UserCancelled.
constexpr std::array<StorePurchaseFailureReason, 8> kPlatformFailures = {
    StorePurchaseFailureReason::PurchasingUnavailable, StorePurchaseFailureReason::ExistingPurchasePending,
    StorePurchaseFailureReason::ProductUnavailable,    StorePurchaseFailureReason::SignatureInvalid,
    StorePurchaseFailureReason::UserCancelled,         StorePurchaseFailureReason::PaymentDeclined,
    StorePurchaseFailureReason::DuplicateTransaction,  StorePurchaseFailureReason::Unknown};

StorePurchaseFailureReason ToStoreReason(P::PurchaseFailureReason reason) {
  const auto index = static_cast<std::size_t>(reason);
  // The bound check also catches a negative number, which becomes a huge index as size_t; such
  // reasons come out as Unknown.
  return index < kPlatformFailures.size() ? kPlatformFailures[index] : StorePurchaseFailureReason::Unknown;
}

StoreInitializationFailureReason ToStoreReason(P::InitializationFailureReason reason) {
  switch (reason) {
    case P::InitializationFailureReason::PurchasingUnavailable: return StoreInitializationFailureReason::PurchasingUnavailable;
    case P::InitializationFailureReason::NoProductsAvailable: return StoreInitializationFailureReason::NoProductsAvailable;
    case P::InitializationFailureReason::AppNotKnown: return StoreInitializationFailureReason::AppNotKnown;
  }
  return StoreInitializationFailureReason::Unknown;
}

P::ProductType ToPlatformType(StoreProductType type) {
  switch (type) {
    case StoreProductType::Subscription: return P::ProductType::Subscription;
    case StoreProductType::NonConsumable: return P::ProductType::NonConsumable;
    // Breaks to the shared return, which also turns a value outside the enumeration into
    // Consumable.
    case StoreProductType::Consumable: break;
  }
  return P::ProductType::Consumable;
}

StoreProductType ToStoreType(P::ProductType type) {
  switch (type) {
    case P::ProductType::Subscription: return StoreProductType::Subscription;
    case P::ProductType::NonConsumable: return StoreProductType::NonConsumable;
    case P::ProductType::Consumable: break;
  }
  return StoreProductType::Consumable;
}

// Only 0 and 1 keep their number as a state; 2, -1 or anything else becomes Unsupported.
SubscriptionInfoState ToState(std::int32_t platform) {
  return platform == 0 || platform == 1 ? static_cast<SubscriptionInfoState>(platform) : SubscriptionInfoState::Unsupported;
}

// A reason beyond the table is printed as its number, so the log still tells apart what
// ToStoreReason folds into Unknown.
std::string PlatformReasonName(P::PurchaseFailureReason reason) {
  const auto index = static_cast<std::size_t>(reason);
  return index < kPlatformFailures.size() ? NameOf(kPlatformFailures[index]) : std::to_string(static_cast<int>(reason));
}

}  // namespace

StavoStoreAdapter::StavoStoreAdapter() : _logger(Core::Logging::Logger::Factory::Create<StavoStoreAdapter>()) {}

StoreProduct StavoStoreAdapter::ToStoreProduct(const P::Product* product) {
  // A null product gives a product with an empty id, so callers always get an object back.
  if (product == nullptr) return StoreProduct(std::string());
  const P::ProductDefinition& definition = product->definition;
  // The platform product carries one store-specific id, so it is passed for both store id
  // arguments.
  StoreProduct converted(StoreProductDefinition(definition.id, ToStoreType(definition.type), definition.storeSpecificId,
                                                definition.storeSpecificId),
                         definition.enabled, product->availableToPurchase, product->metadata.localizedPriceString,
                         product->metadata.localizedTitle, product->metadata.localizedDescription,
                         product->metadata.isoCurrencyCode, product->metadata.localizedPrice);
  if (product->hasReceipt) {
    converted.Receipt = product->receipt;
    const std::optional<ReceiptObject> receipt = Store::ParseReceiptObject(product->receipt);
    if (receipt && receipt->androidReceipt && receipt->androidReceipt->jsonObject) {
      const std::string orderId = receipt->androidReceipt->jsonObject->orderId.value_or("");
      // The order id in the Google receipt becomes the transaction id. When there is none, the
      // receipt alone is kept, and DeliveryIdOf can still derive an id from it.
      if (!orderId.empty()) converted.TransactionId = orderId;
    }
  }
  return converted;
}

std::vector<StoreProduct> StavoStoreAdapter::Products() const {
  std::vector<StoreProduct> products;
  // The controller is used only after this check; before initialization the list is empty.
  if (!Initialized()) return products;
  for (const P::Product& product : _controller->products().all()) products.push_back(ToStoreProduct(&product));
  return products;
}

// The common end of the three product lookups. Null stands for both an adapter that is not
// initialized and an id the controller does not know; either way the caller gets a bare product
// carrying the id it asked for.
StoreProduct StavoStoreAdapter::Found(const P::Product* product, const std::string& id) const {
  if (product != nullptr) return ToStoreProduct(product);
  _logger.Error("Adapter has not been initialized, returning empty product object");
  return StoreProduct(id);
}

StoreProduct StavoStoreAdapter::GetProduct(const std::string& id) const {
  if (!Initialized()) return Found(nullptr, id);
  const P::Product* product = _controller->products().WithID(id);
  // The game's own id wins; the store-specific id is tried only when that finds nothing. A text
  // that is one product's id and another's store id therefore gives the first.
  return Found(product != nullptr ? product : _controller->products().WithStoreSpecificID(id), id);
}

StoreProduct StavoStoreAdapter::GetProductWithId(const std::string& id) const {
  return Found(Initialized() ? _controller->products().WithID(id) : nullptr, id);
}

StoreProduct StavoStoreAdapter::GetProductWithStoreSpecificId(const std::string& id) const {
  return Found(Initialized() ? _controller->products().WithStoreSpecificID(id) : nullptr, id);
}

StoreSubscriptionInfo StavoStoreAdapter::GetSubscriptionInfo(const std::string& id) const {
  const P::Product* product = Initialized() ? _controller->products().WithID(id) : nullptr;
  if (product == nullptr) {
    _logger.Error("Adapter has not been initialized, returning empty subscription info object");
    return StoreSubscriptionInfo::EmptyOf(id);
  }
  // The platform may have no subscription details for a product it knows, so a found product can
  // still end in an empty info object.
  const std::optional<P::SubscriptionInfo> info = P::StavoPurchasing::ReadSubscriptionInfo(*product);
  if (!info) {
    _logger.Error("SubscriptionInfo argument is null, returning empty subscription info object");
    return StoreSubscriptionInfo::EmptyOf("");
  }
  StoreSubscriptionInfo converted;
  converted.IsSubscribed = ToState(info->isSubscribed);
  converted.IsExpired = ToState(info->isExpired);
  converted.IsCancelled = ToState(info->isCancelled);
  converted.IsFreeTrial = ToState(info->isFreeTrial);
  converted.IsAutoRenewing = ToState(info->isAutoRenewing);
  converted.IsIntroductoryPricePeriod = ToState(info->isIntroductoryPricePeriod);
  converted.ProductId = info->productId;
  converted.PurchaseDate = info->purchaseDate;
  converted.SubscriptionExpireDate = info->expireDate;
  converted.SubscriptionCancelDate = info->cancelDate;
  converted.RemainedTime = info->remainingTime;
  converted.IntroductoryPrice = info->introductoryPrice;
  converted.IntroductoryPricePeriod = info->introductoryPricePeriod;
  converted.IntroductoryPriceCycles = info->introductoryPriceCycles;
  converted.FreeTrialPeriod = info->freeTrialPeriod;
  converted.SubscriptionPeriod = info->subscriptionPeriod;
  converted.FreeTrialPeriodString = info->freeTrialPeriodString;
  converted.SkuDetails = info->skuDetails;
  return converted;
}

void StavoStoreAdapter::Initialize(const std::vector<StoreProductDefinition>& definitions) {
  // Makes a repeated call after success do nothing; after a failure, a new call runs the whole
  // sequence again.
  if (Initialized()) return;
  // Loaded on the first call and then kept, so later calls use the same gaming service.
  if (!_gamingService) {
    _gamingService = Core::ServiceUtils::LoadDependency<GamingServices::IStavoGamingService,
                                                        GamingServices::StavoGamingService>();
  }
  // The definitions are captured by copy because the callback may run after the caller's vector is
  // gone.
  _gamingService->Initialize([weak = weak_from_this(), definitions](StavoGamingServiceState state) {
    auto self = weak.lock();
    if (!self) return;
    self->_logger.Debug("StavoService initialization result: {0}", std::string(NameOf(state)));
    // The state is logged but does not decide anything: purchasing is started for each state,
    // InitializationFailed included, and its own result is what listeners hear.
    self->StartPlatform(definitions);
  });
}

void StavoStoreAdapter::StartPlatform(const std::vector<StoreProductDefinition>& definitions) {
  P::ConfigurationBuilder builder = P::ConfigurationBuilder::Instance(P::StandardPurchasingModule::Instance());
  // Set on the builder before it is handed to Initialize below, as part of the configuration the
  // platform starts with.
  builder.GooglePlay().SetDeferredPurchaseListener([weak = weak_from_this()](const P::Product& product) {
    if (auto self = weak.lock()) self->OnPurchaseDeferred(product);
  });
  for (const StoreProductDefinition& definition : definitions) {
    // The game's id is the common key and each store gets its own id beside it. Amazon is given
    // the Google id.
    builder.AddProduct(definition.ProductId, ToPlatformType(definition.Type),
                       {{P::kAppleAppStore, definition.AppleProductId},
                        {P::kGooglePlay, definition.GoogleProductId},
                        {P::kAmazonApps, definition.GoogleProductId}});
  }
  // The adapter passes itself as a weak listener, so the platform does not keep it alive.
  P::StavoPurchasing::Initialize(weak_from_this(), builder);
}

// Returns before the outcome is known once initialized; the result comes through ProcessPurchase
// or OnPurchaseFailed. Without initialization the failure is raised during this call, so a
// listener may run before it returns.
void StavoStoreAdapter::Purchase(const std::string& productId) {
  if (Initialized()) {
    _controller->InitiatePurchase(productId);
    return;
  }
  _logger.Error("Unable to purchase, adapter has not been initialized");
  _onPurchaseFailed.Raise(productId, StorePurchaseFailureReason::AdapterNotInitialized);
}

// The second half of ProcessPurchase: confirming ends the pending state, so it belongs after the
// game has granted the product. With no controller or an unknown id it does nothing and reports
// nothing.
void StavoStoreAdapter::CompletePurchase(const std::string& productId) {
  if (const P::Product* product = _controller ? _controller->products().WithID(productId) : nullptr) {
    _controller->ConfirmPendingPurchase(*product);
  }
}

void StavoStoreAdapter::RestorePurchases() {
  if (!Initialized()) {
    _logger.Error("Unable to restore purchases, adapter has not been initialized");
    // Listeners get an answer even when no restore could be started, so a caller waiting for one
    // is not left hanging.
    _onRestore.Raise(false);
    return;
  }
  _googlePlayExtensions->RestoreTransactions([weak = weak_from_this()](bool success, const std::string& error) {
    auto self = weak.lock();
    if (!self) return;
    self->_logger.Debug("Restore Transaction result: {0}, Error Message={1}", success, error);
    self->_onRestore.Raise(success);
  });
}

void StavoStoreAdapter::ClearListeners() {
  _onInitialized.Clear();
  _onInitializeFailed.Clear();
  _onPurchaseComplete.Clear();
  _onPurchaseFailed.Clear();
  _onRestore.Clear();
  _logger.Debug("All listeners have been removed");
}

void StavoStoreAdapter::OnInitialized(std::shared_ptr<P::IStoreController> controller,
                                      std::shared_ptr<P::IExtensionProvider> extensions) {
  // The controller and extensions are stored before listeners are raised, since a listener may
  // look up products or start a purchase at once.
  _controller = std::move(controller);
  _extensions = std::move(extensions);
  // A plain pointer into what the provider returned; _extensions is kept beside it to hold the
  // provider, so the two must be replaced together.
  _googlePlayExtensions = &_extensions->GooglePlayStoreExtensions();
  _logger.Debug("Adapter has been initialized");
  _onInitialized.Raise();
}

void StavoStoreAdapter::OnInitializeFailed(P::InitializationFailureReason reason, const std::optional<std::string>& message) {
  if (message) {
    _logger.Error("Adapter initialization has failed with reason: {0} - {1}", std::string(NameOf(reason)), *message);
  } else {
    _logger.Error("Adapter initialization has failed with reason: {0}", std::string(NameOf(reason)));
  }
  // Listeners get the framework's reason, not the platform's message, which goes only to the log.
  // The controller is left as it was.
  _onInitializeFailed.Raise(ToStoreReason(reason));
}

P::PurchaseProcessingResult StavoStoreAdapter::ProcessPurchase(const P::Product& purchased) {
  // Listeners run before the result goes back to the platform, so they can record the purchase
  // while it is still unconfirmed.
  _onPurchaseComplete.Raise(ToStoreProduct(&purchased));
  // Pending tells the platform not to finish the transaction yet. If the game stops before
  // CompletePurchase, the platform can deliver it again; returning a completed result would lose
  // that chance.
  return P::PurchaseProcessingResult::Pending;
}

void StavoStoreAdapter::OnPurchaseFailed(const P::Product& product, const P::PurchaseFailureDescription& failure) {
  // A cancelled purchase is a normal choice of the player, so it is not logged as an error, but
  // listeners are still told below.
  if (failure.reason != P::PurchaseFailureReason::UserCancelled) {
    _logger.Error("Purchase for product {0} has failed, reason: {1}, message: {2}", product.definition.id,
                  PlatformReasonName(failure.reason), failure.message);
  }
  _onPurchaseFailed.Raise(product.definition.id, ToStoreReason(failure.reason));
}

void StavoStoreAdapter::OnPurchaseDeferred(const P::Product& product) {
  _logger.Debug("Purchase deferred: {0}", product.definition.id);
  // The count is tested first because the conversion copies the product and may parse its receipt,
  // which is wasted work without listeners.
  if (_onPurchaseDeferred.Count() > 0) _onPurchaseDeferred.Raise(ToStoreProduct(&product));
}

// Only passes the product on and does not start a purchase; what happens next is left to the
// listeners.
void StavoStoreAdapter::OnPromotionalPurchase(const P::Product& product) {
  if (_onPromotionalPurchase.Count() > 0) _onPromotionalPurchase.Raise(ToStoreProduct(&product));
}

}  // namespace TovelGames::Framework::Services::Store

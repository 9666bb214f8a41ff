/*
 * Runs purchases for the game on top of a store adapter. Purchase checks the preconditions, puts
 * an entry on the pending list and has the TIAP service screen it; only an allowed answer passes
 * the purchase on to the adapter. The adapter's events then come back to the handlers set in
 * Start, which match them to pending entries, inform the game, confirm the purchase and report
 * revenue. Awake must run before Start, since Start uses the adapter that Awake creates.
 */
#include "Source/Framework/Services/Store/StoreService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "Base/Exception.h"
#include "Base/Guid.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Waits.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Store/IPurchaseHandlerService.h"
#include "Source/Framework/Services/Store/Receipts.h"
#include "Source/Framework/Services/Store/StavoStoreAdapter.h"
#include "Source/Framework/Services/TIAP/TIAPService.h"

namespace TovelGames::Framework::Services::Store {

namespace {

// One event name serves every outcome of the screening; the "type" parameter tells them apart:
// iap_ok, iap_banned or did_timeout.
constexpr std::string_view kScreenStatusEvent = "ofac_iap_status";

// The price in hundredths, halves to even; none when it does not fit 32 bits.
std::optional<std::int32_t> RevenueAmount(const sys::Decimal& price) {
  try {
    // A price of 4.99 becomes 499, and 0.125 becomes 12.5 and then 12. The largest price that fits
    // is 21474836.47, which gives 2147483647.
    const std::int64_t amount = (price * 100).Round(0).ToInt64();
    // The range is tested on the 64-bit value, because after the narrowing cast a price that is
    // too large could no longer be told from a valid one.
    if (amount < std::numeric_limits<std::int32_t>::min() || amount > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(amount);
  } catch (const sys::OverflowException&) {
    return std::nullopt;
  }
}

}  // namespace

StoreService::StoreService()
    : _logger(Core::Logging::Logger::Factory::Create<StoreService>()),
      _applicationHelper(std::make_unique<ApplicationHelper>()) {}

// Builds a new adapter and empties both purchase lists, so no entry from an earlier run is matched
// against the new adapter's events.
void StoreService::Awake() {
  _storeAdapter = std::make_shared<StavoStoreAdapter>();
  _pendingPurchases.clear();
  _preInitializationPurchaseCompleteList.clear();
  _tiapService = Core::ServiceUtils::LoadDependency<TIAP::ITIAPService, TIAP::TIAPService>();
}

void StoreService::Start() {
  // The service holds the adapter and the adapter holds these handlers, so capturing a shared
  // pointer would form a cycle that keeps both alive. With a weak one, an event that arrives after
  // the service is gone does nothing. The service must itself be owned by a shared_ptr by now, or
  // every handler would stay silent.
  const std::weak_ptr<StoreService> weak = weak_from_this();
  _storeAdapter->AddInitializedHandler([weak] {
    if (auto self = weak.lock()) self->OnAdapterInitializedHandler();
  });
  _storeAdapter->AddInitializeFailedHandler([weak](StoreInitializationFailureReason reason) {
    if (auto self = weak.lock()) self->_onInitializeFailed.Raise(reason);
  });
  _storeAdapter->AddPurchaseCompleteHandler([weak](const StoreProduct& product) {
    if (auto self = weak.lock()) self->OnAdapterPurchaseCompleteHandler(product);
  });
  _storeAdapter->AddPurchaseFailedHandler([weak](const std::string& productId, StorePurchaseFailureReason reason) {
    if (auto self = weak.lock()) self->OnAdapterPurchaseFailedHandler(productId, reason);
  });
  _storeAdapter->AddRestoreProcessInitializedHandler([weak](bool success) {
    if (auto self = weak.lock()) self->_onRestoreProcessInitialized.Raise(success);
  });
  _storeAdapter->AddPurchaseDeferredHandler([weak](const StoreProduct& product) {
    if (auto self = weak.lock()) self->_onPurchaseDeferred.Raise(product);
  });
  _storeAdapter->AddPromotionalPurchaseHandler([weak](const StoreProduct& product) {
    if (auto self = weak.lock()) self->_onPromotionalPurchase.Raise(product);
  });
}

void StoreService::Destroy() {
  // Comes before the reset, because the adapter's own listeners can be cleared only while the
  // service still holds it.
  ClearListeners();
  _storeAdapter.reset();
  _pendingPurchases.clear();
  _preInitializationPurchaseCompleteList.clear();
}

std::vector<StoreProduct> StoreService::Products() const {
  // The adapter is null before Awake and after Destroy; this and the lookups below then answer
  // with empty values instead of failing.
  return _storeAdapter ? _storeAdapter->Products() : std::vector<StoreProduct>();
}

StoreProduct StoreService::GetProduct(const std::string& productId) const {
  return _storeAdapter ? _storeAdapter->GetProduct(productId) : StoreProduct(productId);
}

StoreProduct StoreService::GetProductWithId(const std::string& productId) const {
  return _storeAdapter ? _storeAdapter->GetProductWithId(productId) : StoreProduct(productId);
}

StoreProduct StoreService::GetProductWithStoreSpecificId(const std::string& storeSpecificId) const {
  // In the empty product the store-specific id also stands as the product id, since that
  // constructor sets all three ids the same.
  return _storeAdapter ? _storeAdapter->GetProductWithStoreSpecificId(storeSpecificId) : StoreProduct(storeSpecificId);
}

StoreSubscriptionInfo StoreService::GetSubscriptionInfo(const std::string& productId) const {
  return _storeAdapter ? _storeAdapter->GetSubscriptionInfo(productId) : StoreSubscriptionInfo::EmptyOf(productId);
}

std::optional<ReceiptObject> StoreService::ParseReceiptObject(const std::string& receipt) const {
  // Parsing needs no adapter state, so it works without an adapter too.
  return _storeAdapter ? _storeAdapter->ParseReceiptObject(receipt) : Store::ParseReceiptObject(receipt);
}

void StoreService::Initialize(const std::vector<StoreProductDefinition>& definitions) {
  // A repeated call is ignored and raises no event, so a caller that comes late should check
  // Initialized() or Products() instead of waiting.
  if (Initialized()) return;
  // The platform's purchasing never starts in the sunset's second phase and so would never answer:
  // saying so at once lets a screen that waits for the products stop waiting.
  if (Compliance::SunsetActivation::IsPhase2()) {
    _logger.Warn("The store cannot start in the sunset's second phase.");
    _onInitializeFailed.Raise(StoreInitializationFailureReason::PurchasingUnavailable);
    return;
  }
  if (_storeAdapter) {
    _storeAdapter->Initialize(definitions);
    return;
  }
  _logger.Error("Store adapter is not ready. Initialize() called before Awake()");
  _onInitializeFailed.Raise(StoreInitializationFailureReason::Unknown);
}

// The first check that fails decides the reason, so a purchase made offline during the sunset
// fails with Sunset, not NoInternetConnection. A refusal here leaves no pending entry behind. When
// all checks pass, the call returns with the purchase still open, and the result follows through
// the events.
void StoreService::Purchase(const std::string& productId) {
  if (Compliance::SunsetActivation::IsPhase1() || Compliance::SunsetActivation::IsPhase2()) {
    return FailPurchase(productId, StorePurchaseFailureReason::Sunset);
  }
  if (_applicationHelper->InternetReachability() == stavo::NetworkReachability::NotReachable) {
    _logger.Warn("Unable to purchase product, internet connectivity is unavailable");
    return FailPurchase(productId, StorePurchaseFailureReason::NoInternetConnection);
  }
  if (!Initialized()) {
    _logger.Error("Unable to purchase product, store adapter is not ready");
    return FailPurchase(productId, StorePurchaseFailureReason::AdapterNotInitialized);
  }
  StoreProduct product = _storeAdapter->GetProductWithId(productId);
  // This also catches an unknown id, because the empty product that a lookup gives for it is not
  // available to purchase.
  if (!product.AvailableToPurchase) {
    _logger.Error("Unable to purchase product, product {0} is not available to purchase", productId);
    return FailPurchase(productId, StorePurchaseFailureReason::ProductUnavailable);
  }
  // The entry is shared by the list, the screening coroutine and its two callbacks, so a state
  // change made by one is seen by all. It starts in OFACCheck, which keeps the adapter's handlers
  // from matching it before the store has been asked.
  auto pending = std::make_shared<PendingPurchase>(PendingPurchase{std::move(product), PurchaseState::OFACCheck});
  _pendingPurchases.push_back(pending);
  Core::SceneAttachment::AttachCoroutine(CheckScreen(weak_from_this(), pending));
}

// Ends in one of two ways: the screening answers, or the time runs out. The request id decides
// between them, as whichever comes first closes it and the other then finds it closed. Both
// parameters are taken by value so that they live in the coroutine's frame; references could
// dangle after the first yield.
stavo::Routine StoreService::CheckScreen(std::weak_ptr<StoreService> weak, PendingEntry pending) {
  std::string requestId;
  float start = 0;
  if (auto self = weak.lock()) {
    // The id is opened before Screen is called, so an answer given within that very call already
    // finds it open.
    requestId = self->BeginCheckScreenRequest();
    start = stavo::Time::realtimeSinceStartup();
    self->_tiapService->Screen(
        [weak, requestId, pending](const TIAP::ScreenData& data) {
          if (auto owner = weak.lock()) {
            owner->_logger.Debug("Screen Request finalized via Timeout error?: {0}", !owner->IsScreenRequestOpen(requestId));
            owner->OnScreenAnswer(requestId, pending, !data.IsIAPBlocked());
          }
        },
        [weak, requestId, pending] {
          if (auto owner = weak.lock()) {
            owner->_logger.Debug("Screen Request has failed.");
            // A failed request counts as a refusal: without a clear answer the purchase does not
            // go on to the store.
            owner->OnScreenAnswer(requestId, pending, false);
          }
        });
  }
  for (;;) {
    {
      // The strong pointer lives only inside this block and is released before the yield. Held
      // across frames, it would keep the service alive for as long as the screening runs.
      auto self = weak.lock();
      // Ends the loop once the request was answered, once the time-out below closed it on the
      // previous pass, or once the service is gone.
      if (!self || !self->IsScreenRequestOpen(requestId)) co_return;
      // Tested once a frame, so the time-out falls on the first frame past the limit and not
      // exactly on it.
      if (stavo::Time::realtimeSinceStartup() - start > ofacRequestTimeout) {
        // Closing the id first makes OnScreenAnswer drop a late answer, so a purchase reported as
        // timed out cannot still reach the store.
        self->EndCheckScreenRequest(requestId);
        self->_logger.Debug("OFAC Service request has exceed timeout {0}", ofacRequestTimeout);
        self->RemovePending(pending);
        self->ReportScreenStatus("did_timeout");
        self->FailPurchase(pending->ProductId(), StorePurchaseFailureReason::OFACTimeOut);
      }
    }
    co_yield stavo::NextFrame{};
  }
}

std::string StoreService::BeginCheckScreenRequest() {
  // A fresh id for each request keeps two screenings of the same product apart, which the product
  // id could not do.
  std::string id = sys::Guid::NewGuid().ToString();
  _processScreenCheckQueue.push_back(id);
  return id;
}

bool StoreService::IsScreenRequestOpen(const std::string& requestId) const {
  return std::find(_processScreenCheckQueue.begin(), _processScreenCheckQueue.end(), requestId) !=
         _processScreenCheckQueue.end();
}

void StoreService::EndCheckScreenRequest(const std::string& requestId) {
  std::erase(_processScreenCheckQueue, requestId);
}

void StoreService::OnScreenAnswer(const std::string& requestId, const PendingEntry& pending, bool allowed) {
  if (!IsScreenRequestOpen(requestId)) return;  // answered after the time-out: the purchase has failed
  // Closing the id also stops the coroutine, which sees it on its next pass.
  EndCheckScreenRequest(requestId);
  OnScreenRequestSuccess(pending, allowed);
}

void StoreService::OnScreenRequestSuccess(const PendingEntry& pending, bool allowed) {
  if (allowed) {
    ReportScreenStatus("iap_ok");
    // The state changes before the adapter is called, because the completion and failure handlers
    // match only entries in Purchasing; an answer given during the call would otherwise miss this
    // one.
    pending->State = PurchaseState::Purchasing;
    _storeAdapter->Purchase(pending->ProductId());
    return;
  }
  ReportScreenStatus("iap_banned");
  // The entry leaves the list before the failure is reported, so the refused purchase is no longer
  // pending when that happens. The caller's shared pointer keeps it valid for the line below.
  RemovePending(pending);
  FailPurchase(pending->ProductId(), StorePurchaseFailureReason::OFACBlocked);
}

// Compares pointers, not product ids, so another pending purchase of the same product stays.
// Removing an entry that is already gone does nothing.
void StoreService::RemovePending(const PendingEntry& pending) { std::erase(_pendingPurchases, pending); }

void StoreService::ReportScreenStatus(const char* type) {
  if (!_analyticsService) return;
  Analytics::AnalyticsStringMap parameters;
  parameters.Add("type", std::string(type));
  _analyticsService->TrackEvent(kScreenStatusEvent, parameters);
}

void StoreService::OnAdapterInitializedHandler() {
  _onInitialized.Raise(Products());
  // Confirms the purchases that completed while the adapter was not yet initialized. This follows
  // the event, so listeners have the product list first, and the clearing afterwards keeps a later
  // initialization from confirming them again.
  for (const std::string& productId : _preInitializationPurchaseCompleteList) _storeAdapter->CompletePurchase(productId);
  _preInitializationPurchaseCompleteList.clear();
}

// Handles each delivery in a fixed order: find or create the entry, ask whether it was granted
// before, run the handlers, confirm, report revenue, and drop the entry.
void StoreService::OnAdapterPurchaseCompleteHandler(const StoreProduct& product) {
  auto found = std::find_if(_pendingPurchases.begin(), _pendingPurchases.end(), [&](const PendingEntry& pending) {
    // The state is compared as well, so a restored purchase of a product does not take over the
    // entry of a new purchase of it that is still being screened.
    return pending->ProductId() == product.ProductId() && pending->State == PurchaseState::Purchasing;
  });
  // A deferred, restored or earlier unfinished purchase has no entry of its own.
  PendingEntry pending = found != _pendingPurchases.end()
                             ? *found
                             : _pendingPurchases.emplace_back(std::make_shared<PendingPurchase>(
                                   PendingPurchase{product, PurchaseState::Purchasing}));
  // The entry held the product as it was when the purchase was requested; the delivered one
  // replaces it.
  pending->Product = product;
  // Asked before the handlers run, since they mark the grant: a transaction granted in an earlier
  // delivery was reported then, and one charge is one revenue report.
  const bool grantedBefore = WasGrantedBefore(product);
  // The handlers record and grant the purchase first: a platform that heard of the confirmation before
  // the record was saved would never deliver the purchase again if the app died in between.
  _onPurchaseComplete.Raise(product);
  if (_storeAdapter->Initialized()) {
    _storeAdapter->CompletePurchase(product.ProductId());
  } else {
    // Confirmation has to wait for the adapter; OnAdapterInitializedHandler works through this
    // list.
    _preInitializationPurchaseCompleteList.push_back(product.ProductId());
  }
  if (!grantedBefore) ReportRevenue(product);
  RemovePending(pending);
}

bool StoreService::WasGrantedBefore(const StoreProduct& product) const {
  auto& locator = Core::ServiceLocator::Instance();
  // With no purchase handler registered nothing can be known about earlier grants, so the delivery
  // counts as new and its revenue is reported.
  if (!locator.HasService<IPurchaseHandlerService>()) return false;
  const auto handler = locator.GetService<IPurchaseHandlerService>();
  return handler && handler->WasGranted(DeliveryIdOf(product));
}

void StoreService::ReportRevenue(const StoreProduct& product) {
  const std::optional<std::int32_t> amount = RevenueAmount(product.LocalizedPrice);
  // A price outside the range is logged and left unreported rather than sent as a wrong amount.
  // The purchase itself is already granted by then.
  if (!amount) {
    _logger.Error("Unable to report revenue for product {0}: its price does not fit the report", product.ProductId());
    return;
  }
  if (_analyticsService) {
    _analyticsService->TrackRevenue(*amount, GetServerRevenueEvent(product, _storeAdapter->GetReceiptDictionary(product)));
  }
}

Analytics::AnalyticsStringMap StoreService::GetServerRevenueEvent(const StoreProduct& product,
                                                                  const ReceiptFields& receipt) const {
  Analytics::AnalyticsStringMap fields;
  for (const auto& [key, value] : receipt) fields.Set(key, value);
  fields.Set("productId", product.ProductId());
  // GoogleProductId doubles as the store-specific id of the product, which is why it is sent here.
  fields.Set("productStoreId", product.Definition.GoogleProductId);
  fields.Set("productType", std::string(NameOf(product.Definition.Type)));
  fields.Set("localizedPriceString", product.LocalizedPriceString);
  fields.Set("localizedTitle", product.LocalizedTitle);
  fields.Set("localizedDescription", product.LocalizedDescription);
  fields.Set("isoCurrencyCode", product.IsoCurrencyCode);
  fields.Set("localizedPrice", product.LocalizedPrice.ToString());
  fields.Set("transactionID", product.TransactionId);
  if (_customServerRevenueEventFieldsSetter.empty()) return fields;
  Analytics::AnalyticsStringMap result;
  for (const RevenueFieldsSetter& setter : _customServerRevenueEventFieldsSetter) result = setter(fields);
  return result;
}

void StoreService::OnAdapterPurchaseFailedHandler(const std::string& productId, StorePurchaseFailureReason reason) {
  const auto found = std::find_if(_pendingPurchases.begin(), _pendingPurchases.end(), [&](const PendingEntry& pending) {
    return pending->ProductId() == productId && pending->State == PurchaseState::Purchasing;
  });
  // At most one entry is removed, the first match: if two purchases of a product are in
  // Purchasing, one failure leaves the second pending. With no match the failure is still reported
  // below.
  if (found != _pendingPurchases.end()) _pendingPurchases.erase(found);
  FailPurchase(productId, reason);
}

void StoreService::RestorePurchases() {
  if (Initialized()) {
    _storeAdapter->RestorePurchases();
    return;
  }
  _logger.Error("Unable to restore purchases, store service is not ready");
  // Answers with false so that a caller waiting for the restore result is not left without one.
  _onRestoreProcessInitialized.Raise(false);
}

void StoreService::ClearListeners() {
  _onInitialized.Clear();
  _onInitializeFailed.Clear();
  _onPurchaseComplete.Clear();
  _onPurchaseFailed.Clear();
  _onRestoreProcessInitialized.Clear();
  // The adapter is absent before Awake and after Destroy, and clearing is allowed then too.
  if (_storeAdapter) _storeAdapter->ClearListeners();
  _logger.Debug("All listeners have been removed");
}

}  // namespace TovelGames::Framework::Services::Store

#pragma once
// The framework's in-app purchase service between the game's store and the platform adapter: every
// purchase passes the sunset, connectivity, readiness and availability checks and a purchase
// screening with a 30-second limit; completed purchases are confirmed at the platform, handed to the
// subscribers and reported as revenue once per charge (a transaction delivered again after its grant
// is not reported again). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Store/ApplicationHelper.h"
#include "Source/Framework/Services/Store/IStoreAdapter.h"
#include "Source/Framework/Services/Store/IStoreService.h"
#include "Source/Framework/Services/TIAP/ITIAPService.h"

namespace TovelGames::Framework::Services::Store {

class StoreService final : public Core::AbstractService,
                           public IStoreService,
                           public std::enable_shared_from_this<StoreService> {
 public:
  // In real time: a store screen over the game holds the game time still while it waits.
  static constexpr float ofacRequestTimeout = 30.0F;

  StoreService();

  // A fresh platform adapter and purchase lists, and the screening service (loaded when missing).
  void Awake() override;
  // Attaches the handlers to the current adapter.
  void Start() override;
  void Destroy() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_analyticsService}; }

  bool Initialized() const override { return _storeAdapter && _storeAdapter->Initialized(); }
  std::vector<StoreProduct> Products() const override;
  StoreProduct GetProduct(const std::string& productId) const override;
  StoreProduct GetProductWithId(const std::string& productId) const override;
  StoreProduct GetProductWithStoreSpecificId(const std::string& storeSpecificId) const override;
  StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const override;
  void Initialize(const std::vector<StoreProductDefinition>& definitions) override;
  void Purchase(const std::string& productId) override;
  void RestorePurchases() override;
  void SetCustomServerRevenueEventPropertiesFieldsSetter(RevenueFieldsSetter setter) override {
    _customServerRevenueEventFieldsSetter.push_back(std::move(setter));
  }
  void AddInitializedHandler(InitializedHandler handler) override { _onInitialized.Subscribe(std::move(handler)); }
  void AddInitializeFailedHandler(InitializeFailedHandler handler) override {
    _onInitializeFailed.Subscribe(std::move(handler));
  }
  void AddPurchaseCompleteHandler(ProductHandler handler) override { _onPurchaseComplete.Subscribe(std::move(handler)); }
  void AddPurchaseFailedHandler(PurchaseFailedHandler handler) override { _onPurchaseFailed.Subscribe(std::move(handler)); }
  void AddRestoreProcessInitializedHandler(RestoreHandler handler) override {
    _onRestoreProcessInitialized.Subscribe(std::move(handler));
  }
  void AddPurchaseDeferredHandler(ProductHandler handler) override { _onPurchaseDeferred.Subscribe(std::move(handler)); }
  void AddPromotionalPurchaseHandler(ProductHandler handler) override {
    _onPromotionalPurchase.Subscribe(std::move(handler));
  }
  void ClearListeners() override;
  std::optional<ReceiptObject> ParseReceiptObject(const std::string& receipt) const override;

  // The revenue fields of a completed product: its receipt fields, the product's facts, then the
  // custom setters in order.
  Analytics::AnalyticsStringMap GetServerRevenueEvent(const StoreProduct& product, const ReceiptFields& receipt) const;

 private:
  enum class PurchaseState { OFACCheck, Purchasing };
  struct PendingPurchase {
    StoreProduct Product;
    PurchaseState State = PurchaseState::OFACCheck;
    const std::string& ProductId() const { return Product.ProductId(); }
  };
  using PendingEntry = std::shared_ptr<PendingPurchase>;

  static stavo::Routine CheckScreen(std::weak_ptr<StoreService> weak, PendingEntry pending);
  std::string BeginCheckScreenRequest();
  bool IsScreenRequestOpen(const std::string& requestId) const;
  void EndCheckScreenRequest(const std::string& requestId);
  void OnScreenAnswer(const std::string& requestId, const PendingEntry& pending, bool allowed);
  void OnScreenRequestSuccess(const PendingEntry& pending, bool allowed);
  void RemovePending(const PendingEntry& pending);
  void FailPurchase(const std::string& productId, StorePurchaseFailureReason reason) {
    _onPurchaseFailed.Raise(productId, reason);
  }
  void ReportScreenStatus(const char* type);
  // Whether the purchase handler, when there is one, granted this transaction in an earlier delivery.
  bool WasGrantedBefore(const StoreProduct& product) const;
  void ReportRevenue(const StoreProduct& product);

  void OnAdapterInitializedHandler();
  void OnAdapterPurchaseCompleteHandler(const StoreProduct& product);
  void OnAdapterPurchaseFailedHandler(const std::string& productId, StorePurchaseFailureReason reason);

  const Core::Logging::Logger& _logger;
  std::shared_ptr<TIAP::ITIAPService> _tiapService;
  Core::ServiceDependency<Analytics::IAnalyticsService> _analyticsService;
  std::shared_ptr<IStoreAdapter> _storeAdapter;
  std::vector<PendingEntry> _pendingPurchases;
  std::vector<std::string> _preInitializationPurchaseCompleteList;
  sys::Event<const std::vector<StoreProduct>&> _onInitialized;
  sys::Event<StoreInitializationFailureReason> _onInitializeFailed;
  sys::Event<const StoreProduct&> _onPurchaseComplete;
  sys::Event<const std::string&, StorePurchaseFailureReason> _onPurchaseFailed;
  sys::Event<bool> _onRestoreProcessInitialized;
  sys::Event<const StoreProduct&> _onPurchaseDeferred;
  sys::Event<const StoreProduct&> _onPromotionalPurchase;
  std::vector<RevenueFieldsSetter> _customServerRevenueEventFieldsSetter;
  std::unique_ptr<IApplicationHelper> _applicationHelper;
  std::vector<std::string> _processScreenCheckQueue;
};

}  // namespace TovelGames::Framework::Services::Store

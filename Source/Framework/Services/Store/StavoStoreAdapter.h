/*
 * The work runs in two directions. Calls from the game's side come in through the IStoreAdapter
 * overrides; the engine answers later through the listener methods, and what came of it reaches
 * the game through one event for each kind of outcome. The controller and the extension provider
 * are the state both directions depend on: until both are set, the adapter counts as not
 * initialized. Subscribe handlers before calling Initialize, as StoreService does in Start, so
 * that no early answer is missed.
 */
#pragma once
// The store adapter over the engine's purchasing facility: starts it once the gaming services have
// answered, turns its products into store products and its callbacks into the adapter's lists. Made
// with std::make_shared: the facility keeps it weakly as its listener. Main thread only.

#include <memory>

#include "Base/Event.h"
#include "Engine/Purchasing/StoreInterfaces.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/GamingServices/IStavoGamingService.h"
#include "Source/Framework/Services/Store/IStoreAdapter.h"

namespace TovelGames::Framework::Services::Store {

// The object must be owned by a shared_ptr before anything asks for a pointer to itself: without
// such an owner weak_from_this() is empty and shared_from_this() throws. StoreService::Awake
// creates it that way.
class StavoStoreAdapter final : public IStoreAdapter,
                                public stavo::Purchasing::IDetailedStoreListener,
                                public std::enable_shared_from_this<StavoStoreAdapter> {
 public:
  StavoStoreAdapter();

  // Both halves are needed, so a controller without extensions still reads as not initialized.
  // StoreService uses this answer to decide whether a finished purchase is confirmed at once or
  // put on its waiting list.
  bool Initialized() const override { return _controller != nullptr && _extensions != nullptr; }
  std::vector<StoreProduct> Products() const override;
  StoreProduct GetProduct(const std::string& id) const override;
  StoreProduct GetProductWithId(const std::string& id) const override;
  StoreProduct GetProductWithStoreSpecificId(const std::string& id) const override;
  StoreSubscriptionInfo GetSubscriptionInfo(const std::string& id) const override;
  void Initialize(const std::vector<StoreProductDefinition>& definitions) override;
  void Purchase(const std::string& productId) override;
  void CompletePurchase(const std::string& productId) override;
  void RestorePurchases() override;
  // Uses only the product passed in and no adapter state, so it does not depend on initialization.
  ReceiptFields GetReceiptDictionary(const StoreProduct& storeProduct) const override { return ReceiptFieldsOf(storeProduct); }
  void AddInitializedHandler(StoreCallbacks::Initialized handler) override { _onInitialized.Subscribe(std::move(handler)); }
  void AddInitializeFailedHandler(StoreCallbacks::InitializeFailed handler) override {
    _onInitializeFailed.Subscribe(std::move(handler));
  }
  void AddPurchaseCompleteHandler(StoreCallbacks::ProductEvent handler) override {
    _onPurchaseComplete.Subscribe(std::move(handler));
  }
  void AddPurchaseFailedHandler(StoreCallbacks::PurchaseFailed handler) override {
    _onPurchaseFailed.Subscribe(std::move(handler));
  }
  void AddRestoreProcessInitializedHandler(StoreCallbacks::Restore handler) override {
    _onRestore.Subscribe(std::move(handler));
  }
  void AddPurchaseDeferredHandler(StoreCallbacks::ProductEvent handler) override {
    _onPurchaseDeferred.Subscribe(std::move(handler));
  }
  void AddPromotionalPurchaseHandler(StoreCallbacks::ProductEvent handler) override {
    _onPromotionalPurchase.Subscribe(std::move(handler));
  }
  void ClearListeners() override;
  std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) const override {
    // The Store:: prefix is required: inside the class the bare name would find this member first,
    // and the call would recurse without end.
    return Store::ParseReceiptObject(storeReceiptData);
  }

  // The facility's listener contract.
  void OnInitialized(std::shared_ptr<stavo::Purchasing::IStoreController> controller,
                     std::shared_ptr<stavo::Purchasing::IExtensionProvider> extensions) override;
  // The message is optional, so a failure can arrive with a reason and no text.
  void OnInitializeFailed(stavo::Purchasing::InitializationFailureReason reason,
                          const std::optional<std::string>& message) override;
  stavo::Purchasing::PurchaseProcessingResult ProcessPurchase(const stavo::Purchasing::Product& purchased) override;
  void OnPurchaseFailed(const stavo::Purchasing::Product& product,
                        const stavo::Purchasing::PurchaseFailureDescription& failure) override;
  void OnPurchaseDeferred(const stavo::Purchasing::Product& product);
  // Nothing hands this to the facility; it runs only when called.
  void OnPromotionalPurchase(const stavo::Purchasing::Product& product);

  static StoreProduct ToStoreProduct(const stavo::Purchasing::Product* product);

 private:
  void StartPlatform(const std::vector<StoreProductDefinition>& definitions);
  StoreProduct Found(const stavo::Purchasing::Product* product, const std::string& id) const;

  // A reference member: the logger must outlive the adapter, and the adapter cannot be assigned.
  const Core::Logging::Logger& _logger;
  std::shared_ptr<stavo::Purchasing::IStoreController> _controller;
  std::shared_ptr<stavo::Purchasing::IExtensionProvider> _extensions;
  std::shared_ptr<GamingServices::IStavoGamingService> _gamingService;
  // Unlike the shared pointers above, this one does not keep its target alive, and no destructor
  // is declared here that would free it. It starts as null, so test it before use.
  stavo::Purchasing::IGooglePlayStoreExtensions* _googlePlayExtensions = nullptr;
  sys::Event<> _onInitialized;
  sys::Event<StoreInitializationFailureReason> _onInitializeFailed;
  // Handlers get a reference, which they should not keep after they return; StoreService copies
  // the product into its pending entry.
  sys::Event<const StoreProduct&> _onPurchaseComplete;
  // Carries only the product id, so a subscriber has to find its own record of the purchase by
  // that id.
  sys::Event<const std::string&, StorePurchaseFailureReason> _onPurchaseFailed;
  sys::Event<bool> _onRestore;
  sys::Event<const StoreProduct&> _onPurchaseDeferred;
  sys::Event<const StoreProduct&> _onPromotionalPurchase;
};

}  // namespace TovelGames::Framework::Services::Store

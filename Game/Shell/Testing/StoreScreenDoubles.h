#pragma once
// Doubles of the services the store screens and popups read: texts named after their keys (or a
// language's own texts), purchase records as a count, a store whose answers the test scripts, and all
// of them loaded together; or, in their place, the game's own store over the store service and the
// engine's purchasing stand-in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Engine/Purchasing/StavoPurchasing.h"
#include "Game/Shell/Localization/ILocalization.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Store/IAPStoreServiceProvider.h"
#include "Game/Shell/Store/StandInShelf.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Game/Shell/Store/StoreManager.h"
#include "Source/Framework/Core/Audio/Testing/SilentAudio.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Services/Store/IPurchaseHandlerService.h"
#include "Source/Framework/Services/Store/IStore.h"
#include "Source/Framework/Services/Store/PurchaseHandlerService.h"
#include "Source/Framework/Services/Store/StoreService.h"
#include "Source/Framework/Services/Store/Testing/ScriptedScreening.h"

namespace Plovix::Shell::Testing {

namespace Store = TovelGames::Framework::Services::Store;

class KeyTexts : public TovelGames::Framework::Core::AbstractService,
                 public TovelGames::Framework::Services::Localization::ILocalization<
                     TovelGames::Framework::Core::Infra::Language> {
 public:
  using Language = TovelGames::Framework::Core::Infra::Language;
  sys::SubscriptionId AddOnLanguageChange(LanguageChangeHandler handler) override {
    return onLanguageChange_.Subscribe(std::move(handler));
  }
  bool RemoveOnLanguageChange(sys::SubscriptionId handler) override { return onLanguageChange_.Unsubscribe(handler); }
  Language activeLanguage() const override { return language_; }
  const std::vector<Language>& availableLanguages() const override { return languages_; }
  // The language's own text once one is spoken; otherwise "text#<key>", and a format with one
  // placeholder for key 19.
  std::optional<std::string> GetStringOfKeyValue(std::int32_t key, std::optional<std::string>) const override {
    if (const auto text = texts_.find(key); text != texts_.end()) return text->second;
    return key == 19 ? std::string("bought {0}") : "text#" + std::to_string(key);
  }
  void ChangeLanguage(Language) override {}

  // From here on `language` is spoken with its texts by key (a parsed language file); the listeners
  // hear of the change.
  void Speak(Language language, std::map<std::int32_t, std::string> texts) {
    language_ = language;
    languages_ = {language};
    texts_ = std::move(texts);
    onLanguageChange_.Raise(*this);
  }

 private:
  Language language_ = Language::EN;
  std::vector<Language> languages_{Language::EN};
  std::map<std::int32_t, std::string> texts_;
  sys::Event<ILocalization&> onLanguageChange_;
};

class CountedPurchases : public TovelGames::Framework::Core::AbstractService, public Store::IPurchaseHandlerService {
 public:
  void EnsureStoreInitialization(std::function<void(bool)>) override {}
  sys::Task<bool> WaitForStoreInitialization() override { return sys::Task<>::FromResult(true); }
  bool HasUnhandledPurchaseItem() const override { return unhandled > 0; }
  std::optional<std::vector<Store::PurchaseInfo>> GetPurchaseItemList() const override { return std::nullopt; }
  std::optional<std::vector<Store::StoreProduct>> GetStoreItemList() const override { return std::nullopt; }
  void CommitAll() override { unhandled = 0; }
  bool Commit(const Store::StoreProduct& product) override { return Commit(product.ProductId()); }
  bool Commit(const std::string& productId) override {
    committed.push_back(productId);
    return true;
  }
  bool WasGranted(const std::string&) const override { return false; }
  void MarkGranted(const std::string&) override {}
  int unhandled = 0;
  std::vector<std::string> committed;
};

// Fetches answer as told; purchases wait until the test ends them.
class ScriptedStore final : public Store::IStore {
 public:
  explicit ScriptedStore(std::shared_ptr<const Store::Config> catalogue) : IStore(std::move(catalogue)) {}

  void FetchProducts(FetchCallback callback) override {
    if (fetchSucceeds) setProducts(config->defaultProducts());
    if (callback) callback(fetchSucceeds);
  }
  void RestorePurchases(RestoreCallback callback) override {
    if (callback) callback(restoreSucceeds, restored);
  }
  void PurchaseProductWithID(const std::string& id, ConfirmCallback confirm, FailureCallback failure,
                             DeferredCallback deferred) override {
    const auto product = config->GetProductWithID(id);
    pending = {*product, std::move(confirm), std::move(failure), std::move(deferred)};
  }
  void PurchaseProductWithType(std::int32_t type, ConfirmCallback confirm, FailureCallback failure,
                               DeferredCallback deferred) override {
    PurchaseProductWithID(config->GetProductWithType(type)->id, std::move(confirm), std::move(failure),
                          std::move(deferred));
  }

  void Complete() { pending->confirm(pending->product); }
  void Fail(Store::StoreError error) { pending->failure(error); }

  struct Pending {
    Store::Product product;
    ConfirmCallback confirm;
    FailureCallback failure;
    DeferredCallback deferred;
  };
  bool fetchSucceeds = true;
  bool restoreSucceeds = false;
  std::optional<std::vector<Store::Product>> restored;
  std::optional<Pending> pending;
};

// The purchasing stand-in emptied, with the catalogue's products on its shelf at their default prices.
inline void ShelveCatalogue() {
  stavo::Purchasing::PurchasingStandIn::Instance().Reset();
  ShelveCatalogueOnStandIn();
}

// The services of a store screen loaded into the container, with the scene's store manager bound;
// the analytics events and revenue reports are kept.
class StoreScreenServices {
 public:
  using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;
  // Where the screens' purchases go: the scripted store and the counted records, or the game's store
  // and purchase records over the store service, with a screening that allows every purchase and the
  // stand-in's shelf holding the catalogue's products. The coins a platform purchase grants go to the
  // finance service the test loads.
  enum class Purchasing { Scripted, Platform };

  explicit StoreScreenServices(Purchasing purchasing = Purchasing::Scripted) {
    using ::testing::_;
    ON_CALL(*analytics, TrackEvent(_, _))
        .WillByDefault([this](std::string_view name,
                              const std::optional<TovelGames::Framework::Services::Analytics::AnalyticsStringMap>& data) {
          events.emplace_back(std::string(name), TovelGames::Framework::Services::Analytics::Testing::EntriesOf(data));
        });
    ON_CALL(*analytics, TrackRevenue(_, _)).WillByDefault([this](std::int32_t amount, const auto&) {
      revenue.push_back(amount);
    });
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
                TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<TovelGames::Framework::Services::Analytics::IAnalyticsService>(analytics)
            .Add<TovelGames::Framework::Core::Audio::IAudio>(
                std::make_shared<TovelGames::Framework::Core::Audio::Testing::SilentAudio>())
            .Add<TovelGames::Framework::Services::Localization::ILocalization<KeyTexts::Language>>(texts));
    if (purchasing == Purchasing::Scripted) {
      TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
          TovelGames::Framework::Core::ServiceBatch().Add<Store::IPurchaseHandlerService>(purchases).Add<Store::IStore>(store));
    } else {
      ShelveCatalogue();
      TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
          TovelGames::Framework::Core::ServiceBatch()
              .Add<TovelGames::Framework::Services::TIAP::ITIAPService>(std::make_shared<Store::Testing::ScriptedScreening>())
              .Add<Store::IStoreService>(std::make_shared<Store::StoreService>())
              .Add<Store::IPurchaseHandlerService>(purchaseRecords)
              .Add<Store::IStore>(gameStore));
    }
    PlovixServiceProvider::Bind<IStoreManager>(storeManager);
    PlovixServiceProvider::StartServices();
  }
  ~StoreScreenServices() {
    PlovixServiceProvider::UnBind<IStoreManager>();
    PlovixServiceProvider::Destroy();
    TovelGames::Framework::Core::ServiceLocator::Instance().Destroy();
    stavo::Purchasing::PurchasingStandIn::Instance().Reset();
  }

  // The first funnel event of that step; empty when none was sent.
  Entries Funnel(const std::string& type) const {
    for (const auto& [name, entries] : events) {
      if (name == "store_funnel" && entries.at(0).second == type) return entries;
    }
    return {};
  }
  bool Sent(const std::string& name) const {
    return std::any_of(events.begin(), events.end(), [&](const auto& event) { return event.first == name; });
  }

  std::shared_ptr<::testing::NiceMock<TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService>>
      analytics = std::make_shared<
          ::testing::NiceMock<TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService>>();
  std::shared_ptr<KeyTexts> texts = std::make_shared<KeyTexts>();
  std::shared_ptr<CountedPurchases> purchases = std::make_shared<CountedPurchases>();
  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>(std::make_shared<StoreConfig>());
  std::shared_ptr<StoreManager> storeManager = std::make_shared<StoreManager>();
  // The platform purchasing's records and store.
  std::shared_ptr<Store::PurchaseHandlerService> purchaseRecords = std::make_shared<Store::PurchaseHandlerService>();
  std::shared_ptr<IAPStoreServiceProvider> gameStore = std::make_shared<IAPStoreServiceProvider>(std::make_shared<StoreConfig>());
  std::vector<std::pair<std::string, Entries>> events;
  std::vector<std::int32_t> revenue;
};

}  // namespace Plovix::Shell::Testing

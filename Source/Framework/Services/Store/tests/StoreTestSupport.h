/*
 * Gives store tests a fixture that empties the process-wide singletons before and after each test,
 * since services and shelf contents would otherwise carry over. LoadStore puts the analytics and
 * screening doubles into the container together with the store, so a test can script a double
 * before loading or while a purchase runs.
 */
#pragma once
// The store's test scene: the purchasing stand-in with two products on its shelf, a scripted purchase
// screening, and a store service loaded into the container with an analytics double.

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/GamingServices/StavoServices.h"
#include "Engine/Purchasing/StavoPurchasing.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Store/StoreService.h"
#include "Source/Framework/Services/Store/Testing/ScriptedScreening.h"

namespace TovelGames::Framework::Services::Store::Testing {

class StoreTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Core::ServiceLocator::Instance().Destroy();
    stavo::StavoServices::Instance().Reset();
    auto& shelf = stavo::Purchasing::PurchasingStandIn::Instance();
    shelf.Reset();
    shelf.Shelve("pack_m", {"$2.99", "Coins", "A bag of coins", "USD", sys::Decimal::Parse("2.99")});
    // The trailing false puts this product on the shelf as unavailable, which the refusal test
    // depends on.
    shelf.Shelve("no_ads", {"$4.99", "No ads", "Removes ads", "USD", sys::Decimal::Parse("4.99")}, false);
  }
  void TearDown() override {
    // Services go first, so that none is still loaded when the context, the shelf and the platform
    // services they may use are cleared.
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    stavo::Purchasing::PurchasingStandIn::Instance().Reset();
    stavo::StavoServices::Instance().Reset();
    EngineTest::TearDown();
  }

  static std::vector<StoreProductDefinition> Definitions() {
    return {StoreProductDefinition("pack_m", StoreProductType::Consumable),
            StoreProductDefinition("no_ads", StoreProductType::NonConsumable)};
  }
  // The store service loaded and, unless told otherwise, initialised at the platform.
  std::shared_ptr<StoreService> LoadStore(bool initialize = true) {
    auto store = std::make_shared<StoreService>();
    // One batch holds the store with its dependencies, so the container can link them when it
    // loads them.
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                      .Add<Analytics::IAnalyticsService>(analytics)
                                                      .Add<TIAP::ITIAPService>(screening)
                                                      .Add<IStoreService>(store));
    // Skipped on request, which leaves a loaded store that still refuses purchases as not
    // initialised. Otherwise the returned store is ready, or the test has a recorded failure.
    if (initialize) {
      store->Initialize(Definitions());
      EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return store->Initialized(); }));
    }
    return store;
  }

  std::shared_ptr<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  std::shared_ptr<ScriptedScreening> screening = std::make_shared<ScriptedScreening>();
  // A member, so it is set before SetUp runs and lasts for the whole test; a test needing a sunset
  // phase nests its own guard.
  Compliance::Testing::SunsetActivationTesting noSunset{Compliance::SunsetState::None};
};

}  // namespace TovelGames::Framework::Services::Store::Testing

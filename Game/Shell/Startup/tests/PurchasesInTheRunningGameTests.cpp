// Purchases in the running application of a deployment without a sunset, with the back ends and the
// analytics collector answering locally: every kind of product bought once from the screen that sells
// it, then each delivered once more by a store that never heard of its confirmation. What the
// collector receives tells how often each charge was reported.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Purchasing/StavoPurchasing.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Shell/Ads/RewardedVideoPopup.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Startup/tests/ApplicationStart.h"
#include "Game/Shell/Startup/tests/LocalBackEnds.h"
#include "Game/Shell/Store/StarterPackPopUpController.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Game/Shell/Store/StoreMenu.h"
#include "Source/Framework/Services/Analytics/SDK/TA.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"

namespace Plovix::Shell {
namespace {

using MenuSystem::MenuType;
using stavo::Purchasing::PurchasingStandIn;
using Testing::ApplicationStart;
using Testing::InFreshProcess;
using Testing::kBeforeTheSunset;
using Testing::LocalBackEnds;
using ::testing::UnorderedElementsAre;

class PurchasesInTheRunningGameTest : public ::testing::Test {
 protected:
  stavo::testing::TemporaryFolder folder_;
};

// The main menu's screens, each purchase made as the player makes it and settled.
class MenuPurchases {
 public:
  explicit MenuPurchases(ApplicationStart& start) : start_(start) {
    for (const auto& manager : start.Host().GetEngine().FindObjectsOfType<MenuSystem::MenuManager>()) {
      if (manager->GetSceneObject().ActiveInHierarchy()) menus_ = manager.Get();
    }
  }
  bool Found() const { return menus_ != nullptr; }

  template <class Screen>
  Screen* Show(MenuType type) {
    auto* screen = dynamic_cast<Screen*>(menus_->PresentMenu(type).Get());
    Settle();
    return screen;
  }
  // Buys with the screen's own button handler; done once the platform heard that many confirmations.
  template <class Buy>
  bool Bought(std::size_t confirmations, Buy buy) {
    buy();
    const bool done = start_.AwaitInRealTime(
        [&] { return PurchasingStandIn::Instance().ConfirmedPurchases().size() >= confirmations; });
    Settle();
    menus_->PopToRoot();
    Settle();
    return done;
  }

 private:
  void Settle() { start_.AwaitInRealTime([&] { return !menus_->isPresenting(); }); }

  ApplicationStart& start_;
  MenuSystem::IMenuManager* menus_ = nullptr;
};

std::size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  }
  return found;
}

TEST_F(PurchasesInTheRunningGameTest, EachChargeIsReportedOnceWithItsReceiptAndItsStepsOnceEvenWhenDeliveredAgain) {
  InFreshProcess([&] {
    LocalBackEnds backEnds({});
    // The store refuses every purchase from the sunset's first phase on: a deployment without one.
    ApplicationStart::LeaveOutTheSunsetDate();
    ApplicationStart start(folder_.Path() / "data", kBeforeTheSunset, backEnds.AssetsIn(folder_.Path() / "assets"));
    auto* terms = start.AwaitDialog<TovelGames::Framework::Services::Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    start.Tap(terms->acceptButton);
    start.ExpectStartedCompletely(ApplicationStart::Requests::AnsweredLocally);
    const auto store = ServiceProvider::GetStore();
    ASSERT_TRUE(start.AwaitInRealTime([&] { return store->didFetchProducts(); }));
    const auto finance = ServiceProvider::GetFinance();
    const std::int32_t coinsBefore = finance->GetBalance();

    MenuPurchases menus(start);
    ASSERT_TRUE(menus.Found());
    ASSERT_TRUE(menus.Bought(1, [&] { menus.Show<MenuSystem::StoreMenu>(MenuType::Store)->OnBuyCoins(ProductTypes::MediumCoins); }));
    ASSERT_TRUE(menus.Bought(2, [&] { menus.Show<MenuSystem::StoreMenu>(MenuType::Store)->OnBuyRemoveAds(); }));
    ASSERT_TRUE(menus.Bought(3, [&] { menus.Show<RewardedVideoPopup>(MenuType::RewardedVideoPopup)->OnBuyCoinDoubler(); }));
    ASSERT_TRUE(menus.Bought(4, [&] {
      menus.Show<StarterPackPopUpController>(MenuType::StarterPack)->starterPackagePurchase->OnBuyStarterPack();
    }));
    // Each transaction again, under its own order id: granted already, so neither credited nor reported.
    for (const char* id : {"pack_m", "remove_ads", "double_coin", "starter_pack"}) {
      ASSERT_TRUE(PurchasingStandIn::Instance().DeliverAgain(id)) << id;
    }
    EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedPurchases().size(), 8U);
    EXPECT_EQ(PurchasingStandIn::Instance().OrdersCharged(), 4);
    EXPECT_EQ(finance->GetBalance(), coinsBefore + 1800 + 3400);

    ASSERT_TRUE(start.AwaitInRealTime([&] {
      return backEnds.RevenueReports().size() >= 4 && WithPrefix(backEnds.FunnelEvents(), "iap ").size() >= 4 &&
             !TovelGames::Framework::Services::Analytics::SDK::TA::HasPendingEvents();
    })) << Testing::Joined(backEnds.RevenueReports()) << Testing::Joined(backEnds.FunnelEvents());
    EXPECT_THAT(backEnds.RevenueReports(), UnorderedElementsAre("pack_m GPA.0000-1", "remove_ads GPA.0000-2",
                                                                "double_coin GPA.0000-3", "starter_pack GPA.0000-4"));
    const std::vector<std::string> funnels = backEnds.FunnelEvents();
    EXPECT_THAT(WithPrefix(funnels, "iap "), UnorderedElementsAre("pack_m", "remove_ads", "double_coin", "starter_pack"));
    EXPECT_THAT(WithPrefix(funnels, "store_funnel success "), UnorderedElementsAre("pack_m", "remove_ads"));
    EXPECT_EQ(CountOf(funnels, "starter_pack success"), 1U);
  });
}

}  // namespace
}  // namespace Plovix::Shell

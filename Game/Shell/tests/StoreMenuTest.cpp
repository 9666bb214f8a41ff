// The main menu's store screen: prices from the fetched products, a purchase from click to result, a
// silent cancellation, and a failed fetch that closes the store.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Store/StoreMenu.h"
#include "Game/Shell/tests/ScreenStackScene.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Game/Shell/Testing/TextLabel.h"

namespace Plovix::Shell::MenuSystem::Testing {
namespace {

namespace Store = TovelGames::Framework::Services::Store;
using Shell::Testing::ScriptedStore;
using Entries = Shell::Testing::StoreScreenServices::Entries;

// Builds a menu stack with a root screen, the store and the two popups that can follow a purchase:
// a reward menu for coins and a generic popup for other messages. Every label and button the
// store's content refers to is created before the manager starts.
class StoreMenuTest : public ScreenStackScene {
 protected:
  StoreMenuTest() {
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    root = AddScreen<Screen>("Root", MenuType::Main, false, true);
    storeMenu = AddMenu<StoreMenu>("Store");
    genericPopup = AddMenu<GenericPopup>("Message", MenuType::GenericPopup, true);
    reward = AddMenu<RewardMenu>("Reward", MenuType::Reward, true);
    genericPopup->infoText = LabelUnder(*genericPopup);
    reward->infoText = LabelUnder(*reward);
    reward->priceText = LabelUnder(*reward);
    StoreScreenContent& content = storeMenu->content;
    // The loop goes over the addresses of the content's references, so each assignment fills the
    // field itself and not a copy.
    for (auto* label : {&content.coinDoublerPriceText, &content.removeAdsPriceText, &content.mediumPackRewardText,
                        &content.mediumPackPriceText, &content.largePackRewardText, &content.largePackPriceText,
                        &content.xlargePackRewardText, &content.xlargePackPriceText}) {
      *label = LabelUnder(*storeMenu);
    }
    content.coinDoublerButton = ButtonUnder(*storeMenu);
    content.removeAdsButton = ButtonUnder(*storeMenu);
    StartManager(root);
  }

  // Creates a menu below the shared menu root and forwards the remaining arguments to the menu's
  // constructor. The object is switched off before the component is added, so the menu starts
  // hidden until the manager presents it.
  template <class T, class... Args>
  stavo::Ref<T> AddMenu(const std::string& name, Args&&... args) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&menus_.GetTransform(), false);
    object.SetActive(false);
    return object.AddComponent<T>(std::forward<Args>(args)...);
  }
  // Returns the label through the text interface the menus hold, so tests read back exactly what a
  // menu wrote.
  stavo::Ref<ITextElement> LabelUnder(stavo::Component& parent) {
    stavo::SceneObject& object = NewObject("Label");
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object.AddComponent<Shell::Testing::TextLabel>();
  }
  stavo::Ref<stavo::Button> ButtonUnder(stavo::Component& parent) {
    stavo::SceneObject& object = NewObject("Button");
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object.AddComponent<stavo::Button>();
  }
  void Open() {
    manager_->PresentMenu(MenuType::Store);
    Settle();
  }
  // Runs enough frames for a chain of changes, such as the store closing and a popup opening after
  // it, to end before the checks.
  void Settle() { Host().RunFrames(90); }
  Entries Funnel(const std::string& type) const { return services.Funnel(type); }
  bool Sent(const std::string& name) const { return services.Sent(name); }

  // Has to stay ahead of store, which is a reference to one of its members; members are
  // initialized in declaration order.
  Shell::Testing::StoreScreenServices services;
  std::shared_ptr<ScriptedStore>& store = services.store;
  stavo::Ref<Screen> root;
  stavo::Ref<StoreMenu> storeMenu;
  stavo::Ref<GenericPopup> genericPopup;
  stavo::Ref<RewardMenu> reward;
};

// The panel is stretched over its parent with margins of 40 and 60, and has its pivot in the lower
// left corner. Opening it with an initiating rectangle of 170 by 170 must end on these same
// offsets. An end size taken from anything but the scene's layout would show up in offsetMax.
TEST_F(StoreMenuTest, TheOpenedStoreReachesTheCornerTheSceneGaveIt) {
  const auto rect = storeMenu->GetSceneObject().AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0, 0});
  rect->SetOffsetMin({40, 60});
  rect->SetOffsetMax({-40, -60});
  storeMenu->initiatingRect = NewObject("StoreButton").AddComponent<stavo::RectTransform>();
  storeMenu->initiatingRect->SetSizeDelta({170, 170});
  Open();
  EXPECT_FLOAT_EQ(rect->offsetMax().x, -40);
  EXPECT_FLOAT_EQ(rect->offsetMax().y, -60);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 40) << "the corner the panel grows from stays";
  EXPECT_FLOAT_EQ(rect->offsetMin().y, 60);
}

// Ownership is set before opening and disables only the coin doubler's button; the button for
// removing ads stays usable. A price is the amount followed directly by the currency text, as in
// 4.99USD. The opening event names no product, so its item is empty.
TEST_F(StoreMenuTest, OpeningFetchesTheProductsAndShowsTheirPrices) {
  services.storeManager->setHasCoinDoubler(true);
  Open();
  EXPECT_EQ(storeMenu->content.largePackRewardText->GetText(), "3400");
  EXPECT_EQ(storeMenu->content.largePackPriceText->GetText(), "4.99USD");
  EXPECT_EQ(storeMenu->content.removeAdsPriceText->GetText(), "1.99USD");
  EXPECT_FALSE(storeMenu->content.coinDoublerButton->interactable());
  EXPECT_TRUE(storeMenu->content.removeAdsButton->interactable());
  EXPECT_EQ(Funnel("storeOpen"), (Entries{{"type", "storeOpen"}, {"screen", "main"}, {"item", ""}}));
}

TEST_F(StoreMenuTest, ABoughtPackClosesTheStoreShowsTheCoinsAndReportsThePurchaseSteps) {
  Open();
  storeMenu->OnBuyCoins(ProductTypes::LargeCoins);
  // Stops the test here if the click started no purchase, since there would be nothing to
  // complete.
  ASSERT_TRUE(store->pending);
  store->Complete();
  Settle();
  EXPECT_EQ(services.purchases->committed, std::vector<std::string>{"pack_l"});
  // The reference is converted to the base menu type so that both sides of the comparison have the
  // same type.
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(reward));
  EXPECT_EQ(reward->priceText->GetText(), "3400");
  EXPECT_EQ(Funnel("itemClicked"), (Entries{{"type", "itemClicked"}, {"screen", "main"}, {"item", "pack_l"}}));
  EXPECT_EQ(Funnel("success"), (Entries{{"type", "success"}, {"screen", "main"}, {"item", "pack_l"}}));
  // The loop checks the contents of an iap event but would also pass if there were none, which is
  // why Sent is checked after it. The amount is in hundredths: 4.99 is reported as 499.
  for (const auto& [name, entries] : services.events) {
    if (name == "iap") {
      EXPECT_EQ(entries, (Entries{{"isFirst", "true"}, {"amount", "499"}, {"item", "pack_l"}}));
    }
  }
  EXPECT_TRUE(Sent("iap"));
  EXPECT_TRUE(services.revenue.empty()) << "the store service reports the charge, with its receipt";
}

// Both attempts run on the same open store, so the cancelled one must leave the menu ready to
// start another purchase. The cancellation is still tracked with its product, although the player
// sees no message. Only the second result, a store error, brings up the popup, and neither attempt
// may send an iap event.
TEST_F(StoreMenuTest, ACancelledPurchaseIsSilentAndAFailedOneShowsTheError) {
  Open();
  storeMenu->OnBuyRemoveAds();
  store->Fail(Store::StoreError::PURCHASE_CANCELLED);
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(storeMenu));
  EXPECT_EQ(Funnel("cancel"), (Entries{{"type", "cancel"}, {"screen", "main"}, {"item", "remove_ads"}}));

  storeMenu->OnBuyRemoveAds();
  store->Fail(Store::StoreError::STORE_ERROR);
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(genericPopup));
  EXPECT_EQ(genericPopup->infoText->GetText(), "text#15");
  EXPECT_FALSE(Sent("iap"));
}

// The scripted result is set before opening, because opening starts the fetch. No product was
// chosen, so the fail event has an empty item. The message is text#16, which differs from the
// text#15 of a failed purchase.
TEST_F(StoreMenuTest, AFailedFetchClosesTheStoreWithTheFetchError) {
  store->fetchSucceeds = false;
  Open();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(genericPopup));
  EXPECT_EQ(genericPopup->infoText->GetText(), "text#16");
  EXPECT_EQ(Funnel("fail"), (Entries{{"type", "fail"}, {"screen", "main"}, {"item", ""}}));
}

// A coin pack ends in the reward menu, whereas this product ends in the generic popup with its
// name set into the message.
TEST_F(StoreMenuTest, AOneTimeProductShowsItsNameInTheSuccessMessage) {
  Open();
  storeMenu->OnBuyCoinDoubler();
  store->Complete();
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(genericPopup));
  EXPECT_EQ(genericPopup->infoText->GetText(), "bought 'text#37'");
}

// The purchase outlives the screen that started it. Its completion must not reach into the
// destroyed menu, and it must not commit or report the purchase either: a commit here would mark
// it as handled although no screen showed the result.
TEST_F(StoreMenuTest, APurchaseEndingAfterTheScreenIsGoneLeavesItForThePurchaseInformation) {
  Open();
  storeMenu->OnBuyCoins(ProductTypes::MediumCoins);
  GetEngine().Destroy(storeMenu->GetSceneObject());
  // Destruction is complete only after a frame, and the check below confirms that the reference
  // has become empty before the store answers.
  Host().Step();
  ASSERT_FALSE(storeMenu);
  store->Complete();
  Settle();
  EXPECT_TRUE(services.purchases->committed.empty());
  EXPECT_FALSE(Sent("iap"));
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem::Testing

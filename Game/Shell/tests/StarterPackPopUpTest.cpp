/*
 * Checks the starter pack popup from its price arithmetic up to a purchase inside a running menu
 * stack. The fixture builds a root screen, the popup and a message popup, wires their references
 * and then starts the menu manager. Presenting the popup triggers a product fetch; a test then
 * completes or fails the purchase through the scripted store and runs frames until the menus
 * settle. Results are read from the active menu, the label texts and the order of the recorded
 * tracking events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Store/StarterPackPopUpController.h"
#include "Game/Shell/Store/StarterPackPopUpModel.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Game/Shell/Testing/TextLabel.h"
#include "Game/Shell/tests/ScreenStackScene.h"

namespace Plovix::Shell {
namespace {

using ::testing::ElementsAre;
using StoreError = TovelGames::Framework::Services::Store::StoreError;

// The price is split into a number and the remaining text, and the number is scaled up to the
// price before the discount. The cases fit a factor of 1.74: 3.99 gives 6.9426, shown as 6.94, and
// 200 gives 348 without decimals. A comma is read as the decimal sign, the result is written with
// a point, and the space before a trailing symbol stays with the symbol.
TEST(StarterPackPopUpModelTest, TheUndiscountedPriceKeepsTheStoresSymbolsAroundIt) {
  struct Case {
    std::string price;
    std::string undiscounted;
    std::string rest;
  };
  const Case cases[] = {
      {"$3.99", "6.94", "$"},
      {"1,99 \xE2\x82\xAC", "3.46", " \xE2\x82\xAC"},
      {"200", "348", ""},
  };
  for (const Case& c : cases) {
    const auto divided = StarterPackPopUpModel::ExtractFloat(c.price);
    ASSERT_TRUE(divided) << c.price;
    EXPECT_EQ(StarterPackPopUpModel::UnDiscountedPrice(divided->price), c.undiscounted) << c.price;
    EXPECT_EQ(divided->currencyText, c.rest) << c.price;
  }
  // Text without a number gives no value, and neither does one that mixes a point and a comma,
  // since its decimal sign is ambiguous.
  for (const char* unreadable : {"", "free", "1.234,56"}) {
    EXPECT_EQ(StarterPackPopUpModel::ExtractFloat(unreadable), std::nullopt) << unreadable;
  }
}

class StarterPackPopUpTest : public MenuSystem::Testing::ScreenStackScene {
 protected:
  StarterPackPopUpTest() {
    root_ = AddScreen<MenuSystem::Testing::Screen>("Root", MenuSystem::MenuType::Main, false, true);
    stavo::SceneObject& object = NewObject("StarterPackPopUp");
    object.GetTransform().SetParent(&menus_.GetTransform(), false);
    // The popup and the message start switched off, so one of them becomes the active menu only by
    // being presented.
    object.SetActive(false);
    model_ = object.AddComponent<StarterPackPopUpModel>();
    model_->DisountedText = object.AddComponent<Testing::TextLabel>();
    undiscounted_ = NewObject("Undiscounted").AddComponent<Testing::TextLabel>();
    model_->UnDiscountedText = undiscounted_;
    purchase_ = object.AddComponent<StarterPackagePurchase>();
    popup_ = object.AddComponent<StarterPackPopUpController>();
    popup_->starterPackModel = model_;
    popup_->starterPackagePurchase = purchase_;
    // This text is the first tracking value expected in each popup test below.
    popup_->popUpActivationTypeForTrack = "mainMenu";
    stavo::SceneObject& message = NewObject("Message");
    message.GetTransform().SetParent(&menus_.GetTransform(), false);
    message.SetActive(false);
    message_ = message.AddComponent<MenuSystem::GenericPopup>(MenuSystem::MenuType::GenericPopup, true);
    message_->infoText = message.AddComponent<Testing::TextLabel>();
    // The manager is started last, when the menus already hang under menus_ and their references
    // are set.
    StartManager(root_);
  }

  void Present() {
    manager_->PresentMenu(MenuSystem::MenuType::StarterPack);
    // Gives the menu change and the fetch it starts time to finish before a test looks at the
    // result.
    Host().RunFrames(30);
  }
  // Collects the first value of each starter_pack event in sending order, so a test can compare
  // the whole sequence. A missing value becomes an empty string, and an event without entries
  // would throw in at(0).
  std::vector<std::string> StarterPackTypes() const {
    std::vector<std::string> types;
    for (const auto& [name, entries] : services_.events) {
      if (name == "starter_pack") types.push_back(entries.at(0).second.value_or(""));
    }
    return types;
  }

  Testing::StoreScreenServices services_;
  stavo::Ref<MenuSystem::Testing::Screen> root_;
  stavo::Ref<StarterPackPopUpModel> model_;
  stavo::Ref<Testing::TextLabel> undiscounted_;
  stavo::Ref<StarterPackagePurchase> purchase_;
  stavo::Ref<StarterPackPopUpController> popup_;
  stavo::Ref<MenuSystem::GenericPopup> message_;
};

TEST_F(StarterPackPopUpTest, OpeningFetchesTheProductsAndShowsBothPrices) {
  Present();
  const auto product = services_.store->GetProductWithType(5);
  ASSERT_TRUE(product);
  EXPECT_EQ(model_->DisountedText->GetText(), product->priceText + product->currencyText);
  // 6.94 is the undiscounted form of 3.99, as in the model test above; the currency text is put
  // back behind it.
  EXPECT_EQ(undiscounted_->GetText(), "6.94" + product->currencyText);
  EXPECT_THAT(StarterPackTypes(), ElementsAre("mainMenu"));
}

TEST_F(StarterPackPopUpTest, AFailedFetchClosesThePopupWithTheFetchError) {
  // Must be set before presenting, because opening the popup already runs the fetch.
  services_.store->fetchSucceeds = false;
  Present();
  EXPECT_EQ(manager_->activeMenu().Get(), static_cast<MenuSystem::Menu*>(message_.Get()));
  EXPECT_EQ(message_->infoText->GetText(), "text#16");  // STORE_FETCH_ERROR
  EXPECT_THAT(StarterPackTypes(), ElementsAre("mainMenu", "closed", "fetchFail"));
}

// The popup closes before success is reported, so "closed" comes ahead of "success" in the events.
// The message names the bought product, and the purchase is committed exactly once.
TEST_F(StarterPackPopUpTest, ABoughtPackIsCommittedReportedAndClosesThePopup) {
  Present();
  purchase_->OnBuyStarterPack();
  services_.store->Complete();
  Host().RunFrames(30);
  EXPECT_THAT(services_.purchases->committed, ElementsAre(services_.store->GetProductWithType(5)->id));
  EXPECT_TRUE(services_.revenue.empty()) << "the store service reports the charge, with its receipt";
  EXPECT_EQ(manager_->activeMenu().Get(), static_cast<MenuSystem::Menu*>(message_.Get()));
  EXPECT_EQ(message_->infoText->GetText(), "bought 'text#59'");  // STARTER_PACK
  EXPECT_THAT(StarterPackTypes(), ElementsAre("mainMenu", "startStore", "closed", "success"));
}

// A cancellation is tracked as "fail" with no "closed" event, and no message replaces the popup,
// so the player can try again.
TEST_F(StarterPackPopUpTest, ACancelledPurchaseLeavesThePopupOpen) {
  Present();
  purchase_->OnBuyStarterPack();
  services_.store->Fail(StoreError::PURCHASE_CANCELLED);
  Host().RunFrames(30);
  EXPECT_EQ(manager_->activeMenu().Get(), static_cast<MenuSystem::Menu*>(popup_.Get()));
  EXPECT_THAT(StarterPackTypes(), ElementsAre("mainMenu", "startStore", "fail"));
}

}  // namespace
}  // namespace Plovix::Shell

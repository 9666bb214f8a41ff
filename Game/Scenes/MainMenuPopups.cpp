// The main menu's popups: the starter pack, the purchase information, the rewarded videos, the message
// popup and the reward.

#include <string>

#include "Game/Scenes/MainMenuScreenParts.h"
#include "Game/Shell/Ads/RewardedVideoLitePopup.h"
#include "Game/Shell/Ads/RewardedVideoPopup.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Store/PurchaseInformationPopup.h"
#include "Game/Shell/Store/StarterPackPopUpController.h"
#include "Game/Shell/Store/StarterPackPopUpModel.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"

namespace Plovix::Scenes::MainMenuParts {

using namespace Shell::MenuSystem;
using Ui::At;
using Ui::Fill;

// Builds the starter pack, the purchase information and the two rewarded video popups. The texts
// and buttons a popup changes later are handed over through its fields, so a part that is replaced
// here must be assigned to its field again.
void BuildOffers(stavo::SceneObject& menus) {
  const auto starterPack = Screen<Shell::StarterPackPopUpController>(menus, "StarterPackPopup", MenuType::StarterPack, true);
  stavo::SceneObject& panel = PopupPanel(starterPack, Key::STARTER_PACK, {900, 1100});
  // The model sits on the panel and holds the refs to its contents; the controller reaches them
  // through starterPackModel, set once the texts are in place.
  const auto model = panel.AddComponent<Shell::StarterPackPopUpModel>();
  stavo::SceneObject& coins = Ui::Image(panel, "Coins", At(kCentre, {-190, 160}, {260, 260}), "coin-bag")->GetSceneObject();
  Ui::Label(coins, "Amount", At(kBottom, {0, -40}, {300, 70}), "3400", 60);
  model->BagRectCoins = stavo::Ref<stavo::SceneObject>(coins);
  stavo::SceneObject& doubler = Ui::Image(panel, "Doubler", At(kCentre, {190, 160}, {260, 260}), "coin-doubler")->GetSceneObject();
  Ui::Label(doubler, "Forever", At(kBottom, {0, -40}, {300, 70}), Key::COIN_DOUBLER, 48);
  model->BagRectDouble = stavo::Ref<stavo::SceneObject>(doubler);
  model->UnDiscountedText = Ui::Label(panel, "UnDiscounted", At(kCentre, {0, -110}, {600, 70}), "", 48, Ui::Colors::Muted);
  model->DisountedText = Ui::Label(panel, "Discounted", At(kCentre, {0, -200}, {600, 100}), "", 80);
  starterPack->starterPackModel = model;
  const auto buy = Ui::Button(panel, "BuyNow", At(kBottom, {0, 140}, {600, 170}), Key::BUY_NOW, 64, Ui::Primary);
  // The purchase component lives on the buy button and the controller keeps the same ref, so a tap
  // goes straight to the purchase and not through the popup.
  starterPack->starterPackagePurchase = buy->GetSceneObject().AddComponent<Shell::StarterPackagePurchase>();
  OnClick(buy, starterPack->starterPackagePurchase, &Shell::StarterPackagePurchase::OnBuyStarterPack);
  starterPack->popUpActivationTypeForTrack = "mainMenu";

  const auto information = Screen<PurchaseInformationPopup>(menus, "PurchaseInformation");
  stavo::SceneObject& informationPanel = PopupPanel(information, "", {800, 640});
  information->_informationText = Ui::Label(informationPanel, "Message", At(kCentre, {0, 60}, {660, 300}), "", 48);
  // The helper gets no caption; the label is made separately in the next statement so that the
  // popup can keep a ref to it and set the wording.
  information->_okButton = Ui::Button(informationPanel, "Ok", At(kBottom, {0, 120}, {320, 140}), {}, 0, Ui::Primary);
  information->_okButtonText = Ui::Label(information->_okButton->GetSceneObject(), "Label", Fill(), "", 52, Ui::Colors::OnColor);

  const auto video = Screen<Shell::RewardedVideoPopup>(menus, "RewardedVideoPopup", MenuType::RewardedVideoPopup, true);
  stavo::SceneObject& videoPanel = PopupPanel(video, Key::DOUBLE_COIN, {900, 1000});
  video->InfoText = Ui::Label(videoPanel, "Info", At(kCentre, {0, 200}, {760, 200}), "", 48);
  const auto watch = Ui::Button(videoPanel, "Watch", At(kCentre, {0, -40}, {600, 160}), Key::WATCH_NOW, 60, Ui::Primary);
  OnClick(watch, video, &Shell::RewardedVideoPopup::OnWatch);
  // The button carries two labels, so it is made without a caption and its object serves as their
  // parent. Centres 220 apart leave 220 - 80 - 90 = 50 between it and the 160-high watch button
  // above.
  video->Permanent2xButton = Ui::Button(videoPanel, "Permanent2x", At(kCentre, {0, -260}, {600, 180}));
  stavo::SceneObject& forever = video->Permanent2xButton->GetSceneObject();
  Ui::Label(forever, "Caption", At(kCentre, {0, 30}, {560, 76}), Key::PERMANENT, 56);
  video->Price = Ui::Label(forever, "Price", At(kCentre, {0, -34}, {400, 50}), "", 40, Ui::Colors::Muted);
  OnClick(video->Permanent2xButton, video, &Shell::RewardedVideoPopup::OnBuyCoinDoubler);

  const auto lite = Screen<Shell::RewardedVideoLitePopup>(menus, "RewardedVideoLitePopup", MenuType::RewardedVideoLitePopup, true);
  stavo::SceneObject& litePanel = PopupPanel(lite, Key::DOUBLE_COIN, {900, 800});
  lite->info = Ui::Label(litePanel, "Info", At(kCentre, {0, 120}, {760, 200}), "", 48);
  // The watch button is kept in a field here, while the fuller popup above just binds the click of
  // its own.
  lite->Watch = Ui::Button(litePanel, "Watch", At(kCentre, {0, -150}, {600, 160}), Key::WATCH_NOW, 60, Ui::Primary);
  OnClick(lite->Watch, lite, &Shell::RewardedVideoLitePopup::OnWatch);
}

void BuildMessages(stavo::SceneObject& menus) {
  const auto message = Screen<GenericPopup>(menus, "GenericPopup", MenuType::GenericPopup, true);
  stavo::SceneObject& panel = PopupPanel(message, "", {860, 660});
  message->infoText = Ui::Label(panel, "Message", At(kCentre, {0, 70}, {720, 300}), "", 48);
  // Okay is centred and 320 wide, from -160 to 160; cancel reaches from -340 to -20 and tick from
  // 20 to 340. The single button overlaps both of the pair, so the popup has to show either the
  // one or the two.
  message->okayButton = Ui::Button(panel, "Okay", At(kBottom, {0, 120}, {320, 140}), Key::OKAY, 52, Ui::Primary);
  message->cancelButton = Ui::Button(panel, "Cancel", At(kBottom, {-180, 120}, {320, 140}), Key::NO, 52);
  message->tickButton = Ui::Button(panel, "Tick", At(kBottom, {180, 120}, {320, 140}), Key::YES, 52, Ui::Primary);
  // One button until the presenter asks for the pair.
  message->cancelButton->GetSceneObject().SetActive(false);
  message->tickButton->GetSceneObject().SetActive(false);
  // OnClose is a member of Popup, so the refs are converted to that base to match the handler.
  // Okay and cancel close the popup; the tick button is just kept in its field.
  OnClick(message->okayButton, stavo::Ref<Popup>(message), &Popup::OnClose);
  OnClick(message->cancelButton, stavo::Ref<Popup>(message), &Popup::OnClose);

  const auto reward = Screen<RewardMenu>(menus, "Reward", MenuType::Reward, true);
  stavo::SceneObject& rewardPanel = PopupPanel(reward, "", {860, 720});
  reward->infoText = Ui::Label(rewardPanel, "Info", At(kCentre, {0, 130}, {720, 200}), "", 56);
  Ui::Image(rewardPanel, "Coin", At(kCentre, {-170, -90}, {120, 120}), "coin");
  // Aligned to the start, so the number begins beside the coin whatever its length: the coin ends
  // at -170 + 60 = -110 and this box starts at 60 - 150 = -90.
  reward->priceText = Ui::Label(rewardPanel, "Coins", At(kCentre, {60, -90}, {300, 140}), "", 96, Ui::Colors::Gold, kStart);
}

}  // namespace Plovix::Scenes::MainMenuParts

#include "Game/Scenes/MainMenuScene.h"

#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventSystemTemplate.h"
#include "Game/Core/Menus/LevelButton.h"
#include "Game/Core/Menus/LevelInfoPopup.h"
#include "Game/Core/Menus/LevelsMenu.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Game/Scenes/Ui/StoreShelf.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Ads/RewardedButton.h"
#include "Game/Shell/Ads/RewardedVideoHandler.h"
#include "Game/Shell/Ads/RewardedVideoLitePopup.h"
#include "Game/Shell/Ads/RewardedVideoPopup.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Retention/RetentionBehaviour.h"
#include "Game/Shell/Settings/ContactPages.h"
#include "Game/Shell/Settings/LanguageButton.h"
#include "Game/Shell/Settings/LanguageMenu.h"
#include "Game/Shell/Settings/SettingsMenu.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/PurchaseInformationPopup.h"
#include "Game/Shell/Store/StarterPackController.h"
#include "Game/Shell/Store/StarterPackModel.h"
#include "Game/Shell/Store/StarterPackPopUpController.h"
#include "Game/Shell/Store/StarterPackPopUpModel.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Game/Shell/Store/StoreMenu.h"
#include "Game/Shell/Widgets/AboutUsPanel.h"
#include "Game/Shell/Widgets/AudioManager.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Game/Shell/Widgets/LevelWidget.h"

namespace Plovix::Scenes {

namespace {

using namespace Shell::MenuSystem;
using Ui::At;
using Ui::Fill;
using stavo::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};

using Ui::OnClick;

// A screen under the stack's object, hidden until it is presented, filling the canvas.
template <class T, class... Args>
stavo::Ref<T> Screen(stavo::SceneObject& menus, const std::string& name, Args&&... args) {
  stavo::SceneObject& object = Ui::Panel(menus, name, Fill());
  object.SetActive(false);
  return object.AddComponent<T>(std::forward<Args>(args)...);
}

// A popup's sliding panel with its title and close button; the popup's content goes on the panel.
template <class T>
stavo::SceneObject& PopupPanel(const stavo::Ref<T>& popup, const std::string& title, Vector2 size) {
  stavo::SceneObject& panel = Ui::Panel(popup->GetSceneObject(), "Panel", At(kCentre, {}, size));
  popup->innerPanel = panel.GetComponent<stavo::RectTransform>();
  Ui::Label(panel, "Title", At(kTop, {0, -80}, {size.x - 160, 100}), title, 64);
  OnClick(Ui::Button(panel, "Close", At({1, 1}, {-70, -70}, {100, 100}), "X"), stavo::Ref<Popup>(popup), &Popup::OnClose);
  return panel;
}

// The controls the panels grow out of.
struct Openers {
  stavo::Ref<stavo::Button> store;
  stavo::Ref<stavo::Button> settings;
};

Openers BuildMain(stavo::SceneObject& menus, const stavo::Ref<Game::MainMenu>& main) {
  stavo::SceneObject& screen = main->GetSceneObject();
  Ui::Label(screen, "Title", At(kTop, {0, -360}, {900, 180}), "PLOVIX", 140);
  Ui::Label(screen, "BestTitle", At(kTop, {0, -560}, {600, 70}), "BEST", 48);
  main->highScoreText = Ui::Label(screen, "HighScore", At(kTop, {0, -650}, {600, 110}), "0", 96);
  main->coinTitleText = Ui::Label(screen, "CoinsTitle", At({0, 1}, {200, -70}, {300, 60}), "COINS", 40);
  main->coinText = Ui::Label(screen, "Coins", At({0, 1}, {200, -140}, {300, 80}), "0", 64);

  stavo::SceneObject& widgetObject = Ui::Panel(screen, "LevelWidget", At({1, 1}, {-200, -110}, {300, 140}));
  const auto widget = widgetObject.AddComponent<Shell::LevelWidget>();
  widget->levelText = Ui::Label(widgetObject, "Level", Fill(), "1", 72);
  stavo::SceneObject& questionMark =
      Ui::Label(widgetObject, "QuestionMark", At({1, 1}, {0, 0}, {60, 60}), "?", 48)->GetSceneObject();
  questionMark.SetActive(false);
  widget->questionMarkObject = stavo::Ref<stavo::SceneObject>(questionMark);
  main->levelWidget = widget;
  const auto levelInfo = widgetObject.AddComponent<stavo::Button>();
  OnClick(levelInfo, main, &Game::MainMenu::OnLevelInfo);
  OnClick(levelInfo, widget, &Shell::LevelWidget::OnClick);

  main->playButton = Ui::Button(screen, "Play", At(kCentre, {0, -60}, {620, 220}), "PLAY", 96);
  OnClick(main->playButton, main, &Game::MainMenu::OnPlay);

  struct Entry {
    const char* name;
    const char* caption;
    void (Game::MainMenu::*handler)();
  };
  main->LevelsButton = Ui::Button(screen, "LevelsButton", At({0.5f, 0}, {-400, 420}, {180, 180}), "LEVELS", 32);
  std::vector<stavo::Ref<stavo::Button>> row;
  float x = -200;
  for (const Entry& entry : {Entry{"StoreButton", "STORE", &Game::MainMenu::OnStore},
                             Entry{"SettingsButton", "SETTINGS", &Game::MainMenu::OnSettings},
                             Entry{"LeaderboardButton", "RANKS", &Game::MainMenu::OnLeaderboard},
                             Entry{"AchievementsButton", "AWARDS", &Game::MainMenu::OnAchievements}}) {
    row.push_back(Ui::Button(screen, entry.name, At({0.5f, 0}, {x, 420}, {180, 180}), entry.caption, 28));
    OnClick(row.back(), main, entry.handler);
    x += 200;
  }

  // The offers: the starter pack's button with its countdown, and the rewarded video's button.
  const auto starterPack = Ui::Button(screen, "StarterPack", At({0.5f, 0}, {0, 180}, {560, 150}), "STARTER PACK", 48);
  OnClick(starterPack, main, &Game::MainMenu::OnStarterPack);
  const auto model = starterPack->GetSceneObject().AddComponent<Shell::StarterPackModel>();
  model->PackButtonContent = stavo::Ref<stavo::SceneObject>(starterPack->GetSceneObject());
  model->TimeText = Ui::Label(starterPack->GetSceneObject(), "TimeLeft", At({1, 0}, {-60, 30}, {160, 50}), "", 32);
  starterPack->GetSceneObject().AddComponent<Shell::StarterPackController>()->packModel = model;
  starterPack->GetSceneObject().SetActive(false);

  const auto video = Ui::Button(screen, "RewardedVideo", At(kCentre, {0, -320}, {420, 130}), "2X COINS", 48);
  const auto rewardedButton = video->GetSceneObject().AddComponent<Shell::RewardedButton>();
  rewardedButton->TimeText = Ui::Label(video->GetSceneObject(), "Time", At({1, 0}, {-60, 30}, {160, 50}), "", 32);
  const auto handler = menus.AddComponent<Shell::RewardedVideoHandler>();
  handler->rewardedButton = rewardedButton;
  OnClick(video, handler, &Shell::RewardedVideoHandler::OnVideoReward);
  video->GetSceneObject().SetActive(false);
  main->videoMediationButton = stavo::Ref<stavo::SceneObject>(video->GetSceneObject());
  return {row[0], row[1]};
}

stavo::Prefab LevelButtonTemplate() {
  return stavo::Prefab("LevelButton", [](stavo::SceneObject& root) {
    root.AddComponent<stavo::RectTransform>()->SetSizeDelta({160, 160});
    const auto level = root.AddComponent<Game::LevelButton>();
    level->Self = root.AddComponent<stavo::Button>();
    level->Lock = stavo::Ref<stavo::SceneObject>(Ui::Label(root, "Lock", Fill(), "LOCKED", 28)->GetSceneObject());
    level->Unlocked = stavo::Ref<stavo::SceneObject>(Ui::Panel(root, "Unlocked", Fill()));
    level->Text = Ui::Label(*level->Unlocked, "Number", Fill(), "", 64);
  });
}

void BuildLevels(stavo::SceneObject& menus, const stavo::Ref<Game::MainMenu>& main) {
  const auto levels = Screen<Game::LevelsMenu>(menus, "Levels");
  levels->initiatingRect = main->LevelsButton->GetSceneObject().GetComponent<stavo::RectTransform>();
  stavo::SceneObject& content = Ui::Panel(levels->GetSceneObject(), "Content", Fill(40));
  levels->content = content.GetComponent<stavo::RectTransform>();
  Ui::Label(content, "Title", At(kTop, {0, -80}, {800, 100}), "LEVELS", 72);
  levels->LevelsContent = stavo::Ref<stavo::SceneObject>(Ui::Panel(content, "Buttons", Fill(120)));
  levels->LevelButton = LevelButtonTemplate();
  levels->CloseButton = Ui::Button(content, "Close", At({1, 1}, {-70, -70}, {100, 100}), "X");

  const auto info = Screen<Game::LevelInfoPopup>(menus, "LevelInformation");
  stavo::SceneObject& panel = PopupPanel(info, "LEVEL", {800, 600});
  info->levelText = Ui::Label(panel, "Level", At(kCentre, {0, 0}, {400, 160}), "1", 120);
}

void BuildSettings(stavo::SceneObject& menus, const stavo::Ref<stavo::Button>& opener) {
  const auto settings = Screen<SettingsMenu>(menus, "Settings");
  settings->initiatingRect = opener->GetSceneObject().GetComponent<stavo::RectTransform>();
  settings->contactPages = Shell::ContactPages::Load();
  stavo::SceneObject& content = Ui::Panel(settings->GetSceneObject(), "Content", Fill(60));
  settings->content = content.GetComponent<stavo::RectTransform>();
  Ui::Label(content, "Title", At(kTop, {0, -80}, {800, 100}), "SETTINGS", 72);
  settings->soundSprites = {{"sound_on"}, {"sound_off"}};
  settings->notificationSprites = {{"bell_on"}, {"bell_off"}};
  const std::vector<std::pair<const char*, void (SettingsMenu::*)()>> entries = {
      {"SOUND", &SettingsMenu::OnSoundToogle},       {"NOTIFICATIONS", &SettingsMenu::OnNotificationToggle},
      {"LANGUAGE", &SettingsMenu::OnChangeLanguage}, {"CONTACT", &SettingsMenu::OnContact},
      {"PRIVACY", &SettingsMenu::OnPrivacySettings}, {"FACEBOOK", &SettingsMenu::OnFacebook},
      {"TWITTER", &SettingsMenu::OnTwitter},         {"ABOUT", &SettingsMenu::OnAboutUs},
      {"RESTORE", &SettingsMenu::OnRestorePurchases}};
  float y = -240;
  std::vector<stavo::Ref<stavo::Button>> buttons;
  for (const auto& [caption, handler] : entries) {
    buttons.push_back(Ui::Button(content, caption, At(kTop, {0, y}, {700, 120}), caption, 48));
    OnClick(buttons.back(), settings, handler);
    y -= 150;
  }
  settings->soundButton = buttons[0];
  settings->notificationButton = buttons[1];
  settings->privacysettingsbutton = buttons[4];
  settings->restorePurchaseButton = buttons[8];
  OnClick(Ui::Button(content, "Close", At({1, 1}, {-70, -70}, {100, 100}), "X"), settings, &SettingsMenu::OnClose);

  const auto language = Screen<LanguageMenu>(menus, "Language");
  stavo::SceneObject& languagePanel = PopupPanel(language, "LANGUAGE", {800, 1400});
  language->content = stavo::Ref<stavo::SceneObject>(Ui::Panel(languagePanel, "List", Fill(120)));
  language->languageButtonTemplate.emplace("LanguageButton", [](stavo::SceneObject& root) {
    root.AddComponent<stavo::RectTransform>()->SetSizeDelta({600, 110});
    root.AddComponent<stavo::Button>();
    root.AddComponent<Shell::LanguageButton>()->nameText = Ui::Label(root, "Name", Fill(), "", 52);
  });

  const auto about = Screen<AboutUsPanel>(menus, "AboutUs");
  stavo::SceneObject& text = Ui::Panel(about->GetSceneObject(), "Credits", Fill(80));
  about->TextContainer = stavo::Ref<stavo::SceneObject>(text);
  about->SlidingText = stavo::Ref<stavo::SceneObject>(
      Ui::Label(text, "Sliding", At(kCentre, {}, {900, 1200}), "PLOVIX\nA merge puzzle by TovelGames", 56)->GetSceneObject());
  about->CloseButton = Ui::Button(about->GetSceneObject(), "Close", At({1, 1}, {-70, -70}, {100, 100}), "X");
}

void BuildStore(stavo::SceneObject& menus, const stavo::Ref<stavo::Button>& opener) {
  const auto store = Screen<StoreMenu>(menus, "Store");
  store->initiatingRect = opener->GetSceneObject().GetComponent<stavo::RectTransform>();
  stavo::SceneObject& content = Ui::Panel(store->GetSceneObject(), "Content", Fill(40));
  store->ExpandingMenu::content = content.GetComponent<stavo::RectTransform>();
  Ui::Label(content, "Title", At(kTop, {0, -80}, {800, 100}), "STORE", 72);
  OnClick(Ui::Button(content, "Close", At({1, 1}, {-70, -70}, {100, 100}), "X"), store, &StoreMenu::OnClose);
  Ui::StoreShelf(content, store);
}

void BuildOffers(stavo::SceneObject& menus) {
  const auto starterPack = Screen<Shell::StarterPackPopUpController>(menus, "StarterPackPopup", MenuType::StarterPack, true);
  stavo::SceneObject& panel = PopupPanel(starterPack, "STARTER PACK", {900, 1100});
  const auto model = panel.AddComponent<Shell::StarterPackPopUpModel>();
  model->UnDiscountedText = Ui::Label(panel, "UnDiscounted", At(kCentre, {0, -150}, {600, 80}), "", 48);
  model->DisountedText = Ui::Label(panel, "Discounted", At(kCentre, {0, -250}, {600, 100}), "", 72);
  model->BagRectCoins = stavo::Ref<stavo::SceneObject>(Ui::Label(panel, "Coins", At(kCentre, {-200, 150}, {300, 200}), "3400", 72)->GetSceneObject());
  model->BagRectDouble = stavo::Ref<stavo::SceneObject>(Ui::Label(panel, "Doubler", At(kCentre, {200, 150}, {300, 200}), "2X", 72)->GetSceneObject());
  starterPack->starterPackModel = model;
  const auto buy = Ui::Button(panel, "BuyNow", At({0.5f, 0}, {0, 130}, {600, 160}), "BUY NOW", 64);
  starterPack->starterPackagePurchase = buy->GetSceneObject().AddComponent<Shell::StarterPackagePurchase>();
  OnClick(buy, starterPack->starterPackagePurchase, &Shell::StarterPackagePurchase::OnBuyStarterPack);
  starterPack->popUpActivationTypeForTrack = "mainMenu";

  const auto information = Screen<PurchaseInformationPopup>(menus, "PurchaseInformation");
  stavo::SceneObject& informationPanel = PopupPanel(information, "", {800, 600});
  information->_informationText = Ui::Label(informationPanel, "Message", At(kCentre, {0, 40}, {700, 300}), "", 48);
  information->_okButton = Ui::Button(informationPanel, "Ok", At({0.5f, 0}, {0, 100}, {300, 120}));
  information->_okButtonText = Ui::Label(information->_okButton->GetSceneObject(), "Label", Fill(), "", 48);

  const auto video = Screen<Shell::RewardedVideoPopup>(menus, "RewardedVideoPopup", MenuType::RewardedVideoPopup, true);
  stavo::SceneObject& videoPanel = PopupPanel(video, "2X COINS", {900, 1000});
  video->InfoText = Ui::Label(videoPanel, "Info", At(kCentre, {0, 200}, {800, 200}), "", 48);
  OnClick(Ui::Button(videoPanel, "Watch", At(kCentre, {0, -50}, {600, 150}), "WATCH", 56), video, &Shell::RewardedVideoPopup::OnWatch);
  video->Permanent2xButton = Ui::Button(videoPanel, "Permanent2x", At(kCentre, {0, -260}, {600, 150}), "FOREVER", 56);
  video->Price = Ui::Label(video->Permanent2xButton->GetSceneObject(), "Price", At({0.5f, 0}, {0, -40}, {400, 60}), "", 40);
  OnClick(video->Permanent2xButton, video, &Shell::RewardedVideoPopup::OnBuyCoinDoubler);

  const auto lite = Screen<Shell::RewardedVideoLitePopup>(menus, "RewardedVideoLitePopup", MenuType::RewardedVideoLitePopup, true);
  stavo::SceneObject& litePanel = PopupPanel(lite, "2X COINS", {900, 800});
  lite->info = Ui::Label(litePanel, "Info", At(kCentre, {0, 120}, {800, 200}), "", 48);
  lite->Watch = Ui::Button(litePanel, "Watch", At(kCentre, {0, -150}, {600, 150}), "WATCH", 56);
  OnClick(lite->Watch, lite, &Shell::RewardedVideoLitePopup::OnWatch);
}

void BuildMessages(stavo::SceneObject& menus) {
  const auto message = Screen<GenericPopup>(menus, "GenericPopup", MenuType::GenericPopup, true);
  stavo::SceneObject& panel = PopupPanel(message, "", {860, 640});
  message->infoText = Ui::Label(panel, "Message", At(kCentre, {0, 60}, {760, 300}), "", 48);
  message->okayButton = Ui::Button(panel, "Okay", At({0.5f, 0}, {0, 110}, {300, 120}), "OK", 48);
  message->cancelButton = Ui::Button(panel, "Cancel", At({0.5f, 0}, {-170, 110}, {300, 120}), "NO", 48);
  message->tickButton = Ui::Button(panel, "Tick", At({0.5f, 0}, {170, 110}, {300, 120}), "YES", 48);
  OnClick(message->okayButton, stavo::Ref<Popup>(message), &Popup::OnClose);
  OnClick(message->cancelButton, stavo::Ref<Popup>(message), &Popup::OnClose);

  const auto reward = Screen<RewardMenu>(menus, "Reward", MenuType::Reward, true);
  stavo::SceneObject& rewardPanel = PopupPanel(reward, "", {860, 700});
  reward->infoText = Ui::Label(rewardPanel, "Info", At(kCentre, {0, 100}, {760, 200}), "", 56);
  reward->priceText = Ui::Label(rewardPanel, "Coins", At(kCentre, {0, -100}, {500, 140}), "", 96);
}

}  // namespace

stavo::Ref<MenuManager> BuildMainMenuScene(stavo::Engine& engine) {
  if (!stavo::EventSystem::current()) stavo::EventSystemTemplate::Make().Instantiate(engine.GetWorld(), {}, {});
  if (!Shell::RetentionBehaviour::isInitialized()) engine.CreateObject("RetentionBehaviour")->AddComponent<Shell::RetentionBehaviour>();
  if (!PurchaseInformationController::IsInstanceExists()) {
    engine.CreateObject("PurchaseInformationController")->AddComponent<PurchaseInformationController>();
  }

  stavo::SceneObject& canvas = Ui::Canvas(*engine.CreateObject("MainMenuCanvas"));
  stavo::SceneObject& menus = Ui::Panel(canvas, "MainMenu", Fill());
  stavo::SceneObject& mainObject = Ui::Panel(menus, "Main", Fill());
  const auto main = mainObject.AddComponent<Game::MainMenu>();
  const Openers openers = BuildMain(menus, main);
  BuildLevels(menus, main);
  BuildSettings(menus, openers.settings);
  BuildStore(menus, openers.store);
  BuildOffers(menus);
  BuildMessages(menus);

  stavo::SceneObject& loading = Ui::Panel(Ui::Canvas(*engine.CreateObject("LoadingCanvas"), 10), "LoadingCircle", Fill());
  Ui::Label(loading, "Busy", At(kCentre, {}, {400, 120}), "...", 96);
  loading.AddComponent<LoadingCircle>();

  const auto floatingTexts = engine.CreateObject("FloatingTexts")->AddComponent<Shell::FloatingTextManager>();
  floatingTexts->uiCanvas = stavo::Ref<stavo::SceneObject>(canvas);
  engine.CreateObject("AudioManager")->AddComponent<Shell::AudioManager>(
      std::vector<stavo::Ref<stavo::Canvas>>{canvas.GetComponent<stavo::Canvas>()});

  const auto manager = menus.AddComponent<MenuManager>(MenuManager::Settings{main, PurchaseInformationController::Instance()});
  menus.GetComponent<Shell::RewardedVideoHandler>()->menuManager = manager;
  return manager;
}

}  // namespace Plovix::Scenes

/*
 * Builds the main menu scene in code and wires it together. BuildMain lays out the front screen
 * around the MainMenu component and hands back the store and settings buttons, which the panel
 * builders use as the places their panels grow from. The panels and popups are then added under
 * one menus object, and the menu manager is attached to that object after them. The MainMenu
 * component is shared state: builders write texts and buttons into its fields, and clicks go to
 * its handlers. BuildLevels reads a button from it, so BuildMain has to run first.
 */
#include "Game/Scenes/MainMenuScene.h"

#include <string>
#include <vector>

#include "Engine/UI/EventSystemTemplate.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Game/Scenes/MainMenuScreenParts.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Ads/RewardedButton.h"
#include "Game/Shell/Ads/RewardedVideoHandler.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Retention/RetentionBehaviour.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/StarterPackController.h"
#include "Game/Shell/Store/StarterPackModel.h"
#include "Game/Shell/Widgets/AudioManager.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Game/Shell/Widgets/LevelWidget.h"

namespace Plovix::Scenes {

namespace MainMenuParts {

namespace {

using Ui::At;
using Ui::Fill;
using stavo::Vector2;

// The coin balance in the upper left corner.
void BuildCoins(stavo::SceneObject& screen, const stavo::Ref<Game::MainMenu>& main) {
  stavo::SceneObject& coins = Ui::Panel(screen, "CoinBar", At(kTopLeft, {230, -110}, {380, 120}));
  Ui::Image(coins, "Background", Fill(), "panel", stavo::Color::White().WithAlpha(0.85f));
  Ui::Image(coins, "Coin", At(kLeft, {60, 0}, {100, 100}), "coin");
  main->coinTitleText = Ui::Label(coins, "CoinsTitle", At(kLeft, {230, 28}, {240, 40}), Key::COINS, 32, Ui::Colors::Muted, kStart);
  main->coinText = Ui::Label(coins, "Coins", At(kLeft, {230, -18}, {240, 64}), "0", 56, Ui::Colors::Ink, kStart);
}

// The player's level in the upper right corner: its badge with the number and the progress bar.
void BuildLevelWidget(stavo::SceneObject& screen, const stavo::Ref<Game::MainMenu>& main) {
  stavo::SceneObject& widgetObject = Ui::Panel(screen, "LevelWidget", At(kTopRight, {-230, -110}, {380, 120}));
  Ui::Image(widgetObject, "Background", Fill(), "panel", stavo::Color::White().WithAlpha(0.85f));
  const auto widget = widgetObject.AddComponent<Shell::LevelWidget>();
  stavo::SceneObject& badge = Ui::Image(widgetObject, "Badge", At(kLeft, {64, 0}, {110, 110}), "level-badge")->GetSceneObject();
  widget->levelText = Ui::Label(badge, "Level", Fill(), "1", 52, Ui::Colors::OnColor);
  widget->progressImage = Ui::ProgressBar(widgetObject, "Progress", At(kLeft, {250, 0}, {220, 44}));
  stavo::SceneObject& questionMark = Ui::Image(widgetObject, "QuestionMark", At(kTopRight, {-28, -28}, {64, 64}), "question-mark")->GetSceneObject();
  questionMark.SetActive(false);
  widget->questionMarkObject = stavo::Ref<stavo::SceneObject>(questionMark);
  main->levelWidget = widget;
  // The button sits on the widget's own object, so the badge and the bar belong to one control. A
  // tap goes to two handlers, the menu's and the widget's, and each needs its own binding.
  const auto levelInfo = widgetObject.AddComponent<stavo::Button>();
  OnClick(levelInfo, main, &Game::MainMenu::OnLevelInfo);
  OnClick(levelInfo, widget, &Shell::LevelWidget::OnClick);
}

// The offers: the starter pack's button with its countdown, and the rewarded video's button.
void BuildOfferButtons(stavo::SceneObject& menus, stavo::SceneObject& screen, const stavo::Ref<Game::MainMenu>& main) {
  const auto starterPack = Ui::Button(screen, "StarterPack", At(kBottom, {0, 170}, {640, 150}));
  stavo::SceneObject& pack = starterPack->GetSceneObject();
  Ui::Image(pack, "Bag", At(kLeft, {90, 6}, {120, 120}), "coin-bag");
  Ui::Label(pack, "Caption", At(kCentre, {40, 20}, {380, 64}), Key::STARTER_PACK, 48);
  OnClick(starterPack, main, &Game::MainMenu::OnStarterPack);
  const auto model = pack.AddComponent<Shell::StarterPackModel>();
  // The button's own object serves as the content the model holds, so the model and the controller
  // sit on the very object that is switched off below, after its parts are built.
  model->PackButtonContent = stavo::Ref<stavo::SceneObject>(pack);
  model->TimeText = Ui::Label(pack, "TimeLeft", At(kCentre, {40, -36}, {380, 44}), "", 36, Ui::Colors::Muted);
  pack.AddComponent<Shell::StarterPackController>()->packModel = model;
  pack.SetActive(false);

  const auto video = Ui::Button(screen, "RewardedVideo", At(kCentre, {0, -370}, {520, 130}));
  Ui::Image(video->GetSceneObject(), "Icon", At(kLeft, {80, 4}, {80, 80}), "video", Ui::Colors::Accent);
  Ui::Label(video->GetSceneObject(), "Caption", At(kCentre, {40, 16}, {320, 60}), Key::DOUBLE_COIN, 48);
  const auto rewardedButton = video->GetSceneObject().AddComponent<Shell::RewardedButton>();
  rewardedButton->TimeText = Ui::Label(video->GetSceneObject(), "Time", At(kCentre, {40, -32}, {320, 40}), "", 32, Ui::Colors::Muted);
  // The handler lives on menus and not on the button, which starts inactive. BuildMainMenuScene
  // looks it up there to give it the menu manager, which does not exist yet at this point.
  const auto handler = menus.AddComponent<Shell::RewardedVideoHandler>();
  handler->rewardedButton = rewardedButton;
  OnClick(video, handler, &Shell::RewardedVideoHandler::OnVideoReward);
  video->GetSceneObject().SetActive(false);
  main->videoMediationButton = stavo::Ref<stavo::SceneObject>(video->GetSceneObject());
}

}  // namespace

Openers BuildMain(stavo::SceneObject& menus, const stavo::Ref<Game::MainMenu>& main) {
  stavo::SceneObject& screen = main->GetSceneObject();
  BuildCoins(screen, main);
  BuildLevelWidget(screen, main);

  Ui::Image(screen, "Logo", At(kTop, {0, -430}, {448, 280}), "game-logo");
  Ui::Label(screen, "Title", At(kTop, {0, -660}, {900, 160}), "PLOVIX", 140);
  stavo::SceneObject& best = Ui::Panel(screen, "Best", At(kTop, {0, -840}, {560, 130}));
  Ui::Image(best, "Star", At(kCentre, {-110, 0}, {100, 100}), "star");
  // The star ends at -110 + 50 = -60 and both text boxes start at 150 - 200 = -50, aligned to the
  // start, so title and score share one left edge beside it.
  Ui::Label(best, "BestTitle", At(kCentre, {150, 34}, {400, 50}), Key::BEST, 40, Ui::Colors::Muted, kStart);
  main->highScoreText = Ui::Label(best, "HighScore", At(kCentre, {150, -22}, {400, 84}), "0", 80, Ui::Colors::Ink, kStart);

  main->playButton = Ui::Button(screen, "Play", At(kCentre, {0, -140}, {640, 240}), {}, 0, Ui::Primary);
  // The glyph and the word leave the button's middle free, so its colour shows there.
  Ui::Image(main->playButton->GetSceneObject(), "Icon", At(kCentre, {-115, 6}, {110, 110}), "play", Ui::Colors::OnColor);
  Ui::Label(main->playButton->GetSceneObject(), "Caption", At(kCentre, {135, 6}, {280, 120}), Key::PLAY, 104, Ui::Colors::OnColor);
  OnClick(main->playButton, main, &Game::MainMenu::OnPlay);

  struct Entry {
    const char* name;
    const char* icon;
    // Glyphs take the ink; the levels' badge keeps its own colours.
    bool glyph;
    Key caption;
    // None for the levels, which the menu binds itself.
    void (Game::MainMenu::*handler)();
  };
  std::vector<stavo::Ref<stavo::Button>> row;
  // Buttons of 170 at steps of 190 stand at -380, -190, 0, 190 and 380, centred with 20 between
  // them. The captions are 190 wide, so neighbours touch without overlapping.
  float x = -380;
  // The first three places matter beyond the layout: they are read after the loop as the levels,
  // store and settings buttons, so new entries go behind them. A sixth entry would also need the
  // row to start at -475 to stay centred.
  for (const Entry& entry : {Entry{"LevelsButton", "level-badge", false, Key::LEVELS, nullptr},
                             Entry{"StoreButton", "cart", true, Key::STORE, &Game::MainMenu::OnStore},
                             Entry{"SettingsButton", "gear", true, Key::SETTINGS, &Game::MainMenu::OnSettings},
                             Entry{"LeaderboardButton", "leaderboard", true, Key::LEADERBOARD, &Game::MainMenu::OnLeaderboard},
                             Entry{"AchievementsButton", "achievements", true, Key::ACHIEVEMENTS, &Game::MainMenu::OnAchievements}}) {
    const Ui::ButtonLook look{Ui::Round.sprite, Ui::Round.tint, entry.glyph ? Ui::Round.caption : stavo::Color::White()};
    row.push_back(Ui::IconButton(screen, entry.name, At(kBottom, {x, 430}, {170, 170}), entry.icon, 96, look));
    Ui::Label(screen, std::string(entry.name) + "Caption", At(kBottom, {x, 310}, {190, 50}), entry.caption, 32);
    if (entry.handler != nullptr) OnClick(row.back(), main, entry.handler);
    x += 190;
  }
  main->LevelsButton = row[0];
  BuildOfferButtons(menus, screen, main);
  // The values must follow the order in which Openers declares its members: both are buttons, so a
  // swap would still compile and tie each panel to the wrong one.
  return {row[1], row[2]};
}

}  // namespace MainMenuParts

stavo::Ref<Shell::MenuSystem::MenuManager> BuildMainMenuScene(stavo::Engine& engine) {
  using namespace MainMenuParts;
  using Shell::MenuSystem::MenuManager;
  using Shell::MenuSystem::PurchaseInformationController;
  stavo::EventSystemTemplate::EnsureCurrent(engine.GetWorld());
  // The check keeps another build of the scene from creating a second behaviour when one is
  // already initialized.
  if (!Shell::RetentionBehaviour::isInitialized()) engine.CreateObject("RetentionBehaviour")->AddComponent<Shell::RetentionBehaviour>();
  const stavo::Ref<PurchaseInformationController> purchaseInformation = PurchaseInformationController::InstanceOrCreate();

  stavo::SceneObject& canvas = Ui::Canvas(*engine.CreateObject("MainMenuCanvas"));
  Ui::Image(canvas, "Background", Ui::Fill(), "background");
  stavo::SceneObject& menus = Ui::Panel(canvas, "MainMenu", Ui::Fill());
  stavo::SceneObject& mainObject = Ui::Panel(menus, "Main", Ui::Fill());
  const auto main = mainObject.AddComponent<Game::MainMenu>();
  const Openers openers = BuildMain(menus, main);
  BuildLevels(menus, main);
  BuildSettings(menus, openers.settings);
  BuildStore(menus, openers.store);
  BuildOffers(menus);
  BuildMessages(menus);

  // The busy indicator has a canvas of its own, outside menus, so it is not one of the screens
  // under the manager's object.
  stavo::SceneObject& loading = Ui::Panel(Ui::Canvas(*engine.CreateObject("LoadingCanvas"), 10), "LoadingCircle", Ui::Fill());
  Ui::Dimmer(loading);
  Ui::Image(loading, "Spinner", Ui::At(kCentre, {}, {200, 200}), "loading-circle");
  loading.AddComponent<Shell::MenuSystem::LoadingCircle>();

  const auto floatingTexts = engine.CreateObject("FloatingTexts")->AddComponent<Shell::FloatingTextManager>();
  floatingTexts->uiCanvas = stavo::Ref<stavo::SceneObject>(canvas);
  // The menu's confirmations rise over its white panels: in ink, as the panels' own texts.
  floatingTexts->EDITOR_COLOR = Ui::Colors::Ink;
  // Made after the screens, so that their buttons exist when the manager equips the canvas it is
  // given. A button created later misses this and brings its own ButtonAudio, as the level and
  // language templates do.
  engine.CreateObject("AudioManager")->AddComponent<Shell::AudioManager>(
      std::vector<stavo::Ref<stavo::Canvas>>{canvas.GetComponent<stavo::Canvas>()});

  const auto manager = menus.AddComponent<MenuManager>(MenuManager::Settings{main, purchaseInformation});
  // Completes what BuildOfferButtons had to leave open, since it added the handler before there
  // was a manager. The lookup relies on the handler being on this same object.
  menus.GetComponent<Shell::RewardedVideoHandler>()->menuManager = manager;
  return manager;
}

}  // namespace Plovix::Scenes

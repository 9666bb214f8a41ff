/*
 * Builds the game's whole user interface in code and returns handles to the parts that the scene
 * and the controller need. One canvas holds a root panel, and the head-up display, the tutorial
 * mask and the screens are added beneath it in stacking order, later ones above earlier ones.
 * ScreenBuilder makes the common frame of a hidden screen or popup, and the Add functions fill it
 * with content and store the widgets in the screen's public fields. The menu manager is added to
 * the same root once the head-up display exists. Texts set here are mostly placeholders or
 * localization keys.
 */
#include "Game/Scenes/GameSceneScreens.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystemTemplate.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Image.h"
#include "Game/Scenes/GameSceneTemplates.h"
#include "Game/Scenes/Ui/LevelInfoPanel.h"
#include "Game/Scenes/Ui/StoreShelf.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/UI/TutorialMaskTemplates.h"
#include "Game/Shell/Widgets/AudioManager.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Game/Shell/Widgets/LevelWidget.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/UI/ButtonAdapter.h"
#include "Game/Shell/UI/TextLabelAdapter.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/StarterPackModelInGame.h"
#include "Game/Shell/Store/StarterPackPopUpModel.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"

namespace Plovix::Scenes {
namespace {

using Shell::MenuSystem::MenuType;
using Shell::MenuSystem::Popup;
using stavo::Color;
using stavo::Vector2;
using Ui::At;
using Ui::Fill;
using Ui::OnClick;
using Key = Shell::LocalizationKeys;

// Anchors are fractions of the parent with y growing upwards. Offsets from kTop therefore go down
// with negative y, and offsets from kBottom go up with positive y: At(kTop, {0, -250}, ...) lies
// 250 units below the top edge.
constexpr Vector2 kScreenCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
// How far above the centre a popup's panel rests.
constexpr float PanelRestingHeight = 120;
// The dark veil behind popups and the colours of the controls.
constexpr Color kVeil{0.04f, 0.05f, 0.1f, 0.65f};
constexpr Color kControl = Color::FromRgb8(70, 84, 140);
// The track colour lies under the bars and rings, kProgress fills the level bars, and kGold fills
// the coin and merge rings.
constexpr Color kTrack = Color::FromRgb8(40, 46, 78);
constexpr Color kProgress = Color::FromRgb8(130, 188, 51);
constexpr Color kGold = Color::FromRgb8(255, 201, 37);
// Round controls with white glyphs, and the offer's gold one.
constexpr Ui::ButtonLook kControlLook{Ui::Round.sprite, kControl, Ui::Colors::OnColor};
constexpr Ui::ButtonLook kOfferLook{Ui::Round.sprite, kGold, Ui::Colors::OnColor};
// The booster's trash can keeps its own colours on a white round button.
constexpr Ui::ButtonLook kTrashLook{Ui::Round.sprite, Color::White(), Color::White()};

// Makes the frame shared by the screens: an object under the root, and for popups also the veil,
// the panel and the close control. It keeps a reference to the root, which must outlive it, and
// its methods are const because they change the scene and not the builder.
class ScreenBuilder {
 public:
  ScreenBuilder(stavo::SceneObject& root, const stavo::Ref<Game::InputSystem::InputManager>& input)
      : input_(input), root_(root) {}

  stavo::SceneObject& root() const { return root_; }

  // A screen filling the canvas under the stack, hidden until presented.
  stavo::SceneObject& NewScreen(const std::string& name) const {
    stavo::SceneObject& object = Ui::Panel(root_, name, Fill());
    // Hidden before any component or content is added, so a half-built screen is not shown while
    // the rest of the scene is being composed.
    object.SetActive(false);
    return object;
  }

  // A popup over a veil that takes the taps meant for what lies below, with its panel, its title and a
  // close control, and the board's input; its content goes on the returned panel.
  template <class Screen, class... Args>
  std::pair<stavo::Ref<Screen>, stavo::SceneObject*> NewPopup(const std::string& name, const Ui::Text& title,
                                                              Vector2 size, Args&&... args) const {
    // Only the placement is fixed here; the remaining arguments go on unchanged to the constructor
    // of Screen, as with MenuType::Reward and true for the reward popup.
    return NewPopupAt<Screen>(name, title, At(kScreenCentre, {0, PanelRestingHeight}, size), std::forward<Args>(args)...);
  }
  // The same with its panel at `place`.
  template <class Screen, class... Args>
  std::pair<stavo::Ref<Screen>, stavo::SceneObject*> NewPopupAt(const std::string& name, const Ui::Text& title,
                                                                const Ui::Place& place, Args&&... args) const {
    stavo::SceneObject& object = NewScreen(name);
    // The veil is created before the panel, so it stacks beneath it. In the opposite order it
    // would cover the panel and take the taps meant for its buttons.
    Ui::Skin(Ui::Panel(object, "Veil", Fill()), "White", kVeil);
    // The component sits on the full-screen object, not on the panel. A caller that uses the
    // popup's GetSceneObject() as a parent therefore places content relative to the whole screen,
    // while the returned panel pointer gives the inner frame.
    const stavo::Ref<Screen> popup = object.AddComponent<Screen>(std::forward<Args>(args)...);
    // Reaching the shared fields through Popup means that Screen must derive from it. The input
    // and the inner panel are filled in here for each popup, so the callers don't set them.
    Popup& base = *popup;
    base.inputManager = input_;
    stavo::SceneObject& panel = Ui::Panel(object, "Panel", place);
    Ui::Skin(panel, "popup");
    base.innerPanel = panel.GetComponent<stavo::RectTransform>();
    // The title box is 220 narrower than the panel, so a panel 860 wide gets a box of 640. An
    // empty title creates no label at all, which the purchase and generic popups rely on when they
    // pass "".
    if (!title.empty()) Ui::Label(panel, "Title", At(kTop, {0, -100}, {place.size.x - 220, 100}), title, 64);
    OnClick(Ui::IconButton(panel, "Close", At({1, 1}, {-80, -80}, {100, 100}), "close", 60, kControlLook),
            stavo::Ref<Popup>(popup), &Popup::OnClose);
    return {popup, &panel};
  }

 private:
  stavo::Ref<Game::InputSystem::InputManager> input_;
  stavo::SceneObject& root_;
};

// A counter with its icon before it.
stavo::Ref<Shell::TextLabelAdapter> Counter(stavo::SceneObject& parent, const std::string& name, const Ui::Place& place,
                                            const char* icon, stavo::Ref<Shell::ImageAdapter>* iconImage = nullptr) {
  stavo::SceneObject& row = Ui::Panel(parent, name + "Row", place);
  const auto image = Ui::Image(row, name + "Icon", At({0, 0.5f}, {40, 0}, {72, 72}), icon);
  // The icon is handed back only to a caller that asks for it; the coin counter does, because the
  // head-up display keeps its coin icon.
  if (iconImage != nullptr) *iconImage = image;
  // The label is 80 narrower than the row and moved 40 to the right, which keeps the left end free
  // for the icon: in a row 300 wide it is 220 wide and starts 80 from the left edge.
  return Ui::Label(row, name, At(kScreenCentre, {40, 0}, {place.size.x - 80, place.size.y}), "0", 56, Ui::Colors::OnColor);
}

// The starter pack's button shows while the main menu would offer the pack (its own count of games and
// window, without using up the game's one opening) and goes once the coin doubler is owned.
void AddStarterPackButton(stavo::SceneObject& hudObject, const stavo::Ref<Shell::MenuSystem::InGameMenu>& hud) {
  // The outer panel carries the model and its controller, and the button is a child of it. Hiding
  // the button thus leaves the panel active, so the controller is not switched off together with
  // what it has to show.
  stavo::SceneObject& offer = Ui::Panel(hudObject, "StarterPackOffer", At({1, 1}, {-100, -240}, {130, 130}));
  const stavo::Ref<stavo::Button> button = Ui::IconButton(offer, "StarterPack", Fill(), "cart", 78, kOfferLook);
  OnClick(button, hud, &Shell::MenuSystem::InGameMenu::OnStarterPack);
  const auto model = offer.AddComponent<Shell::StarterPackModel>();
  model->PackButtonContent = stavo::Ref<stavo::SceneObject>(button->GetSceneObject());
  offer.AddComponent<Shell::StarterPackController>()->packModel = model;
  // Starts hidden; the controller brings the button up through the model's PackButtonContent.
  button->GetSceneObject().SetActive(false);
}

// The head-up display: pause, the best score and the coins on the top row, the starter pack below the
// coins, the score and, under it, the level bar whose marker slides from end to end of its 900 units.
void AddHudParts(Shell::MenuSystem::InGameMenu& hud) {
  using Shell::MenuSystem::InGameMenu;
  stavo::SceneObject& object = hud.GetSceneObject();
  const stavo::Ref<InGameMenu> self(hud);
  OnClick(Ui::IconButton(object, "Pause", At({0, 1}, {100, -100}, {130, 130}), "pause", 78, kControlLook), self,
          &InGameMenu::OnPause);
  hud.highScoreText = Counter(object, "HighScore", At({0, 1}, {360, -100}, {300, 90}), "star");
  stavo::Ref<Shell::ImageAdapter> coinIcon;
  hud.coinText = Counter(object, "Coins", At({1, 1}, {-200, -100}, {300, 90}), "coin", &coinIcon);
  hud.coinIcon = coinIcon;
  AddStarterPackButton(object, self);
  hud.scoreText = Ui::Label(object, "Score", At(kTop, {0, -250}, {600, 160}), "0", 140, Ui::Colors::OnColor);

  // The bar's width is taken from the marker's travel, so the two cannot drift apart: with a half
  // travel of 450 the bar is 900 wide and the marker runs from -450 to 450 about its centre.
  stavo::SceneObject& bar = Ui::Panel(object, "LevelBar", At(kTop, {0, -420}, {2 * InGameMenu::MarkerHalfTravel, 44}));
  Ui::Skin(bar, "progress-frame", kTrack, false);
  hud.ProgressBarObject = bar;
  hud.ProgressBar = Ui::FillImage(bar, "Fill", Fill(6), "progress-fill", stavo::FillMethod::Horizontal, kProgress);
  stavo::SceneObject& level = Ui::Panel(bar, "LevelBadge", At({0, 0.5f}, {-20, 0}, {110, 110}));
  Ui::Skin(level, "level-badge", Color::White(), false);
  hud.LevelText = Ui::Label(level, "Level", Fill(), "1", 52, Ui::Colors::OnColor);
  stavo::SceneObject& next = Ui::Panel(bar, "NextLevel", At({1, 0.5f}, {20, 0}, {110, 110}));
  Ui::Skin(next, "level-badge", Color::White(), false);
  hud.NextLevelObject = next;
  hud.NextLevelText = Ui::Label(next, "Level", Fill(), "2", 52, Ui::Colors::OnColor);
  // Begins at the left end, the place that matches the empty bar and the "%0" under it. It is
  // added after the fill and the badges and so is drawn over them.
  stavo::SceneObject& marker = Ui::Panel(bar, "Marker", At(kScreenCentre, {-InGameMenu::MarkerHalfTravel, 0}, {16, 64}));
  Ui::Skin(marker, "panel", Color::White(), false);
  hud.ScoreObject = marker;
  hud.ScoreProgress = Ui::Label(marker, "Progress", At(kScreenCentre, {0, -70}, {180, 50}), "%0", 36, Ui::Colors::OnColor);
}

// The booster beside the tray: the trash can the current piece is thrown into for coins, its price under
// it and its help mark at its corner; hidden until the game offers the booster.
void AddBoosterParts(stavo::SceneObject& hud, GameSceneScreens& screens) {
  stavo::SceneObject& object = Ui::Panel(hud, "Booster", At(kBottom, {350, 470}, {220, 330}));
  object.SetActive(false);
  // This handle has two later uses in BuildGameScene: the trash can is anchored to the button's
  // object, and the controller's replace action is connected to its click.
  screens.boosterUse = Ui::IconButton(object, "Trash", At(kTop, {0, -95}, {170, 170}), "trash-can", 110, kTrashLook);
  const auto price = Counter(object, "BoosterPrice", At(kBottom, {0, 50}, {220, 80}), "coin");
  stavo::SceneObject& questionMark = Ui::Image(object, "QuestionMark", At({1, 1}, {-35, -30}, {70, 70}), "question-mark")->GetSceneObject();
  // The braces fill the struct by position: the whole booster object, its price text, the button's
  // adapter, then the question mark. The adapter is added here to the same object that carries the
  // button. BuildGameScene copies the struct into the mode's record, so all four must be set by
  // then.
  screens.booster = {stavo::Ref<stavo::SceneObject>(object), price,
                     screens.boosterUse->GetSceneObject().AddComponent<Shell::ButtonAdapter>(),
                     stavo::Ref<stavo::SceneObject>(questionMark)};
}

// The pause screen dims the game without hiding the board: its panel takes the place of the head-up
// display's rows above the board, and play waits below the tray.
void AddPauseParts(const ScreenBuilder& builder, GameSceneScreens& screens) {
  using Shell::MenuSystem::PauseMenu;
  // Uses NewPopupAt because the default place, a little above the centre, would lay the panel over
  // the board.
  const auto [pause, panel] =
      builder.NewPopupAt<PauseMenu>("Pause", Key::PAUSED, At(kTop, {0, -300}, {820, 500}), MenuType::Pause, true);
  screens.pause = pause;
  pause->soundSprites = {stavo::Sprites::Load("sound-on"), stavo::Sprites::Load("sound-off")};
  pause->soundButton = Ui::IconButton(*panel, "Sound", At(kBottom, {-260, 150}, {170, 170}), "sound-on", 128, kControlLook);
  OnClick(pause->soundButton, pause, &PauseMenu::OnSoundToggle);
  OnClick(Ui::IconButton(*panel, "Restart", At(kBottom, {0, 150}, {170, 170}), "restart", 102, kControlLook), pause,
          &PauseMenu::OnRestart);
  OnClick(Ui::IconButton(*panel, "Home", At(kBottom, {260, 150}, {170, 170}), "home", 102, kControlLook), pause,
          &PauseMenu::OnHome);
  // Its parent is the pause screen and not the panel, so kBottom means the bottom of the screen.
  // On the panel, which is 500 high and near the top, the button would end up over the board.
  const auto play = Ui::Button(pause->GetSceneObject(), "Play", At(kBottom, {0, 190}, {520, 190}), Key::PLAY, 80, Ui::Primary);
  OnClick(play, pause, &PauseMenu::OnPlay);
}

// A counter in its ring, whose fill runs round as it counts, with its title under it and its question mark.
void AddResultCircle(stavo::SceneObject& parent, const std::string& name, float x, const Ui::Text& title,
                     stavo::Ref<Shell::ITextElement>& text, stavo::Ref<Shell::IFillImage>& circle,
                     stavo::Ref<Shell::ITextElement>* titleText, stavo::Ref<stavo::SceneObject>& questionMark,
                     const stavo::Ref<Shell::MenuSystem::GameOverMenu>& screen,
                     void (Shell::MenuSystem::GameOverMenu::*onInfo)()) {
  // Here x is the ring's offset from the middle, and the caption and question mark follow it. With
  // -250 the ring and caption sit at -250 and the question mark at -120; with 250 they sit at 250
  // and 380.
  stavo::SceneObject& ring = Ui::Panel(parent, name, At(kTop, {x, -760}, {260, 260}));
  Ui::Skin(ring, "radial-ring", kTrack, false);
  // The circle, text and question mark arguments are references to the screen's own fields, so
  // these assignments wire the screen directly. Only the title is optional, and the merge ring
  // passes null for it.
  circle = Ui::FillImage(ring, "Fill", Fill(), "radial-ring", stavo::FillMethod::Radial360, kGold);
  text = Ui::Label(ring, "Count", Fill(30), "0", 80, Ui::Colors::OnColor);
  const auto caption = Ui::Label(parent, name + "Title", At(kTop, {x, -930}, {320, 60}), title, 44, Ui::Colors::OnColor);
  if (titleText != nullptr) *titleText = caption;
  const auto info = Ui::IconButton(parent, name + "QuestionMark", At(kTop, {x + 130, -640}, {80, 80}), "question", 48, kControlLook);
  OnClick(info, screen, onInfo);
  questionMark = stavo::Ref<stavo::SceneObject>(info->GetSceneObject());
}

// The game-over screen: the praise, the score, the coin and merge rings, the level, the share pages with
// their dots, and home, store and restart at the bottom.
void AddGameOverParts(const ScreenBuilder& builder, GameSceneScreens& screens, const stavo::Ref<stavo::SceneObject>& board) {
  using namespace Shell::MenuSystem;
  stavo::SceneObject& object = builder.NewScreen("GameOver");
  // This screen comes from NewScreen and not NewPopup, so it has no veil, panel, title or close
  // control. The backdrop does the covering instead and must come first to lie beneath the rest.
  Ui::Skin(Ui::Panel(object, "Backdrop", Fill()), "White", Color::FromRgb8(28, 32, 58));
  const auto gameOver = object.AddComponent<GameOverMenu>(MenuType::GameOver);
  screens.gameOver = gameOver;
  gameOver->feedbackText = Ui::Label(object, "Feedback", At(kTop, {0, -170}, {900, 120}), "", 96, kGold);
  Ui::Label(object, "ScoreTitle", At(kTop, {0, -310}, {600, 60}), Key::SCORE, 48, Ui::Colors::OnColor);
  gameOver->scoreText = Ui::Label(object, "Score", At(kTop, {0, -430}, {800, 180}), "0", 160, Ui::Colors::OnColor);
  AddResultCircle(object, "Coins", -250, Key::COINS, gameOver->coinsGainedText, gameOver->coinCircle,
                  &gameOver->coinsGainedTitleText, gameOver->coinsQuestionMarkObject, gameOver, &GameOverMenu::OnCoinInfo);
  AddResultCircle(object, "Merges", 250, Key::MERGES, gameOver->mergeCountText, gameOver->mergeCircle, nullptr,
                  gameOver->plovixQuestionMarkObject, gameOver, &GameOverMenu::OnPlovixInfo);

  // The caption is left empty because the level number is a label of its own below, which the
  // widget keeps and can update. The widget sits on the button's object, so the number, the bar
  // and the tap area move as one.
  const auto levelButton = Ui::Button(object, "LevelWidget", At(kTop, {0, -760}, {150, 150}), {}, 0, Ui::ButtonLook{"level-badge"});
  const auto widget = levelButton->GetSceneObject().AddComponent<Shell::LevelWidget>();
  widget->levelText = Ui::Label(levelButton->GetSceneObject(), "Level", Fill(), "1", 64, Ui::Colors::OnColor);
  stavo::SceneObject& levelBar = Ui::Panel(levelButton->GetSceneObject(), "Bar", At(kBottom, {0, -40}, {180, 28}));
  Ui::Skin(levelBar, "progress-frame", kTrack, false);
  widget->progressImage = Ui::FillImage(levelBar, "Fill", Fill(4), "progress-fill", stavo::FillMethod::Horizontal, kProgress);
  gameOver->levelWidget = widget;
  OnClick(levelButton, gameOver, &GameOverMenu::OnLevelInfo);

  stavo::SceneObject& panelObject = Ui::Panel(
      object, "SharePanel", At(kTop, {0, -1250}, {SharePanel::ShareImageWidth, SharePanel::ShareImageHeight}));
  // The view shows one page: the others wait beside it, clipped.
  panelObject.AddComponent<stavo::RectMask2D>();
  const auto scroll = panelObject.AddComponent<PagedScrollRect>();
  stavo::SceneObject& content = Ui::Panel(panelObject, "Content", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}});
  scroll->SetContent(content.GetComponent<stavo::RectTransform>());
  // Pages lie side by side, so the view scrolls sideways only.
  scroll->SetVertical(false);
  std::vector<stavo::Ref<Shell::IColorable>> dots;
  stavo::SceneObject& indicators = Ui::Panel(object, "Indicators", At(kTop, {0, -1510}, {300, 40}));
  for (std::int32_t i = 0; i < PagedScrollRect::PageCount; ++i) {
    // Dots stand 56 apart around index 2: index 0 is at -112, 2 at 0 and 4 at 112. The row is
    // therefore centred for five pages, and with another PageCount the 2 has to change too.
    const float x = (static_cast<float>(i) - 2) * 56;
    dots.push_back(stavo::Ref<Shell::IColorable>(Ui::Image(indicators, "Dot", At(kScreenCentre, {x, 0}, {30, 30}), "radial-circle")));
  }
  // The dots are moved into the panel, so the vector must be complete here and is not to be used
  // afterwards. The share panel on the next line needs both this component and the scroll view, so
  // it is created last.
  const auto indicatorPanel = indicators.AddComponent<IndicatorPanel>(std::move(dots));
  gameOver->sharePanel = panelObject.AddComponent<SharePanel>(scroll, indicatorPanel, SharePageTemplate());
  gameOver->shareInfos = GameShareInfos();
  // This is the grid's scene object, which BuildGameScene passes down; the screen gets a handle to
  // it and not a copy of the board.
  gameOver->gridObject = board;

  OnClick(Ui::IconButton(object, "Home", At(kBottom, {-330, 170}, {170, 170}), "home", 102, kControlLook), gameOver,
          &GameOverMenu::OnHome);
  OnClick(Ui::IconButton(object, "Store", At(kBottom, {330, 170}, {170, 170}), "cart", 102, kControlLook), gameOver,
          &GameOverMenu::OnStore);
  const auto restart = Ui::Button(object, "Restart", At(kBottom, {0, 170}, {400, 180}), Key::RESTART, 72, Ui::Primary);
  OnClick(restart, gameOver, &GameOverMenu::OnRestart);
}

// Each std::tie sets one screen handle and points the shared panel variable at the new popup's
// panel. The content of a popup must therefore be added before the next std::tie, or it would land
// on the wrong panel. The order of the blocks is also the stacking order of the popups.
void AddPopups(const ScreenBuilder& builder, GameSceneScreens& screens) {
  using namespace Shell::MenuSystem;
  stavo::SceneObject* panel = nullptr;
  std::tie(screens.coinInfo, panel) = builder.NewPopup<CoinInfoPopup>("CoinInformationPopup", Key::COINS, {860, 700});
  Ui::Image(*panel, "Coin", At(kScreenCentre, {-150, 40}, {150, 150}), "coin");
  screens.coinInfo->coinText = Ui::Label(*panel, "Coins", At(kScreenCentre, {100, 40}, {360, 150}), "", 110);
  Ui::Label(*panel, "Info", At(kBottom, {0, 130}, {760, 120}), Key::TUTORIAL_UI_COINS_EARNED, 44);
  std::tie(screens.levelInfo, panel) =
      builder.NewPopup<Game::LevelInfoPopup>("LevelInformationPopup", Key::LEVEL, Ui::LevelInfoPanelSize);
  Ui::LevelInfoPanel(*panel, *screens.levelInfo);
  std::tie(screens.plovixInfo, panel) = builder.NewPopup<PlovixInfoPopup>("PlovixInformationPopup", Key::MERGES, {860, 700});
  screens.plovixInfo->plovixText = Ui::Label(*panel, "Merges", At(kScreenCentre, {0, 40}, {500, 150}), "", 110);
  Ui::Label(*panel, "Info", At(kBottom, {0, 130}, {760, 120}), Key::MERGES_MADE, 44);

  std::tie(screens.coinsEarned, panel) =
      builder.NewPopup<Shell::RewardedVideoMenu>("RewardedVideo", Key::DOUBLE_COIN, {900, 1000}, MenuType::RewardedVideo);
  // An alias of the field in screens and not a second handle, so it must not be used to name
  // another popup further down.
  const auto& video = screens.coinsEarned;
  stavo::SceneObject& ring = Ui::Panel(*panel, "Ring", At(kScreenCentre, {0, 130}, {280, 280}));
  Ui::Skin(ring, "radial-ring", kTrack, false);
  video->coinCircle = Ui::FillImage(ring, "Fill", Fill(), "radial-ring", stavo::FillMethod::Radial360, kGold);
  video->coinText = Ui::Label(ring, "Coins", Fill(30), "0", 80);
  video->coinTitleText = Ui::Label(*panel, "CoinsTitle", At(kScreenCentre, {0, -50}, {500, 60}), Key::COINS, 44);
  video->infoText = Ui::Label(*panel, "Info", At(kTop, {0, -200}, {760, 100}), "", 44);
  // The accept button below has exactly this place and size, so the two are alternatives for one
  // spot and are not meant to be seen together. The caption is a separate label, moved 40 to the
  // right to make room for the video icon.
  video->watchButton = Ui::Button(*panel, "Watch", At(kBottom, {0, 150}, {520, 170}), {}, 0, Ui::Primary);
  Ui::Label(video->watchButton->GetSceneObject(), "Caption", At(kScreenCentre, {40, 0}, {360, 120}), Key::WATCH_NOW, 64, Ui::Colors::OnColor);
  Ui::Image(video->watchButton->GetSceneObject(), "Icon", At({0, 0.5f}, {90, 0}, {90, 90}), "video");
  OnClick(video->watchButton, video, &Shell::RewardedVideoMenu::OnWatch);
  // The popup's own steps wait for the accept button and make it close the popup only when they are
  // done: a close wired here would end the popup, and the coins it still has to pay, on the first click.
  video->acceptButton = Ui::Button(*panel, "Accept", At(kBottom, {0, 150}, {520, 170}), Key::COLLECT, 64, Ui::Primary);

  std::tie(screens.reward, panel) = builder.NewPopup<RewardMenu>("Reward", Key::REWARD, {860, 700}, MenuType::Reward, true);
  // Empty here, like the price below; the screen keeps both labels and supplies the texts for each
  // reward.
  screens.reward->infoText = Ui::Label(*panel, "Info", At(kScreenCentre, {0, 80}, {760, 160}), "", 52);
  Ui::Image(*panel, "Coin", At(kScreenCentre, {-170, -120}, {130, 130}), "coin");
  screens.reward->priceText = Ui::Label(*panel, "Coins", At(kScreenCentre, {60, -120}, {360, 140}), "", 96);

  std::tie(screens.boosterPopup, panel) = builder.NewPopup<Game::BoosterTutorialPopup>(
      "BoosterTutorialPopup", Key::TUTORIAL_TRASH_NAME, {860, 940}, MenuType::BoosterTutorialPopup, true);
  Ui::Image(*panel, "Booster", At(kScreenCentre, {0, 150}, {200, 200}), "booster");
  Ui::Label(*panel, "Info", At(kBottom, {0, 350}, {760, 150}), Key::TUTORIAL_TRASH_SWAP_NEXT_PIECE, 46);
  Ui::Image(*panel, "Coin", At(kBottom, {-90, 200}, {90, 90}), "coin");
  screens.boosterPopup->boosterPriceText = Ui::Label(*panel, "Price", At(kBottom, {60, 200}, {220, 100}), "", 64);
  Ui::Label(*panel, "Doubles", At(kBottom, {0, 95}, {760, 70}), Key::TRASH_EACH_USE_DOUBLES_PRICE, 40, Ui::Colors::Muted);
  std::tie(screens.sevenPopup, panel) =
      builder.NewPopup<Game::MTutorialPopup>("MTutorialPopup", Key::MERGE_SEVENS, {860, 800}, MenuType::MTutorialPopup, true);
  Ui::Label(*panel, "Info", At(kScreenCentre, {0, 0}, {760, 300}), Key::TUTORIAL_M_INFORMATION, 48);
  // The animator goes on the popup's own object, above the panel. Its controller is loaded through
  // Engine::Current(), since this function is given no engine, so the engine being filled must be
  // the current one while the screens are built.
  screens.sevenPopup->mAnimator = screens.sevenPopup->GetSceneObject().AddComponent<stavo::Animator>(
      stavo::AnimatorController::Load(stavo::Engine::Current().GetResources(), "Animations/MTutorialPopup"));

  std::tie(screens.store, panel) = builder.NewPopup<Game::InGameStoreMenu>("InGameStore", Key::STORE, {940, 1560});
  // The shelf receives the store's handle, so the popup has to be created first.
  Ui::StoreShelf(*panel, screens.store, -280);

  std::tie(screens.purchaseInformation, panel) = builder.NewPopup<PurchaseInformationPopup>("PurchaseInformation", "", {800, 600});
  screens.purchaseInformation->_informationText = Ui::Label(*panel, "Message", At(kScreenCentre, {0, 40}, {700, 300}), "", 48);
  screens.purchaseInformation->_okButton = Ui::Button(*panel, "Ok", At(kBottom, {0, 110}, {320, 140}), {}, 0, Ui::Primary);
  // The button is made without a caption and the label is kept separately, so the popup can set
  // the wording together with its message.
  screens.purchaseInformation->_okButtonText = Ui::Label(screens.purchaseInformation->_okButton->GetSceneObject(), "Label", Fill(), "", 52, Ui::Colors::OnColor);

  std::tie(screens.genericPopup, panel) = builder.NewPopup<GenericPopup>("GenericPopup", "", {860, 640}, MenuType::GenericPopup, true);
  const auto& message = screens.genericPopup;
  message->infoText = Ui::Label(*panel, "Message", At(kScreenCentre, {0, 60}, {760, 300}), "", 48);
  // Okay spans -150 to 150 and overlaps both of the others, which span -320 to -20 and 20 to 320.
  // The popup thus shows either okay alone or the cancel and tick pair.
  message->okayButton = Ui::Button(*panel, "Okay", At(kBottom, {0, 110}, {300, 130}), Key::OKAY, 52, Ui::Primary);
  message->cancelButton = Ui::Button(*panel, "Cancel", At(kBottom, {-170, 110}, {300, 130}), Key::NO, 52);
  message->tickButton = Ui::Button(*panel, "Tick", At(kBottom, {170, 110}, {300, 130}), Key::YES, 52, Ui::Primary);
  // OnClose belongs to Popup, so the handle is converted to that base before it is bound.
  OnClick(message->okayButton, stavo::Ref<Popup>(message), &Popup::OnClose);
  OnClick(message->cancelButton, stavo::Ref<Popup>(message), &Popup::OnClose);
}

// The in-game offer opens the starter-pack popup once per install, over the head-up display.
void AddStarterPack(stavo::Engine& engine, const ScreenBuilder& builder, GameSceneScreens& screens) {
  stavo::SceneObject* panel = nullptr;
  std::tie(screens.starterPack, panel) = builder.NewPopup<Shell::StarterPackPopUpController>(
      "StarterPack", Key::STARTER_PACK, {900, 1100}, MenuType::StarterPack, true);
  const auto popupModel = panel->AddComponent<Shell::StarterPackPopUpModel>();
  // A plain pointer for the assignments below; the component belongs to the panel, and the lasting
  // handle is the one stored in starterPackModel.
  Shell::StarterPackPopUpModel* const look = popupModel.Get();
  look->UnDiscountedText = Ui::Label(*panel, "UnDiscounted", At(kScreenCentre, {0, -150}, {600, 80}), "", 48);
  look->DisountedText = Ui::Label(*panel, "Discounted", At(kScreenCentre, {0, -250}, {600, 100}), "", 72);
  stavo::SceneObject& coins = Ui::Panel(*panel, "Coins", At(kScreenCentre, {-200, 150}, {300, 300}));
  Ui::Image(coins, "Bag", At(kScreenCentre, {0, 30}, {200, 200}), "coin-bag");
  Ui::Label(coins, "Amount", At(kBottom, {0, 20}, {300, 80}), "3400", 64);
  look->BagRectCoins = coins;
  stavo::SceneObject& doubler = Ui::Panel(*panel, "Doubler", At(kScreenCentre, {200, 150}, {300, 300}));
  Ui::Image(doubler, "Doubler", At(kScreenCentre, {0, 30}, {200, 200}), "coin-doubler");
  look->BagRectDouble = doubler;
  screens.starterPack->starterPackModel = popupModel;
  const auto buy = Ui::Button(*panel, "BuyNow", At(kBottom, {0, 130}, {600, 170}), Key::BUY_NOW, 64, Ui::Primary);
  // The purchase component is added to the buy button's object and shared with the popup, so the
  // click and the popup's controller work on the same instance. It must exist before the click is
  // bound to it.
  screens.starterPack->starterPackagePurchase = buy->GetSceneObject().AddComponent<Shell::StarterPackagePurchase>();
  OnClick(buy, screens.starterPack->starterPackagePurchase, &Shell::StarterPackagePurchase::OnBuyStarterPack);
  screens.starterPack->popUpActivationTypeForTrack = "inGame";

  // The offer has an object of its own outside the canvas, so hiding a screen does not switch it
  // off.
  stavo::SceneObject& offer = *engine.CreateObject("StarterPackInGame");
  const auto model = offer.AddComponent<Shell::StarterPackModelInGame>();
  const stavo::Ref<Shell::MenuSystem::InGameMenu>& hud = screens.hud;
  // The lambda captures a copy of the handle although hud is a reference, so it stays usable after
  // the local screens struct is gone. The check covers a display that has been destroyed by then.
  // Opening goes through OnStarterPack, the same entry as the button on the display.
  model->ActivateEvent.push_back([hud] {
    if (hud) hud->OnStarterPack();
  });
  screens.starterPackOffer = offer.AddComponent<Shell::StarterPackControllerInGame>();
  screens.starterPackOffer->packModel = model;
}

}  // namespace

GameSceneScreens BuildGameSceneScreens(stavo::Engine& engine, const stavo::Ref<Game::InputSystem::InputManager>& input,
                                       const stavo::Ref<stavo::SceneObject>& board) {
  RegisterGameSceneTemplates();
  stavo::EventSystemTemplate::EnsureCurrent(engine.GetWorld());
  GameSceneScreens screens;
  stavo::SceneObject& canvas = Ui::Canvas(*engine.CreateObject("GameCanvas"));
  screens.canvas = canvas;
  const ScreenBuilder builder(Ui::Panel(canvas, "Menus", Fill()), input);

  // Added straight under the root and not through NewScreen, so unlike the other screens it starts
  // active. It is the first child and lies beneath all that follows.
  screens.hud = Ui::Panel(builder.root(), "InGame", Fill()).AddComponent<Shell::MenuSystem::InGameMenu>(MenuType::InGame);
  AddHudParts(*screens.hud);
  // Needs the display's object as its parent, so it can only run once screens.hud is set.
  AddBoosterParts(screens.hud->GetSceneObject(), screens);
  // Above the head-up display and the board's view, below every popup that explains a step.
  screens.mask = Shell::TutorialMaskTemplates::AddTutorialMaskLayer(builder.root().GetTransform());
  // Dimmed rather than blacked out, so the player still sees the board and the display around a step.
  screens.mask->FillColor = Ui::Colors::Dim;
  AddPauseParts(builder, screens);
  AddGameOverParts(builder, screens, board);
  AddPopups(builder, screens);
  // The game's floating texts (the tutorial's "Tap!") rise over the dark board in the default white,
  // whatever colour the main menu's manager left in the shared defaults.
  engine.CreateObject("FloatingTexts")->AddComponent<Shell::FloatingTextManager>()->uiCanvas = stavo::Ref<stavo::SceneObject>(canvas);
  // The loading circle has a canvas of its own, so it is not part of the menu stack and does not
  // depend on which screen is open.
  stavo::SceneObject& loading = Ui::Panel(Ui::Canvas(*engine.CreateObject("LoadingCanvas"), 10), "LoadingCircle", Fill());
  Ui::Image(loading, "Spinner", At(kScreenCentre, {}, {160, 160}), "loading-circle");
  loading.AddComponent<Shell::MenuSystem::LoadingCircle>();

  // The manager sits on the parent of the screens and takes the display as a setting, so
  // screens.hud must be assigned before this.
  screens.manager = builder.root().AddComponent<Shell::MenuSystem::MenuManager>(
      Shell::MenuSystem::MenuManager::Settings{screens.hud, Shell::MenuSystem::PurchaseInformationController::InstanceOrCreate()});
  AddStarterPack(engine, builder, screens);
  // Only the game canvas is given to the audio manager; the loading canvas is left out of its
  // list.
  engine.CreateObject("AudioManager")->AddComponent<Shell::AudioManager>(
      std::vector<stavo::Ref<stavo::Canvas>>{canvas.GetComponent<stavo::Canvas>()});
  return screens;
}

}  // namespace Plovix::Scenes

#include "Game/Scenes/GameSceneScreens.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Scenes/GameSceneTemplates.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/UI/TextLabelAdapter.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/StarterPackModelInGame.h"
#include "Game/Shell/Store/StarterPackPopUpModel.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"

namespace Plovix::Scenes {
namespace {

using Shell::MenuSystem::MenuType;
using Shell::MenuSystem::Popup;

// How far above its anchor a popup's panel rests.
constexpr float PanelRestingHeight = 120;
// A share image's size.
constexpr float SharePageWidth = 865;
constexpr float SharePageHeight = 445;
constexpr const char* GameWebAddress = "https://plovix.tovelgames.com";

class ScreenBuilder {
 public:
  ScreenBuilder(stavo::Engine& engine, const stavo::Ref<Game::InputSystem::InputManager>& input)
      : engine_(engine), input_(input), root_(*engine.CreateObject("Menus")) {}

  stavo::SceneObject& root() const { return root_; }

  // A screen's object under the stack, hidden until presented.
  stavo::SceneObject& NewScreen(const std::string& name) const {
    stavo::SceneObject& object = NewChild(name, root_);
    object.SetActive(false);
    return object;
  }

  stavo::SceneObject& NewChild(const std::string& name, stavo::SceneObject& parent) const {
    stavo::SceneObject& object = *engine_.CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
  }

  // A popup on its own hidden object, with its panel and the board's input.
  template <class Screen, class... Args>
  stavo::Ref<Screen> NewPopup(const std::string& name, Args&&... args) const {
    stavo::SceneObject& object = NewScreen(name);
    const stavo::Ref<Screen> popup = object.AddComponent<Screen>(std::forward<Args>(args)...);
    Popup& base = *popup;
    base.inputManager = input_;
    const auto panel = NewChild("Panel", object).AddComponent<stavo::RectTransform>();
    panel->SetAnchoredPosition({0, PanelRestingHeight});
    base.innerPanel = panel;
    return popup;
  }

 private:
  stavo::Engine& engine_;
  stavo::Ref<Game::InputSystem::InputManager> input_;
  stavo::SceneObject& root_;
};

stavo::Ref<Shell::TextLabelAdapter> NewLabel(stavo::SceneObject& object, std::string text = {}) {
  object.AddComponent<stavo::RectTransform>();
  object.AddComponent<stavo::TextLabel>()->SetText(std::move(text));
  return object.AddComponent<Shell::TextLabelAdapter>();
}

// The head-up display's counters and level bar; every counter shows 0 until the game fills it in.
void AddHudParts(const ScreenBuilder& builder, Shell::MenuSystem::InGameMenu& hud) {
  stavo::SceneObject& object = hud.GetSceneObject();
  hud.scoreText = NewLabel(builder.NewChild("Score", object), "0");
  hud.highScoreText = NewLabel(builder.NewChild("HighScore", object), "0");
  hud.coinText = NewLabel(builder.NewChild("Coins", object), "0");
  stavo::SceneObject& bar = builder.NewChild("LevelBar", object);
  hud.ProgressBarObject = bar;
  hud.LevelText = NewLabel(builder.NewChild("Level", bar));
  stavo::SceneObject& next = builder.NewChild("NextLevel", bar);
  hud.NextLevelObject = next;
  hud.NextLevelText = NewLabel(next);
  stavo::SceneObject& marker = builder.NewChild("Marker", bar);
  hud.ScoreObject = marker;
  hud.ScoreProgress = NewLabel(builder.NewChild("Progress", marker));
}

// The game-over screen's counters, its level, the two question marks and the share pages.
void AddGameOverParts(const ScreenBuilder& builder, Shell::MenuSystem::GameOverMenu& gameOver,
                      const stavo::Ref<stavo::SceneObject>& board) {
  using namespace Shell::MenuSystem;
  stavo::SceneObject& object = gameOver.GetSceneObject();
  gameOver.feedbackText = NewLabel(builder.NewChild("Feedback", object));
  gameOver.scoreText = NewLabel(builder.NewChild("Score", object), "0");
  gameOver.mergeCountText = NewLabel(builder.NewChild("Merges", object), "0");
  gameOver.coinsGainedText = NewLabel(builder.NewChild("Coins", object), "0");
  gameOver.coinsGainedTitleText = NewLabel(builder.NewChild("CoinsTitle", object));
  gameOver.levelText = NewLabel(builder.NewChild("Level", object));
  gameOver.coinsQuestionMarkObject = builder.NewChild("CoinsQuestionMark", object);
  gameOver.plovixQuestionMarkObject = builder.NewChild("MergesQuestionMark", object);
  gameOver.gridObject = board;

  stavo::SceneObject& panelObject = builder.NewChild("SharePanel", object);
  panelObject.AddComponent<stavo::RectTransform>()->SetSizeDelta({SharePageWidth, SharePageHeight});
  stavo::SceneObject& content = builder.NewChild("Content", panelObject);
  const auto scroll = panelObject.AddComponent<PagedScrollRect>();
  scroll->SetContent(content.AddComponent<stavo::RectTransform>());
  scroll->SetVertical(false);
  std::vector<stavo::Ref<Shell::IColorable>> dots;
  stavo::SceneObject& indicators = builder.NewChild("Indicators", object);
  for (std::int32_t i = 0; i < PagedScrollRect::PageCount; ++i) {
    dots.push_back(stavo::Ref<Shell::IColorable>(NewLabel(builder.NewChild("Dot", indicators), "o")));
  }
  const auto indicatorPanel = indicators.AddComponent<IndicatorPanel>(std::move(dots));
  gameOver.sharePanel = panelObject.AddComponent<SharePanel>(scroll, indicatorPanel, SharePageTemplate());
  gameOver.shareInfos = GameShareInfos();
  gameOver.gameWebAddress = GameWebAddress;
}

stavo::Ref<Shell::MenuSystem::IPurchaseInformationController> RunPurchaseInformationController(stavo::Engine& engine) {
  using Shell::MenuSystem::PurchaseInformationController;
  if (!PurchaseInformationController::IsInstanceExists()) {
    engine.CreateObject("PurchaseInformationController")->AddComponent<PurchaseInformationController>();
  }
  return PurchaseInformationController::Instance();
}

// The in-game offer opens the starter-pack popup once per install, over the head-up display.
void AddStarterPack(stavo::Engine& engine, const ScreenBuilder& builder, GameSceneScreens& screens) {
  screens.starterPack = builder.NewPopup<Shell::StarterPackPopUpController>("StarterPack", MenuType::StarterPack, true);
  stavo::SceneObject& popup = screens.starterPack->GetSceneObject();
  screens.starterPack->starterPackModel = popup.AddComponent<Shell::StarterPackPopUpModel>();
  screens.starterPack->starterPackagePurchase = popup.AddComponent<Shell::StarterPackagePurchase>();
  screens.starterPack->popUpActivationTypeForTrack = "inGame";

  stavo::SceneObject& offer = *engine.CreateObject("StarterPackInGame");
  const auto model = offer.AddComponent<Shell::StarterPackModelInGame>();
  const stavo::Ref<Shell::MenuSystem::InGameMenu>& hud = screens.hud;
  model->ActivateEvent.push_back([hud] {
    if (hud) hud->OnStarterPack();
  });
  screens.starterPackOffer = offer.AddComponent<Shell::StarterPackControllerInGame>();
  screens.starterPackOffer->packModel = model;
}

}  // namespace

GameSceneScreens BuildGameSceneScreens(stavo::Engine& engine, const stavo::Ref<Game::InputSystem::InputManager>& input,
                                       const stavo::Ref<Game::TrashCan>& trashCan,
                                       const stavo::Ref<stavo::SceneObject>& board) {
  RegisterGameSceneTemplates();
  engine.CreateObject("EventSystem")->AddComponent<stavo::EventSystem>();
  const ScreenBuilder builder(engine, input);
  GameSceneScreens screens;

  screens.hud = builder.NewChild("InGame", builder.root()).AddComponent<Shell::MenuSystem::InGameMenu>(MenuType::InGame);
  screens.hud->trashCan = trashCan;
  AddHudParts(builder, *screens.hud);
  screens.pause = builder.NewPopup<Shell::MenuSystem::PauseMenu>("Pause", MenuType::Pause, true);
  screens.pause->soundOnIcon = builder.NewChild("SoundOn", screens.pause->GetSceneObject());
  screens.pause->soundOffIcon = builder.NewChild("SoundOff", screens.pause->GetSceneObject());
  screens.gameOver = builder.NewScreen("GameOver").AddComponent<Shell::MenuSystem::GameOverMenu>(MenuType::GameOver);
  AddGameOverParts(builder, *screens.gameOver, board);
  screens.coinInfo = builder.NewPopup<Shell::MenuSystem::CoinInfoPopup>("CoinInformationPopup");
  screens.coinInfo->coinText = NewLabel(builder.NewChild("Coins", screens.coinInfo->GetSceneObject()));
  screens.plovixInfo = builder.NewPopup<Shell::MenuSystem::PlovixInfoPopup>("PlovixInformationPopup");
  screens.plovixInfo->plovixText = NewLabel(builder.NewChild("Merges", screens.plovixInfo->GetSceneObject()));
  screens.coinsEarned = builder.NewPopup<Shell::RewardedVideoMenu>("RewardedVideo", MenuType::RewardedVideo);
  screens.reward = builder.NewPopup<Shell::MenuSystem::RewardMenu>("Reward", MenuType::Reward, true);
  screens.reward->infoText = NewLabel(builder.NewChild("Info", screens.reward->GetSceneObject()));
  screens.reward->priceText = NewLabel(builder.NewChild("Price", screens.reward->GetSceneObject()));
  screens.boosterPopup = builder.NewPopup<Game::BoosterTutorialPopup>("BoosterTutorialPopup", MenuType::BoosterTutorialPopup, true);
  screens.boosterPopup->boosterPriceText = NewLabel(builder.NewChild("Price", screens.boosterPopup->GetSceneObject()));
  screens.sevenPopup = builder.NewPopup<Game::MTutorialPopup>("MTutorialPopup", MenuType::MTutorialPopup, true);
  screens.sevenPopup->mAnimator = screens.sevenPopup->GetSceneObject().AddComponent<stavo::Animator>(
      stavo::AnimatorController::Load(engine.GetResources(), "Animations/MTutorialPopup"));
  screens.store = builder.NewPopup<Game::InGameStoreMenu>("InGameStore");
  screens.purchaseInformation = builder.NewPopup<Shell::MenuSystem::PurchaseInformationPopup>("PurchaseInformation");
  screens.genericPopup = builder.NewPopup<Shell::MenuSystem::GenericPopup>("GenericPopup", MenuType::GenericPopup, true);
  builder.NewChild("LoadingCircle", builder.root()).AddComponent<Shell::MenuSystem::LoadingCircle>();

  screens.manager = builder.root().AddComponent<Shell::MenuSystem::MenuManager>(
      Shell::MenuSystem::MenuManager::Settings{screens.hud, RunPurchaseInformationController(engine)});
  AddStarterPack(engine, builder, screens);
  return screens;
}

}  // namespace Plovix::Scenes

#include "Game/Scenes/GameSceneScreens.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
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

stavo::Ref<Shell::ITextElement> NewLabel(stavo::SceneObject& object) {
  object.AddComponent<stavo::RectTransform>();
  object.AddComponent<stavo::TextLabel>();
  return object.AddComponent<Shell::TextLabelAdapter>();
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
  const stavo::Ref<Shell::MenuSystem::MenuManager>& manager = screens.manager;
  model->ActivateEvent.push_back([manager] {
    if (manager) manager->PresentMenu(MenuType::StarterPack);
  });
  screens.starterPackOffer = offer.AddComponent<Shell::StarterPackControllerInGame>();
  screens.starterPackOffer->packModel = model;
}

}  // namespace

GameSceneScreens BuildGameSceneScreens(stavo::Engine& engine, const stavo::Ref<Game::InputSystem::InputManager>& input,
                                       const stavo::Ref<Game::TrashCan>& trashCan) {
  engine.CreateObject("EventSystem")->AddComponent<stavo::EventSystem>();
  const ScreenBuilder builder(engine, input);
  GameSceneScreens screens;

  screens.hud = builder.NewChild("InGame", builder.root()).AddComponent<Shell::MenuSystem::InGameMenu>(MenuType::InGame);
  screens.hud->trashCan = trashCan;
  screens.pause = builder.NewPopup<Shell::MenuSystem::PauseMenu>("Pause", MenuType::Pause, true);
  screens.gameOver = builder.NewScreen("GameOver").AddComponent<Shell::MenuSystem::GameOverMenu>(MenuType::GameOver);
  screens.coinsEarned = builder.NewPopup<Shell::RewardedVideoMenu>("RewardedVideo", MenuType::RewardedVideo);
  screens.reward = builder.NewPopup<Shell::MenuSystem::RewardMenu>("Reward", MenuType::Reward, true);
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

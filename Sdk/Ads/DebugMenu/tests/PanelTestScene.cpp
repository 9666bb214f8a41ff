#include "Sdk/Ads/DebugMenu/tests/PanelTestScene.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/UIDialogManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Engine/UserContext.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE::DebugMenu {

using stavo::Ref;
using stavo::SceneObject;

PanelTestScene::PanelTestScene() {
  NativeInterface::Reset();
  SceneObject& events = NewObject("EventSystem");
  events.AddComponent<stavo::EventSystem>();
  events.AddComponent<stavo::PointerClicks>();
  SceneObject& canvas = NewObject("Canvas");
  canvas.AddComponent<stavo::Canvas>();

  SceneObject& toastObject = Child(canvas, "Toasts", {0, 0}, {1080, 100});
  SceneObject& toastPanel = Child(toastObject, "Panel", {0, 0}, {1080, 100});
  toastObject.AddComponent<UIToastManager>(Ref<SceneObject>(toastPanel), NewLabel(toastPanel, "Message", {0, 0}));

  SceneObject& dialogObject = Child(canvas, "Dialogs", {0, 1500}, {1080, 300});
  SceneObject& dialogPanel = Child(dialogObject, "Panel", {0, 0}, {1080, 300});
  dialogObject.AddComponent<UIDialogManager>(Ref<SceneObject>(dialogPanel), NewLabel(dialogPanel, "Message", {0, 100}),
                                             NewButton(dialogPanel, "Ok", {440, 0}));
  facade_ = QADEManager::Create();
}

PanelTestScene::~PanelTestScene() {
  Commons::ShowAutomationDialog = true;
  Commons::UseSafeAreaForBanners = true;
  Commons::QadeSDKEnabled = true;
  Commons::DestroyOnExitEnabled = true;
  Commons::LimitedLoginEnabled = true;
  AdsRunnerBase::DefaultMediatorType = {};
  AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
  AdsRunnerBase::CmpParameters = {};
  AdsRunnerBase::cmpConfigurations.reset();
  AdsRunner::AuthenticationTokenFetchComplete = nullptr;
  ClientParameters::Instance() = {};
  ConsentManager::ResetForNewRun();
  NativeInterface::Reset();
}

void PanelTestScene::StartFacade() {
  facade_->InitializeSDKWithQadeContext(
      3, "app-1", std::make_shared<QadeContext>(std::make_shared<UserContext>(), "2.15.4", /*cmpPassiveMode=*/true),
      "1.0");
  ASSERT_TRUE(StepInRealTime([this] { return facade_->IsInitialized(); }));
}

bool PanelTestScene::StepInRealTime(const std::function<bool()>& done) {
  for (int frame = 0; frame < 400 && !done(); ++frame) {
    Host().AdvanceRealTime(0.05);
    Host().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

SceneObject& PanelTestScene::Child(SceneObject& parent, const std::string& name, stavo::Vector2 position,
                                   stavo::Vector2 size) {
  SceneObject& object = NewObject(name);
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = object.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

Ref<stavo::Button> PanelTestScene::NewButton(SceneObject& parent, const std::string& name, stavo::Vector2 position) {
  SceneObject& object = Child(parent, name, position);
  object.AddComponent<stavo::Image>();
  return object.AddComponent<stavo::Button>();
}

Ref<stavo::TextLabel> PanelTestScene::NewLabel(SceneObject& parent, const std::string& name, stavo::Vector2 position) {
  return Child(parent, name, position).AddComponent<stavo::TextLabel>();
}

Ref<stavo::Toggle> PanelTestScene::NewToggle(SceneObject& parent, const std::string& name, stavo::Vector2 position) {
  SceneObject& object = Child(parent, name, position);
  object.AddComponent<stavo::Image>();
  return object.AddComponent<stavo::Toggle>();
}

Ref<stavo::Dropdown> PanelTestScene::NewDropdown(SceneObject& parent, const std::string& name,
                                                 stavo::Vector2 position) {
  SceneObject& object = Child(parent, name, position);
  object.AddComponent<stavo::Image>();
  auto list = object.AddComponent<stavo::Dropdown>();
  list->SetCaptionText(NewLabel(object, "Caption", {0, 0}));
  return list;
}

Ref<stavo::Image> PanelTestScene::NewImage(SceneObject& parent, const std::string& name, stavo::Vector2 position) {
  return Child(parent, name, position).AddComponent<stavo::Image>();
}

PanelTestScene::SingleSlotScene PanelTestScene::MakeSingleSlotScene(const std::string& name) {
  SceneObject& root = Child(Canvas(), name, {0, 300}, {1080, 1000});
  root.SetActive(false);
  SingleSlotPanelControls controls{NewLabel(root, "Slot", {0, 900}),      NewButton(root, "Create", {0, 800}),
                                   NewButton(root, "Precache", {0, 700}), NewButton(root, "Show", {0, 600}),
                                   NewButton(root, "Dispose", {0, 500}),  NewButton(root, "Impression", {0, 400})};
  BrandedHudControls hud{NewButton(root, "DismissHud", {400, 800}), NewImage(root, "Hud", {400, 400}),
                         NewLabel(root, "HudTitle", {400, 300}), NewLabel(root, "HudSubtext", {400, 200})};
  return {&root, controls, hud};
}

void PanelTestScene::BindActions(const SingleSlotPanelControls& controls, SingleSlotAdPanel& panel) {
  SingleSlotAdPanel* p = &panel;
  controls.createButton->AddClickListener([p] { p->Create(); });
  controls.precacheButton->AddClickListener([p] { p->Precache(); });
  controls.showButton->AddClickListener([p] { p->Show(); });
  controls.disposeButton->AddClickListener([p] { p->Dispose(); });
}

std::vector<std::string> PanelTestScene::Pressable(const std::string& panel) const {
  std::vector<std::string> on;
  for (const char* button : {"Create", "Precache", "Show", "Dispose"}) {
    if (probe.Get(panel + "/" + button).GetComponent<stavo::Button>()->interactable()) on.emplace_back(button);
  }
  return on;
}

std::vector<std::string> PanelTestScene::Toasts() const {
  std::vector<std::string> texts;
  auto toasts = UIToastManager::Instance();
  if (!toasts) return texts;
  if (probe.Exists("Toasts/Panel")) texts.push_back(probe.TextOf("Toasts/Panel/Message"));
  for (const auto& queued : toasts->Queued()) texts.push_back(queued.message);
  return texts;
}

std::string PanelTestScene::Dialog() const {
  return probe.Exists("Dialogs/Panel") ? probe.TextOf("Dialogs/Panel/Message") : std::string("-");
}

std::string PanelTestScene::ToastStartingWith(const std::string& prefix) const {
  for (const auto& toast : Toasts()) {
    if (toast.starts_with(prefix)) return toast;
  }
  return {};
}

bool PanelTestScene::Toasted(const std::string& message) {
  return StepInRealTime([this, message] {
    const auto shown = Toasts();
    return std::find(shown.begin(), shown.end(), message) != shown.end();
  });
}

void PanelTestScene::ClearMessages() {
  while (!Toasts().empty()) Host().Step(3.25);
  if (auto dialogs = UIDialogManager::Instance()) dialogs->DismissDialog();
}

}  // namespace Qalvi::QADE::DebugMenu

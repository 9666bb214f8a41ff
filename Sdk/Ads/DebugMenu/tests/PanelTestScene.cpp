/*
 * Builds the controls that the ad panel tests press and read, and answers what a tester would see
 * of them. The element helpers all go through Child, which fixes how positions are measured, and
 * MakeSingleSlotScene combines them into an inactive panel object. A test then adds its panel
 * component to that object, binds the buttons with BindActions and activates it. The toast queries
 * read the list the base fixture supplies, and Toasted steps the engine until its message turns
 * up.
 */
#include "Sdk/Ads/DebugMenu/tests/PanelTestScene.h"

#include <algorithm>

#include "Engine/UI/RectTransform.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"

namespace Qalvi::QADE::DebugMenu {

using stavo::Ref;
using stavo::SceneObject;

// These are static values, so what one test sets would carry over into the next test of the same
// process. Resetting them here also covers a test that an ASSERT ended early.
PanelTestScene::~PanelTestScene() {
  Commons::ShowAutomationDialog = true;
  Commons::UseSafeAreaForBanners = true;
  Commons::QadeSDKEnabled = true;
  Commons::DestroyOnExitEnabled = true;
  Commons::LimitedLoginEnabled = true;
  AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::helium;
}

SceneObject& PanelTestScene::Child(SceneObject& parent, const std::string& name, stavo::Vector2 position,
                                   stavo::Vector2 size) {
  SceneObject& object = NewObject(name);
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = object.AddComponent<stavo::RectTransform>();
  // With anchors and pivot at zero, the position is the offset between the two lower-left corners.
  // An element at {400, 800} of the default 300 by 60 covers x 400 to 700 and y 800 to 860.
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
  // The caption is a child of its own, so tests read it as "<button>/Caption" after a panel has
  // changed its text.
  NewLabel(object, "Caption", {0, 0})->SetText(name);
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
  // Done before any panel component is added, so the panel is first enabled when the test
  // activates the object, with its controls in place.
  root.SetActive(false);
  // The rows are 100 apart and 60 high, and the HUD controls start at x 400, right of the first
  // column's edge at 300, so no two controls overlap and a click reaches the intended one.
  SingleSlotPanelControls controls{NewLabel(root, "Slot", {0, 900}),      NewButton(root, "Create", {0, 800}),
                                   NewButton(root, "Precache", {0, 700}), NewButton(root, "Show", {0, 600}),
                                   NewButton(root, "Dispose", {0, 500}),  NewButton(root, "Impression", {0, 400})};
  BrandedHudControls hud{NewButton(root, "DismissHud", {400, 800}), NewImage(root, "Hud", {400, 400}),
                         NewLabel(root, "HudTitle", {400, 300}), NewLabel(root, "HudSubtext", {400, 200})};
  return {&root, controls, hud};
}

void PanelTestScene::BindActions(const SingleSlotPanelControls& controls, SingleSlotAdPanel& panel) {
  // The listeners keep a plain pointer, so the panel has to be alive whenever one of these buttons
  // is clicked.
  SingleSlotAdPanel* p = &panel;
  controls.createButton->AddClickListener([p] { p->Create(); });
  controls.precacheButton->AddClickListener([p] { p->Precache(); });
  controls.showButton->AddClickListener([p] { p->Show(); });
  controls.disposeButton->AddClickListener([p] { p->Dispose(); });
}

std::vector<std::string> PanelTestScene::Pressable(const std::string& panel) const {
  std::vector<std::string> on;
  // The fixed order lets tests compare the result with a literal list.
  for (const char* button : {"Create", "Precache", "Show", "Dispose"}) {
    if (probe.Get(panel + "/" + button).GetComponent<stavo::Button>()->interactable()) on.emplace_back(button);
  }
  return on;
}

std::string PanelTestScene::ToastStartingWith(const std::string& prefix) const {
  for (const auto& toast : Toasts()) {
    if (toast.starts_with(prefix)) return toast;
  }
  return {};
}

bool PanelTestScene::Toasted(const std::string& message) {
  return StepUntil([this, message] {
    // Held in a local so that begin and end come from the same list; it is fetched again on each
    // check.
    const auto shown = Toasts();
    return std::find(shown.begin(), shown.end(), message) != shown.end();
  });
}

}  // namespace Qalvi::QADE::DebugMenu

#include "Sdk/Ads/DebugMenu/tests/AdPanelTestSupport.h"

#include <utility>

#include "Engine/Testing/StepUntil.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerClicks.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

constexpr double kFrameSeconds = 0.05;

SceneObject& Stretched(SceneObject& object) {
  auto rect = object.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return object;
}

}  // namespace

bool Logged(const stavo::ConsoleCapture& console, std::string_view part) {
  for (const auto& text : console.Texts()) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

AdPanelTest::AdPanelTest() {
  Host().SetFrameDelta(kFrameSeconds);
  SceneObject& events = NewObject("EventSystem");
  events.AddComponent<stavo::EventSystem>();
  events.AddComponent<stavo::PointerClicks>();
  canvas_ = &NewObject("Canvas");
  canvas_->AddComponent<stavo::Canvas>();

  SceneObject& toastObject = NewObject("Toasts");
  toastObject.GetTransform().SetParent(&canvas_->GetTransform(), false);
  Stretched(toastObject);
  SceneObject& toastPanel = NewObject("Panel");
  toastPanel.GetTransform().SetParent(&toastObject.GetTransform(), false);
  Stretched(toastPanel);
  toasts_ = toastObject.AddComponent<UIToastManager>(Ref<SceneObject>(toastPanel), Label(toastPanel, "Message"));

  SceneObject& dialogObject = NewObject("Dialogs");
  dialogObject.GetTransform().SetParent(&canvas_->GetTransform(), false);
  Stretched(dialogObject);
  SceneObject& dialogPanel = NewObject("Panel");
  dialogPanel.GetTransform().SetParent(&dialogObject.GetTransform(), false);
  Stretched(dialogPanel);
  dialogs_ = dialogObject.AddComponent<UIDialogManager>(Ref<SceneObject>(dialogPanel), Label(dialogPanel, "Message"),
                                                        Button(dialogPanel, "Ok"));

  // The panels' event lines are info lines, which the start's session level would drop.
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Info);
}

AdPanelTest::~AdPanelTest() {
  // The scene goes first, as a scene load takes it: the panels close and let go of what they hold
  // while the facade and the stand-in still run.
  for (const auto& object : GetEngine().GetWorld().RootObjects()) {
    if (object && object.Get() != &facade_->GetSceneObject()) GetEngine().DestroyImmediate(*object);
  }
  // The ads the test left are destroyed as a game would; the tables outlive the facade.
  while (!QADEManager::BannerAds().empty()) facade_->DestroyBannerAd(QADEManager::BannerAds().begin()->first);
  while (QADEManager::DAPs() && !QADEManager::DAPs()->empty()) facade_->DestroyDAP(QADEManager::DAPs()->begin()->first);
  while (QADEManager::CustomContentLoaders() && !QADEManager::CustomContentLoaders()->empty()) {
    facade_->DestroyCustomContentLoader(QADEManager::CustomContentLoaders()->begin()->first);
  }
  while (QADEManager::InterstitialAds() && !QADEManager::InterstitialAds()->empty()) {
    facade_->DestroyInterstitialAd(QADEManager::InterstitialAds()->begin()->first);
  }
  while (QADEManager::PrestitialAds() && !QADEManager::PrestitialAds()->empty()) {
    facade_->DestroyPrestitialAd(QADEManager::PrestitialAds()->begin()->first);
  }
  while (QADEManager::RewardedAds() && !QADEManager::RewardedAds()->empty()) {
    facade_->DestroyRewardedAd(QADEManager::RewardedAds()->begin()->first);
  }
}

bool AdPanelTest::StepUntil(const std::function<bool()>& done) {
  return stavo::testing::StepInRealTime(Host(), done, {.frameSeconds = kFrameSeconds});
}

void AdPanelTest::StepSeconds(double seconds) {
  for (double stepped = 0; stepped < seconds - 1e-9; stepped += kFrameSeconds) {
    Host().AdvanceRealTime(kFrameSeconds);
    Host().Step();
  }
}

SceneObject& AdPanelTest::Row(SceneObject& parent, const std::string& name, float height) {
  SceneObject& object = NewObject(name);
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = object.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetAnchoredPosition({0, nextRowY_ - height / 2});
  rect->SetSizeDelta({1000, height});
  nextRowY_ -= height + 10;
  return object;
}

Ref<stavo::TextLabel> AdPanelTest::Label(SceneObject& parent, const std::string& name) {
  return Row(parent, name).AddComponent<stavo::TextLabel>();
}

Ref<stavo::Button> AdPanelTest::Button(SceneObject& parent, const std::string& name) {
  SceneObject& object = Row(parent, name);
  object.AddComponent<stavo::Image>();
  SceneObject& caption = NewObject("Caption");
  caption.GetTransform().SetParent(&object.GetTransform(), false);
  Stretched(caption).AddComponent<stavo::TextLabel>()->SetText(name);
  return object.AddComponent<stavo::Button>();
}

Ref<stavo::InputField> AdPanelTest::Field(SceneObject& parent, const std::string& name) {
  SceneObject& object = Row(parent, name);
  object.AddComponent<stavo::Image>();
  SceneObject& text = NewObject("Text");
  text.GetTransform().SetParent(&object.GetTransform(), false);
  auto label = Stretched(text).AddComponent<stavo::TextLabel>();
  auto field = object.AddComponent<stavo::InputField>();
  field->SetTextComponent(label);
  return field;
}

Ref<stavo::Toggle> AdPanelTest::Toggle(SceneObject& parent, const std::string& name) {
  SceneObject& object = Row(parent, name);
  object.AddComponent<stavo::Image>();
  return object.AddComponent<stavo::Toggle>();
}

std::vector<std::string> AdPanelTest::Toasts() const {
  std::vector<std::string> shown;
  if (probe.Exists("Toasts/Panel")) shown.push_back(probe.TextOf("Toasts/Panel/Message"));
  for (const auto& queued : toasts_->Queued()) shown.push_back(queued.message);
  return shown;
}

std::vector<std::string> AdPanelTest::TakeDialogs() {
  std::vector<std::string> shown;
  for (int pressed = 0; pressed < 50 && probe.Exists("Dialogs/Panel"); ++pressed) {
    shown.push_back(probe.TextOf("Dialogs/Panel/Message"));
    dialogs_->OkButtonClicked();
  }
  return shown;
}

void AdPanelTest::ClearMessages() {
  while (!Toasts().empty()) StepSeconds(3.05);
  dialogs_->DismissDialog();
}

void AdPanelTest::Rotate() {
  auto screen = GetEngine().GetScreen();
  std::swap(screen.width, screen.height);
  GetEngine().SetScreen(screen);
}

}  // namespace Qalvi::QADE::DebugMenu

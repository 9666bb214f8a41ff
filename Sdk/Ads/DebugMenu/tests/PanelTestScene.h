#pragma once
// A headless scene for the debug menu's pages and panels as a tester meets them: a canvas with the
// event system, the toast ("Toasts/Panel/Message") and the dialog ("Dialogs/Panel/Message", "…/Ok"),
// the registered facade (started on the native ad SDK stand-in when a test asks), and makers for the
// controls a scene gives a panel. The menu's process-wide flags and the facade's shared state are
// put back after each test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Sdk/Ads/DebugMenu/BrandedHud.h"
#include "Sdk/Ads/DebugMenu/SingleSlotAdPanel.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Testing/FakeEngineServer.h"

namespace Qalvi::QADE::DebugMenu {

class PanelTestScene : public stavo::testing::EngineTest {
 protected:
  PanelTestScene();
  ~PanelTestScene() override;

  // Starts the facade on the stand-in and waits for its start result.
  void StartFacade();
  // Frames of 50 ms of real time until `done` holds (at most 20 s); answers `done()`.
  bool StepInRealTime(const std::function<bool()>& done);

  stavo::SceneObject& Canvas() { return probe.Get("Canvas", true); }
  // A UI element under `parent` with its lower-left corner at `position`.
  stavo::SceneObject& Child(stavo::SceneObject& parent, const std::string& name, stavo::Vector2 position = {},
                            stavo::Vector2 size = {300, 60});
  stavo::Ref<stavo::Button> NewButton(stavo::SceneObject& parent, const std::string& name, stavo::Vector2 position);
  stavo::Ref<stavo::TextLabel> NewLabel(stavo::SceneObject& parent, const std::string& name, stavo::Vector2 position);
  stavo::Ref<stavo::Toggle> NewToggle(stavo::SceneObject& parent, const std::string& name, stavo::Vector2 position);
  // With its caption label, child "Caption".
  stavo::Ref<stavo::Dropdown> NewDropdown(stavo::SceneObject& parent, const std::string& name, stavo::Vector2 position);
  stavo::Ref<stavo::Image> NewImage(stavo::SceneObject& parent, const std::string& name, stavo::Vector2 position);

  // A single-slot panel's object "<name>" (inactive) with its controls: "Slot", "Create", "Precache",
  // "Show", "Dispose", "Impression" and the HUD's "DismissHud", "Hud", "HudTitle", "HudSubtext".
  struct SingleSlotScene {
    stavo::SceneObject* root;
    SingleSlotPanelControls controls;
    BrandedHudControls hud;
  };
  SingleSlotScene MakeSingleSlotScene(const std::string& name);
  // The four action buttons bound to the panel's handlers, as the menu's scene does.
  static void BindActions(const SingleSlotPanelControls& controls, SingleSlotAdPanel& panel);
  // The buttons a tester can press there, of "Create", "Precache", "Show", "Dispose".
  std::vector<std::string> Pressable(const std::string& panel) const;

  // The toast showing now followed by those queued behind it.
  std::vector<std::string> Toasts() const;
  // The dialog's text, or "-" while it is hidden.
  std::string Dialog() const;
  // The first toast shown or queued that starts so; empty when there is none.
  std::string ToastStartingWith(const std::string& prefix) const;
  // Waits in real time until the message is among the toasts.
  bool Toasted(const std::string& message);
  // Lets the toasts shown now run out and drops the dialog.
  void ClearMessages();

  QADE::testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::Ref<QADEManager> facade_;
  stavo::testing::UiProbe probe{Host()};
};

}  // namespace Qalvi::QADE::DebugMenu

#pragma once
// The ad panels' test scene (a started facade over the native ad SDK stand-in, the canvas with the
// toast and the dialog) with what the full-screen panels and the settings page add: controls placed
// at given points of a panel nested in the canvas, lists and pictures among them, a single-slot
// panel's controls, which of its buttons a tester can press, and waiting for a toast.

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Sdk/Ads/DebugMenu/BrandedHud.h"
#include "Sdk/Ads/DebugMenu/SingleSlotAdPanel.h"
#include "Sdk/Ads/DebugMenu/tests/AdPanelTestSupport.h"

namespace Qalvi::QADE::DebugMenu {

class PanelTestScene : public AdPanelTest {
 protected:
  // The menu's process-wide flags and the default mediator go back to their initial values.
  ~PanelTestScene() override;

  // A UI element under `parent` with its lower-left corner at `position` of the parent's lower left.
  stavo::SceneObject& Child(stavo::SceneObject& parent, const std::string& name, stavo::Vector2 position = {},
                            stavo::Vector2 size = {300, 60});
  // With a "Caption" label showing the name.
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

  // The first toast shown or queued that starts so; empty when there is none.
  std::string ToastStartingWith(const std::string& prefix) const;
  // Waits in real time until the message is among the toasts.
  bool Toasted(const std::string& message);
};

}  // namespace Qalvi::QADE::DebugMenu

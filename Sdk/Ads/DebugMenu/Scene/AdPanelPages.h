#pragma once
// The controls of the banner, DAP and custom-content panels as the debug scene lays them out on a
// page it made (a hidden rectangle with its title along the top), with each panel's component on the
// page and its buttons, switch and rows wired to the panel's handlers. The impression-data button of
// the banner and DAP pages is handed back for the scene to wire to the menu, which is made after the
// pages. The scene owns everything made here. Main thread, while building the scene.

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Sdk/Ads/DebugMenu/QADEUIBannerManager.h"
#include "Sdk/Ads/DebugMenu/QADEUICustomContentManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIDAPManager.h"

namespace Qalvi::QADE::DebugMenu::AdPanelPages {

template <class Panel>
struct Placed {
  stavo::Ref<Panel> panel;
  stavo::Ref<stavo::Button> impressionDataButton;
};

Placed<QADEUIBannerManager> Banner(stavo::SceneObject& page);
// Compact enough for the shared layout's quarter of the body; `shared` wires the shared actions.
Placed<QADEUIDAPManager> DynamicAdPlacement(stavo::SceneObject& page, bool shared);
stavo::Ref<QADEUICustomContentManager> CustomContent(stavo::SceneObject& page);

}  // namespace Qalvi::QADE::DebugMenu::AdPanelPages

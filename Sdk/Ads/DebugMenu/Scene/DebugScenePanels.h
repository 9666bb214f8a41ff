#pragma once
// The debug scene's full-screen ad panels and settings page: each fills its page (built by the
// scene, hidden) with the panel's controls and the panel component, its buttons, switches and lists
// bound to the panel's handlers, and its impression-data button to the menu's. Main thread, while
// building the scene.

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"

namespace Qalvi::QADE::DebugMenu::DebugScenePanels {

void Rewarded(stavo::SceneObject& page, const stavo::Ref<QADEUIManager>& menu, bool isShared);
void Interstitial(stavo::SceneObject& page, const stavo::Ref<QADEUIManager>& menu, bool isShared);
void Prestitial(stavo::SceneObject& page, const stavo::Ref<QADEUIManager>& menu);
// Three rows, for up to three comma-separated slot names.
void RewardedMultiple(stavo::SceneObject& page);
void Settings(stavo::SceneObject& page);

}  // namespace Qalvi::QADE::DebugMenu::DebugScenePanels

#pragma once
// The ad engine's debug menu as debug builds place it: one canvas, under the ad SDK stand-in's ads so
// a tester watches them over the menu, holding the menu shell with its toolbar, cell list and version
// strip, every page and ad panel with its controls wired to its handlers, and the menu's toast and
// dialog. The scene owns all of it; the menu starts closed, drawing nothing and taking no touch.
// Its components read the facade from their creation on: build it once the game has made the facade
// (without one, the pages show nothing and the ad panels act on nothing). Main thread.

#include <string_view>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneRegistry.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"

namespace Qalvi::QADE::DebugMenu::QADEDebugScene {

inline constexpr std::string_view SceneName = "QADEDebugMenu";
// The slot tree's asset.
inline constexpr std::string_view SlotTreeAsset = "DebugMenu/QADESlotTree";

// The menu, closed, on a new top-level object "QADEDebugMenu" of the running scene.
stavo::Ref<QADEUIManager> Build(stavo::Engine& engine);
// The scene of that name: the menu, opened.
void Register(stavo::SceneRegistry& scenes);

}  // namespace Qalvi::QADE::DebugMenu::QADEDebugScene

#include "Game/Scenes/DebugConsole/AdDebugMenuEntry.h"

#include "Engine/Host/Engine.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Plovix::Scenes {
namespace {

using Qalvi::QADE::DebugMenu::QADEUIManager;

stavo::Ref<QADEUIManager> FindOrBuildMenu() {
  stavo::Engine& engine = stavo::Engine::Current();
  if (auto menu = engine.FindObjectOfType<QADEUIManager>()) return menu;
  const auto menu = Qalvi::QADE::DebugMenu::QADEDebugScene::Build(engine);
  engine.DontDestroyOnLoad(menu->GetSceneObject().GetTransform().Root().GetSceneObject());
  return menu;
}

// Builds the menu in the first update that finds the facade, then goes.
class AdDebugMenuPlacer final : public stavo::Component {
 protected:
  void Update() override {
    if (!Qalvi::QADE::QADEManager::Instance()) return;
    FindOrBuildMenu();
    stavo::Engine::Current().Destroy(*this);
  }
};

}  // namespace

void AddAdDebugMenu(DebugConsole& console) {
  console.GetSceneObject().AddComponent<AdDebugMenuPlacer>();
  const stavo::Ref<DebugConsole> self(console);
  console.AddAction("Ads", "Ad engine debug menu", [self] {
    const auto menu = FindOrBuildMenu();
    if (DebugConsole* shown = self.Get()) shown->Hide();
    // An open menu stays where the tester left it; opening it again would add a second list.
    if (menu->Depth().empty()) menu->ShowMenu();
  });
}

}  // namespace Plovix::Scenes

#include "Game/Scenes/DebugConsole/AdDebugMenuEntry.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Plovix::Scenes {
namespace {

using Qalvi::QADE::DebugMenu::QADEUIManager;
using Qalvi::QADE::QADEManager;

// The phone client, as the game's own start announces itself.
constexpr int kTestersClientId = 3;

// In the sunset's last phase the game starts no facade (the engine-side road of a developer build may
// have made one for it, unstarted); the tester's menu then starts one of its own over the ad SDK, so
// that its panels still have an engine to drive. A facade the game has asked to start keeps its app id.
void StartTestersFacade(const std::string& appId) {
  auto facade = QADEManager::Instance();
  if (facade && facade->GetAppId()) return;
  if (!facade) facade = QADEManager::Create();
  facade->InitializeSDKWithQadeContext(
      kTestersClientId, appId,
      std::make_shared<Qalvi::QADE::QadeContext>(std::make_shared<Qalvi::QADE::UserContext>(), "", /*cmpPassiveMode=*/true),
      stavo::Application::version());
}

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

void AddAdDebugMenu(DebugConsole& console, std::string appId) {
  console.GetSceneObject().AddComponent<AdDebugMenuPlacer>();
  const stavo::Ref<DebugConsole> self(console);
  console.AddAction("Ads", "Ad engine debug menu", [self, appId = std::move(appId)] {
    StartTestersFacade(appId);
    const auto menu = FindOrBuildMenu();
    if (DebugConsole* shown = self.Get()) shown->Hide();
    // An open menu stays where the tester left it; opening it again would add a second list.
    if (menu->Depth().empty()) menu->ShowMenu();
  });
}

}  // namespace Plovix::Scenes

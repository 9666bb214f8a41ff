#include "App/StartupScene.h"

#include "Engine/Host/Engine.h"

namespace App {

void RegisterScenes(stavo::SceneRegistry& scenes) {
  // The game shell's start-up objects join this scene once they exist.
  scenes.Register(kStartupSceneName, [](stavo::Engine& engine) { engine.CreateObject("Initial"); });
}

}  // namespace App

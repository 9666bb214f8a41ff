/*
 * Walks the listed canvases once in Awake and adds a default ButtonAudio to the buttons without
 * one. A ButtonAudio already there keeps its effect, so its button does not sound twice.
 */
#include "Game/Shell/Widgets/AudioManager.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Widgets/ButtonAudio.h"

namespace Plovix::Shell {

void AudioManager::Awake() {
  for (const stavo::Ref<stavo::Canvas>& canvas : canvases) {
    if (!canvas) continue;
    for (const stavo::Ref<stavo::Button>& button : canvas->GetSceneObject().GetComponentsInChildren<stavo::Button>(true)) {
      stavo::SceneObject& object = button->GetSceneObject();
      if (!object.GetComponent<ButtonAudio>()) object.AddComponent<ButtonAudio>();
    }
  }
}

}  // namespace Plovix::Shell

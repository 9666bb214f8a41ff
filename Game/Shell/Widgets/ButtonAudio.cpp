/*
 * Hooks the click of the button on the same object and plays the configured effect through the
 * audio service; without a button the component stays idle.
 */
#include "Game/Shell/Widgets/ButtonAudio.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell {

void ButtonAudio::Awake() {
  const auto button = GetSceneObject().GetComponent<stavo::Button>();
  if (!button) return;
  // The listener holds a Ref, so a click after this component is gone plays nothing.
  const stavo::Ref<ButtonAudio> self(*this);
  button->AddClickListener([self] {
    if (const ButtonAudio* audio = self.Get()) audio->OnClick();
  });
}

void ButtonAudio::OnClick() const {
  if (effect == Silent) return;
  ServiceProvider::GetAudio()->PlayEffect(effect == Default ? DefaultEffect : effect, 1, 1, false);
}

}  // namespace Plovix::Shell

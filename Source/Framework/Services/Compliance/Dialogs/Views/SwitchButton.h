#pragma once
// The on/off switch the consent screen draws itself: a button whose handle slides between two
// backgrounds. Each click flips it.

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace TovelGames::Framework::Services::Compliance {

class SwitchButton final : public stavo::Component {
 public:
  static constexpr float HandleOnX = 46;
  static constexpr float HandleOffX = -2;

  // Raised with the new state every time it is applied.
  sys::Event<bool>& OnToggle() { return _onToggle; }
  bool IsChecked() const { return _checked; }
  // A different value is applied as a click would apply it.
  void SetIsChecked(bool value);

  stavo::Ref<stavo::SceneObject> backgroundOff;
  stavo::Ref<stavo::SceneObject> backgroundOn;
  stavo::Ref<stavo::RectTransform> handle;
  // Switches itself on when it becomes active.
  bool InitiallyChecked = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();

  bool _checked = false;
  sys::Event<bool> _onToggle;
};

}  // namespace TovelGames::Framework::Services::Compliance

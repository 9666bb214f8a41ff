#pragma once
// What delivers the player's pointer input to the UI. The event system enabled last is the current one;
// switching it off (SetEnabled(false)) stops all UI input until it is switched on again.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace stavo {

class EventSystem final : public Component {
 public:
  // None when no event system was enabled or the current one was destroyed.
  static Ref<EventSystem> current();
  // The current event system exists and is active and enabled: UI elements receive input.
  static bool IsHandlingInput();

 protected:
  void OnEnable() override;
};

}  // namespace stavo

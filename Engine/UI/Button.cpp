/*
 * Delivers clicks to a button's listeners, or refuses them.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/EventSystem.h"

namespace stavo {

void Button::AddClickListener(ClickListener listener) {
  // Calling an empty function would throw, so none is stored.
  if (listener) listeners_.push_back(std::move(listener));
}

bool Button::Click() {
  if (!IsActiveAndEnabled() || !interactable_ || !EventSystem::IsHandlingInput()) return false;
  // A listener may change listeners_, which would invalidate a loop over it.
  const std::vector<ClickListener> snapshot = listeners_;
  for (const ClickListener& listener : snapshot) listener();
  return true;
}

}  // namespace stavo

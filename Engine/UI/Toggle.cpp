/*
 * Both setters end in ShowGraphic, so the graphic's enabled state follows isOn_, and a tap takes
 * the SetIsOn route that notifies.
 */
#include "Engine/UI/Toggle.h"

namespace stavo {

void Toggle::SetIsOn(bool isOn) {
  if (isOn == isOn_) return;
  SetIsOnWithoutNotify(isOn);
  // A listener may add listeners; they hear the next change.
  const std::vector<ValueListener> listeners = listeners_;
  // Reads isOn_ afresh: when a listener flips the toggle again, the later ones get the newer
  // state.
  for (const ValueListener& listener : listeners) listener(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
  isOn_ = isOn;
  ShowGraphic();
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
  graphic_ = std::move(graphic);
  ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (interactable_) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() const {
  if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace stavo

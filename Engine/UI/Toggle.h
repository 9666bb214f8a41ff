#pragma once
// An on/off switch of the UI: a tap flips it when it is interactable (PointerClicks delivers the tap;
// it needs a RectTransform), and its graphic (a check mark) is drawn only while it is on. Listeners of
// onValueChanged hear every change of the state, from a tap or from SetIsOn, in the order they were
// added; SetIsOnWithoutNotify changes the state silently, to show a stored setting.

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/IPointerClickHandler.h"

namespace stavo {

class Toggle final : public Component, public IPointerClickHandler {
 public:
  using ValueListener = std::function<void(bool isOn)>;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  const Ref<Graphic>& graphic() const { return graphic_; }
  void SetGraphic(Ref<Graphic> graphic);

  void AddValueChangedListener(ValueListener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllValueChangedListeners() { listeners_.clear(); }

  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  void ShowGraphic() const;

  bool isOn_ = false;
  bool interactable_ = true;
  Ref<Graphic> graphic_;
  std::vector<ValueListener> listeners_;
};

}  // namespace stavo

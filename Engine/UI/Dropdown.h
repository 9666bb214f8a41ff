#pragma once
// A drop-down list of the UI: shows the chosen option's text in its caption label; a tap (PointerClicks
// delivers it; it needs a RectTransform) opens the list below it, one button per option, above every
// other canvas together with a full-screen blocker behind it. Tapping an option chooses it and closes
// the list; tapping the blocker closes it. Listeners of onValueChanged hear every change of the chosen
// position, from a tap or from SetValue, in the order they were added. The list's objects belong to the
// dropdown: they are destroyed when it closes or when the dropdown is destroyed.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {

class Dropdown final : public Component, public IPointerClickHandler {
 public:
  using ValueListener = std::function<void(int value)>;

  const std::vector<std::string>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  // The chosen position; 0 while there are no options.
  int value() const { return value_; }
  // Clamped into the options' range.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddValueChangedListener(ValueListener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllValueChangedListeners() { listeners_.clear(); }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  const Ref<TextLabel>& captionText() const { return captionText_; }
  void SetCaptionText(Ref<TextLabel> caption);
  void RefreshShownValue() const;

  bool IsExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();
  // The list's option buttons while it is open, in option order.
  const std::vector<Ref<SceneObject>>& items() const { return items_; }

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }

 private:
  int Clamped(int value) const;
  void Choose(int value);

  std::vector<std::string> options_;
  int value_ = 0;
  bool interactable_ = true;
  Ref<TextLabel> captionText_;
  std::vector<ValueListener> listeners_;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
  std::vector<Ref<SceneObject>> items_;
};

}  // namespace stavo

#pragma once
// A button of the UI: a click from the player reaches its listeners, in the order they were added, when
// the button is active, enabled and interactable and the current event system handles input.

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"

namespace stavo {

class Button final : public Component {
 public:
  using ClickListener = std::function<void()>;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void AddClickListener(ClickListener listener);
  void RemoveAllClickListeners() { listeners_.clear(); }
  std::size_t ClickListenerCount() const { return listeners_.size(); }

  // The player's click; false when the button did not take it. Listeners added or removed by a listener
  // count from the next click.
  bool Click();

 private:
  bool interactable_ = true;
  std::vector<ClickListener> listeners_;
};

}  // namespace stavo

#pragma once
// The busy indicator. Its visibility is process-wide: while it shows, the scenes ignore the back key.
// The component created last is the one shown; it hides its object when it is created.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace Plovix::Shell::MenuSystem {

class LoadingCircle final : public stavo::Component {
 public:
  // The flag follows even without an indicator in the scene, so the back key is still held off.
  static void Show();
  static void Hide();
  static bool isVisible();

 protected:
  void Awake() override;
};

}  // namespace Plovix::Shell::MenuSystem

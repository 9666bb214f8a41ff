#pragma once
// Keeps its own UI rectangle inside the screen's safe area: its anchors follow the safe area, as
// fractions of the screen, when it wakes and in every update whose safe area differs from the last one
// applied (so a rotation or a notch moves them in the frame it appears, and nothing else touches them).
// An object without a RectTransform cannot hold one: the panel logs that and destroys its object.

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Qalvi::QADE::DebugMenu {

class SafeAreaPanel final : public stavo::Component {
 public:
  const stavo::Ref<stavo::RectTransform>& Panel() const { return panel_; }
  stavo::Rect LastSafeArea() const { return lastSafeArea_; }

 protected:
  void Awake() override;
  void Update() override { ApplySafeArea(); }

 private:
  void ApplySafeArea();

  stavo::Ref<stavo::RectTransform> panel_;
  stavo::Rect lastSafeArea_{};
};

}  // namespace Qalvi::QADE::DebugMenu

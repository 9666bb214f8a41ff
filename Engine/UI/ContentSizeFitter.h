#pragma once
// Sizes its own rectangle to the preferred size of the layout elements on its object (a text, a layout
// group), on either axis. The rectangle grows away from its pivot: a body text anchored and pivoted at
// its top grows downwards. Acts in the layout pass (AutoLayoutComponent).

#include "Engine/UI/AutoLayoutComponent.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

class ContentSizeFitter final : public AutoLayoutComponent {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode fit) { horizontalFit_ = fit; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode fit) { verticalFit_ = fit; }

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void Fit(RectAxis axis, FitMode fit);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace stavo

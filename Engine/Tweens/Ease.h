#pragma once
// Easing curves (Penner): map linear progress 0..1 to eased progress; every curve gives 0 at 0 and 1 at 1.

namespace stavo {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
};

float Evaluate(Ease ease, float progress);

}  // namespace stavo

/*
 * Turns linear tween progress into eased progress. Evaluate settles both ends first, so the curve
 * helpers only work on values between 0 and 1.
 */
#include "Engine/Tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace stavo {
namespace {

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// The first half is a scaled power and the second its mirror image, meeting at 0.5: for power 2, 2
// * 0.25 = 0.5 and 1 - 1 / 2 = 0.5.
float InOutPower(float t, int power) {
  if (t < 0.5f) return std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
  return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

float Evaluate(Ease ease, float progress) {
  // Returning the ends directly keeps them exact, free of rounding from pow, sin and cos.
  if (progress <= 0.0f) return 0.0f;
  if (progress >= 1.0f) return 1.0f;
  const float t = progress;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace stavo

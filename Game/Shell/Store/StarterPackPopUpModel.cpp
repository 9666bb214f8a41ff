/*
 * Fills the two price labels and animates the bags. The undiscounted price is derived from the
 * store's own text: ExtractFloat splits it into number and remainder, and UnDiscountedPrice scales
 * the number. The growth tweens are tied to the bag objects, which is how CancelBagAnimations
 * finds them again.
 */
#include "Game/Shell/Store/StarterPackPopUpModel.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "Base/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Shell/Store/StarterPackPopUpController.h"

namespace Plovix::Shell {
namespace {

constexpr float kGrowSeconds = 0.8F;

// Penner's elastic ease-out: overshoots and settles at 1.
float OutElastic(float t) {
  // The ends are returned exactly; at t = 1 the formula below would give about 1.0005 and leave
  // the bag slightly too large.
  if (t <= 0.0F || t >= 1.0F) return t <= 0.0F ? 0.0F : 1.0F;
  constexpr float c4 = 2.0F * std::numbers::pi_v<float> / 3.0F;
  return std::pow(2.0F, -10.0F * t) * std::sin((t * 10.0F - 0.75F) * c4) + 1.0F;
}

stavo::TweenHandle GrowIn(const stavo::Ref<stavo::SceneObject>& bag, float delay) {
  // Set at once, so the bag is invisible during the delay rather than standing at full size until
  // the tween begins.
  bag->GetTransform().SetLocalScale(stavo::Vector3{0, 0, 0});
  auto tween = stavo::Tweens::Value(
      0.0F, 1.0F, kGrowSeconds,
      [bag](float t) {
        // The bag can be destroyed while the tween is still pending.
        if (!bag) return;
        const float scale = OutElastic(t);
        bag->GetTransform().SetLocalScale(stavo::Vector3{scale, scale, scale});
      },
      *bag);
  tween->SetDelay(delay);
  return tween;
}

}  // namespace

std::optional<StarterPackPopUpModel::DividedPirceAndCurrency> StarterPackPopUpModel::ExtractFloat(
    std::string_view priceText) {
  std::string number;
  DividedPirceAndCurrency divided;
  for (const char c : priceText) {
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.' || c == ',') {
      number += '.';
    } else {
      // Works byte by byte, so a multi-byte symbol is kept whole: "3,99 €" gives 3.99 and " €".
      divided.currencyText += c;
    }
  }
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), divided.price);
  // Parsing stops at a second separator, so comparing the end refuses "1.234.56" instead of
  // accepting 1.234.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return divided;
}

std::string StarterPackPopUpModel::UnDiscountedPrice(float discounted) {
  const float product = discounted * convertDiscountToUnDiscount;
  // For 3.99 the product is about 6.9426, which rounds to 694 hundredths and prints "6.94"; 10
  // prints "17.4", without a padding zero. The division stays in double because a float widened
  // afterwards would print its stray digits.
  const double rounded = std::nearbyint(static_cast<double>(product) * 100.0) / 100.0;
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

void StarterPackPopUpModel::PopulateDiscountedPopUp(const StarterLocalizedTexts& texts,
                                                    StarterPackPopUpController& controller) {
  if (ITextElement* label = DisountedText.Get()) label->SetText(texts.Discounted + texts.Currency);
  // A price whose digits are no number shows no crossed-out price rather than a wrong one.
  const auto divided = ExtractFloat(texts.Discounted);
  if (ITextElement* label = UnDiscountedText.Get()) {
    label->SetText(divided ? UnDiscountedPrice(divided->price) + divided->currencyText + texts.Currency : std::string());
  }
  if (BagRectCoins) GrowIn(BagRectCoins, 0.3F);
  if (BagRectDouble) {
    const stavo::Ref<StarterPackPopUpController> popup(controller);
    // The pause hangs on the later bag: coins end at 0.3 + 0.8 = 1.1 s and the doubler at 1.3 s,
    // so both have finished growing when time stops.
    GrowIn(BagRectDouble, 0.5F)->OnComplete([popup] {
      if (popup && popup->IsActiveMenu()) stavo::Time::SetTimeScale(0.0F);
    });
  }
}

void StarterPackPopUpModel::CancelBagAnimations() {
  if (BagRectCoins) stavo::Tweens::Cancel(*BagRectCoins);
  if (BagRectDouble) stavo::Tweens::Cancel(*BagRectDouble);
}

}  // namespace Plovix::Shell

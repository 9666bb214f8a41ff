#pragma once
// The starter-pack offer popup's labels and bags: the store's price, a crossed-out undiscounted price
// 1.74 times as high, and the two bags that grow in.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell {

class StarterPackPopUpController;

// The store's texts of the starter pack.
struct StarterLocalizedTexts {
  std::string Discounted;  // the price text
  std::string Currency;
};

class StarterPackPopUpModel final : public stavo::Component {
 public:
  static constexpr float convertDiscountToUnDiscount = 1.74F;

  struct DividedPirceAndCurrency {
    float price = 0;
    std::string currencyText;
  };

  // Scene data; only the two price labels and the bags are written by code.
  stavo::Ref<ITextElement> TitleText;
  stavo::Ref<ITextElement> PermamentText;
  std::vector<stavo::Ref<ITextElement>> CoinText;
  stavo::Ref<ITextElement> BuynowText;
  stavo::Ref<ITextElement> UnDiscountedText;
  stavo::Ref<ITextElement> DisountedText;
  stavo::Ref<stavo::SceneObject> BagRectCoins;
  stavo::Ref<stavo::SceneObject> BagRectDouble;

  // Sets both prices and grows the bags in; once the doubler bag is in and the popup is still on
  // top, the game behind it pauses.
  void PopulateDiscountedPopUp(const StarterLocalizedTexts& texts, StarterPackPopUpController& controller);
  void CancelBagAnimations();

  // The digits of a price text (either separator read as the decimal point) as a number, and every
  // other character in order; none when the digits do not form a number ("", "1.234,56").
  static std::optional<DividedPirceAndCurrency> ExtractFloat(std::string_view priceText);
  // The undiscounted price of a discounted one, to two decimals (ties to even), in its shortest text.
  static std::string UnDiscountedPrice(float discounted);
};

}  // namespace Plovix::Shell

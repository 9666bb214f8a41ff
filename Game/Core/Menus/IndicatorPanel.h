#pragma once
// The dots under the share pages: the current page's dot is white, the others grey. The first page is
// current when the panel is created. Main thread only.

#include <cstddef>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Ads/IFillImage.h"

namespace Plovix::Shell::MenuSystem {

class IndicatorPanel final : public stavo::Component {
 public:
  static constexpr stavo::Color ActiveColour = stavo::Color::FromRgb8(255, 255, 255);
  static constexpr stavo::Color InactiveColour = stavo::Color::FromRgb8(58, 58, 58);

  explicit IndicatorPanel(std::vector<stavo::Ref<IColorable>> indicators) : indicatorImages(std::move(indicators)) {}

  // One per page.
  const std::vector<stavo::Ref<IColorable>> indicatorImages;

  void SetIndicatorActive(std::size_t index);

 protected:
  void Awake() override { SetIndicatorActive(0); }
};

}  // namespace Plovix::Shell::MenuSystem

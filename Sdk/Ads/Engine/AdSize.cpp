/*
 * Builds the four shared banner sizes on first use and turns sizes to and from JSON text. The
 * full-width size is measured from the screen in pixels and then converted by BannerUtils.
 */
#include "Sdk/Ads/Engine/AdSize.h"

#include "Engine/Host/Screen.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/BannerUtils.h"

namespace Qalvi::QADE {

namespace {

struct SharedSizes {
  AdSize standard{320, 50};
  AdSize leaderboard{728, 90};
  AdSize medium{300, 250};
  AdSize maxWidth = AdSize::MaxWidthWithHeight(AdSize::MAX_BANNER_DEFAULT_HEIGHT_PERCENTAGE);
};

const SharedSizes& Shared() {
  // Initialised once, even with concurrent first calls; a later screen change does not alter it.
  static const SharedSizes sizes;
  return sizes;
}

}  // namespace

const AdSize& AdSize::Standard() { return Shared().standard; }
const AdSize& AdSize::Leaderboard() { return Shared().leaderboard; }
const AdSize& AdSize::Medium() { return Shared().medium; }
const AdSize& AdSize::MaxWidth() { return Shared().maxWidth; }

std::optional<AdSize> AdSize::CreateFromJson(const std::optional<std::string>& jsonString) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(jsonString);
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  // Starts at 0 by 0, so a member that is missing or does not fit leaves 0 there.
  AdSize size;
  fields.Read("Width", size.Width);
  fields.Read("Height", size.Height);
  return size;
}

AdSize AdSize::MaxWidthWithHeight(std::int32_t heightPercentage) {
  const std::int32_t widthInPixels = stavo::Screen::width();
  // HUNDRED is a double, so 15 / 100.0 gives 0.15, where integer division would give 0. On a
  // screen 1920 pixels high that makes 288; a fraction of a pixel is dropped.
  const auto heightInPixels = static_cast<std::int32_t>(static_cast<float>(heightPercentage / HUNDRED) *
                                                        static_cast<float>(stavo::Screen::height()));
  return BannerUtils::ConvertAdWidthAndHeightInPixelsToAdSizeUnit(widthInPixels, heightInPixels);
}

std::string AdSize::ToString() const {
  return "{\"Width\":" + std::to_string(Width) + ",\"Height\":" + std::to_string(Height) + "}";
}

}  // namespace Qalvi::QADE

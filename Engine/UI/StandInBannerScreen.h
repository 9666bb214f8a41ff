#pragma once
// The desktop's stand-in for the banners the native ad SDK would draw: a grey rectangle labelled "Ad"
// (or by its caller) at each shown banner's place, on a canvas above the game's, until the banner is
// hidden or destroyed.
// The rectangles survive scene loads; they are made and destroyed on the main thread in the running
// engine.

#include <cstdint>
#include <map>
#include <string>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace stavo {

class StandInBannerScreen final : public NativeAdSdkStandIn::IBannerScreen {
 public:
  static constexpr int kSortingOrder = 32000;

  ~StandInBannerScreen() override;

  void Show(std::int32_t banner, const PixelRect& place) override { ShowLabelled(banner, place, "Ad"); }
  // A second show of the same banner replaces its rectangle.
  void ShowLabelled(std::int32_t banner, const PixelRect& place, const std::string& caption);
  void Hide(std::int32_t banner) override;

 private:
  std::map<std::int32_t, Ref<SceneObject>> shown_;
};

}  // namespace stavo

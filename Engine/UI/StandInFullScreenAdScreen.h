#pragma once
// The desktop's stand-in for the full-screen ads the native ad SDK would play: a dark panel over the
// game and the stand-in's banners that names the ad's kind and counts down its close delay, then
// offers a close button (a rewarded ad says its reward is earned). The panel takes every tap meant for
// the game below. Closing it takes it away and tells the SDK, once.
//
// Panels survive scene loads; they are made, counted down (in the update, by unscaled time) and
// destroyed on the main thread of the running engine. The screen owns its panels: destroying it takes
// them away without telling the SDK.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/StandInBannerScreen.h"

namespace stavo {

class StandInFullScreenAdScreen final : public NativeAdSdkStandIn::IFullScreenAdScreen {
 public:
  static constexpr int kSortingOrder = StandInBannerScreen::kSortingOrder + 1;

  ~StandInFullScreenAdScreen() override;

  // A second show of the same ad replaces its panel; the first one's close is then never reported.
  void Show(std::int32_t ad, const std::string& kind, double closeDelaySeconds, std::function<void()> closed) override;

 private:
  void Close(std::int32_t ad, const std::function<void()>& closed);
  void Remove(std::int32_t ad);

  std::map<std::int32_t, Ref<SceneObject>> shown_;
};

}  // namespace stavo

#pragma once
// The desktop's stand-in for the full-screen ads the native ad SDK would play and for the creatives the
// engine-side platform helper would show in its containers: a dark panel over the game and the
// stand-ins' banners that names the ad's kind. The panel takes every tap meant for the game below.
//   - A native SDK ad counts down its close delay, then offers a close button (a rewarded ad says its
//     reward is earned); closing it takes it away and tells the SDK, once.
//   - A helper's creative offers its close button while the creative allows closing; each press tells
//     the helper, and the panel stays until the helper removes it (when its container closes).
//   - A helper's banner creative is a banner stand-in's rectangle with its label, across the bottom
//     of the screen in a standard banner's proportions, below the panels.
//
// Panels survive scene loads; they are made, counted down (in the update, by unscaled time) and
// destroyed on the main thread of the running engine. The screen owns its panels: destroying it takes
// them away without telling anyone. One screen serves one stand-in: the ids are the stand-in's own.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/AdSdk/NativePlatformHelperStandIn.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/StandInBannerScreen.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {

class StandInFullScreenAdScreen final : public NativeAdSdkStandIn::IFullScreenAdScreen,
                                        public NativePlatformHelperStandIn::ICreativeScreen {
 public:
  static constexpr int kSortingOrder = StandInBannerScreen::kSortingOrder + 1;

  ~StandInFullScreenAdScreen() override;

  // A second show of the same ad replaces its panel; the first one's close is then never reported.
  void Show(std::int32_t ad, const std::string& kind, double closeDelaySeconds, std::function<void()> closed) override;

  // A second show in the same container replaces its panel.
  void ShowCreative(std::int32_t container, const std::string& label, std::function<void()> closeRequested) override;
  void SetCloseAllowed(std::int32_t container, bool allowed) override;
  void RemoveCreative(std::int32_t container) override { Remove(container); }
  void ShowBanner(std::int32_t creative, const std::string& label) override;
  void RemoveBanner(std::int32_t creative) override { banners_.Hide(creative); }

 private:
  struct Panel {
    Ref<SceneObject> root;
    Ref<TextLabel> status;
    Ref<SceneObject> closeButton;
  };

  // A panel titled for `kind` with an inactive close button that runs `onClose`, kept under `id`.
  Panel AddPanel(std::int32_t id, const std::string& kind, const std::string& note, std::function<void()> onClose);
  void Close(std::int32_t ad, const std::function<void()>& closed);
  void Remove(std::int32_t ad);

  std::map<std::int32_t, Panel> shown_;
  StandInBannerScreen banners_;
};

}  // namespace stavo

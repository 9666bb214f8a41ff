#pragma once
// The screen facts banner and icon placement need: phone or tablet, the default banner size, the
// conversions between pixels and ad size units (dp), and the screen size and safe-area offsets that
// GetScreenInfo records for the next banner to be placed. The recorded facts are 0 until GetScreenInfo
// first runs and change only when it runs again.
//
// The dp-to-pixel conversion and the platform's default density come from the native ad SDK's
// bridge, which lies above this core: the bridge installs them (NativeBindings); until then the
// conversion answers none and the default density counts as unknown. An unknown screen density (0 dots
// per inch, as a desktop without display facts reports) or default density gives a density factor of
// 1, so no conversion divides by zero.
//
// Main thread of a running engine only; the recorded facts have no lock.

#include <cstdint>
#include <memory>
#include <optional>

#include "Sdk/Ads/Engine/AdSize.h"

namespace Qalvi::QADE {

class BannerUtils {
 public:
  // Inches of screen diagonal a phone has at most.
  static constexpr std::int32_t MAX_PHONE_SIZE = 7;
  static constexpr float DEFAULT_SCALE_FACTOR = 1;

  class NativeCalls {
   public:
    virtual ~NativeCalls() = default;
    // Pixels for a size in ad size units; none when the bridge cannot tell.
    virtual std::optional<AdSize> ConvertAdWidthAndHeightInDpToPixels(std::int32_t widthInDp,
                                                                     std::int32_t heightInDp) = 0;
    // The platform's density of one pixel per dp, read afresh at every call; 0 when unknown.
    virtual std::int32_t GetDefaultScreenDensity() = 0;
  };
  // Replaces the calls (null removes them).
  static void InstallNativeCalls(std::shared_ptr<NativeCalls> calls);

  BannerUtils() = delete;

  // Leaderboard on a tablet, Standard on a phone: the shared object itself.
  static const AdSize& GetDefaultAdSize();
  // A diagonal of more than MAX_PHONE_SIZE inches; a reported 0 dpi counts as 96 here.
  static bool IsTablet();
  // 320×50 gives 32050; a height of 100 or more takes three digits (300×250 gives 300250).
  static std::int64_t ConvertAdSizeToLong(std::int32_t w, std::int32_t h);
  static float ScaleFactor() { return DEFAULT_SCALE_FACTOR; }
  // Screen dots per inch over the default density.
  static float DensityFactor();
  static std::int32_t ConvertPixelsToAdSizeUnit(std::int32_t pixels);
  static AdSize ConvertAdWidthAndHeightInPixelsToAdSizeUnit(std::int32_t bannerWidthInPixels,
                                                           std::int32_t bannerHeightInPixels);
  static std::optional<AdSize> ConvertAdWidthAndHeightInDpToPixels(std::int32_t bannerWidthInDp,
                                                                  std::int32_t bannerHeightInDp);
  static std::optional<AdSize> GetBannerWidthAndHeightInPixels(std::int32_t bannerWidth, std::int32_t bannerHeight);

  // Records the screen size and, when `useSafeAreaOnly`, the offsets that keep a banner out of the
  // screen's unsafe edges (else both 0), and logs them.
  static void GetScreenInfo(bool useSafeAreaOnly);
  // In pixels, despite the names.
  static std::int32_t ScreenWidthInPoints();
  static std::int32_t ScreenHeightInPoints();
  // Where a top banner starts: everything outside the safe area.
  static std::int32_t SafeAreaTopOffset();
  // How far a bottom banner is lifted: the safe area's lower edge.
  static std::int32_t SafeAreaBottomOffset();
};

}  // namespace Qalvi::QADE

/*
 * Reads screen facts and converts banner sizes, drawing on live readings of the engine's Screen
 * and on a replaceable set of native calls. Pixels become ad size units here, by dividing by the
 * density factor; the opposite way is handed to the native calls. GetScreenInfo must run before
 * the four recorded-fact getters, which return its last snapshot and measure nothing themselves.
 */
#include "Sdk/Ads/Engine/BannerUtils.h"

#include <cmath>
#include <utility>

#include "Base/Format.h"
#include "Engine/Host/Screen.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

// What the tablet test takes a screen of unknown density for.
constexpr float kUnknownDpiForTablets = 96;

struct ScreenRecord {
  std::int32_t widthInPoints = 0;
  std::int32_t heightInPoints = 0;
  std::int32_t safeAreaTopOffset = 0;
  std::int32_t safeAreaBottomOffset = 0;
};

ScreenRecord& Recorded() {
  static ScreenRecord record;
  return record;
}

// Returns the slot itself, so InstallNativeCalls can assign to it. It is null until then, and both
// places that call through it test for that.
std::shared_ptr<BannerUtils::NativeCalls>& Installed() {
  static std::shared_ptr<BannerUtils::NativeCalls> calls;
  return calls;
}

std::int32_t DefaultScreenDensity() {
  const auto& calls = Installed();
  return calls ? calls->GetDefaultScreenDensity() : 0;
}

}  // namespace

void BannerUtils::InstallNativeCalls(std::shared_ptr<NativeCalls> calls) { Installed() = std::move(calls); }

const AdSize& BannerUtils::GetDefaultAdSize() { return IsTablet() ? AdSize::Leaderboard() : AdSize::Standard(); }

bool BannerUtils::IsTablet() {
  float dpi = stavo::Screen::dpi();
  // Without this the division below would give infinity, and a screen of unknown density would
  // count as a tablet whatever its size.
  if (dpi == 0) dpi = kUnknownDpiForTablets;
  const stavo::Resolution resolution = stavo::Screen::currentResolution();
  const auto width = static_cast<float>(resolution.width);
  const auto height = static_cast<float>(resolution.height);
  // 1080×2340 at 400 dpi is about 2577 / 400 = 6.4 inches, a phone; 1920×1080 at 0 dpi is about
  // 2203 / 96 = 22.9, a tablet. Exactly 7 inches is still a phone.
  const float diagonalInches = std::sqrt(width * width + height * height) / dpi;
  return diagonalInches > static_cast<float>(MAX_PHONE_SIZE);
}

std::int64_t BannerUtils::ConvertAdSizeToLong(std::int32_t w, std::int32_t h) {
  // Widened before multiplying, so a large width does not overflow 32 bits.
  const std::int64_t width = w;
  return h < 100 ? width * 100 + h : width * 1000 + h;
}

float BannerUtils::DensityFactor() {
  const float dpi = stavo::Screen::dpi();
  const auto defaultDensity = static_cast<float>(DefaultScreenDensity());
  if (dpi == 0 || defaultDensity == 0) return 1;
  // 480 dpi over a default of 160 gives 3.
  return dpi / defaultDensity;
}

std::int32_t BannerUtils::ConvertPixelsToAdSizeUnit(std::int32_t pixels) {
  // The cast drops the fraction: 100 pixels at a factor of 3 give 33.
  return static_cast<std::int32_t>(static_cast<float>(pixels) / DensityFactor());
}

AdSize BannerUtils::ConvertAdWidthAndHeightInPixelsToAdSizeUnit(std::int32_t bannerWidthInPixels,
                                                               std::int32_t bannerHeightInPixels) {
  return {ConvertPixelsToAdSizeUnit(bannerWidthInPixels), ConvertPixelsToAdSizeUnit(bannerHeightInPixels)};
}

std::optional<AdSize> BannerUtils::ConvertAdWidthAndHeightInDpToPixels(std::int32_t bannerWidthInDp,
                                                                      std::int32_t bannerHeightInDp) {
  const auto& calls = Installed();
  if (!calls) return std::nullopt;
  return calls->ConvertAdWidthAndHeightInDpToPixels(bannerWidthInDp, bannerHeightInDp);
}

std::optional<AdSize> BannerUtils::GetBannerWidthAndHeightInPixels(std::int32_t bannerWidth,
                                                                  std::int32_t bannerHeight) {
  // The arguments are in ad size units (dp), though their names do not say so.
  return ConvertAdWidthAndHeightInDpToPixels(bannerWidth, bannerHeight);
}

// The safe area counts from the lower left: the rows above it are the top inset, the rows below it
// (its lower edge) the bottom inset. A top banner starts below the top inset alone and a bottom banner
// is lifted by the bottom inset alone: neither moves for an inset at the other edge.
void BannerUtils::GetScreenInfo(bool useSafeAreaOnly) {
  ScreenRecord& record = Recorded();
  record.widthInPoints = stavo::Screen::width();
  record.heightInPoints = stavo::Screen::height();
  // Cleared first, so a call without the safe area leaves no offsets from an earlier one.
  record.safeAreaTopOffset = 0;
  record.safeAreaBottomOffset = 0;
  if (useSafeAreaOnly) {
    const stavo::Rect safeArea = stavo::Screen::safeArea();
    const auto screenHeight = static_cast<float>(record.heightInPoints);
    // On a screen 2400 high with a safe area at y 60 and 2240 high, the top offset is 2400 - 2300
    // = 100 and the bottom offset 60.
    record.safeAreaTopOffset = static_cast<std::int32_t>(screenHeight - (safeArea.y + safeArea.height));
    record.safeAreaBottomOffset = static_cast<std::int32_t>(safeArea.y);
  }
  AdLogger::Info(sys::Format("GetScreenInfo screenWidthInPoints {0} screenHeightInPoints {1} safeAreaTopOffset {2} "
                             "safeAreaBottomOffset {3}",
                             record.widthInPoints, record.heightInPoints, record.safeAreaTopOffset,
                             record.safeAreaBottomOffset));
}

std::int32_t BannerUtils::ScreenWidthInPoints() { return Recorded().widthInPoints; }
std::int32_t BannerUtils::ScreenHeightInPoints() { return Recorded().heightInPoints; }
std::int32_t BannerUtils::SafeAreaTopOffset() { return Recorded().safeAreaTopOffset; }
std::int32_t BannerUtils::SafeAreaBottomOffset() { return Recorded().safeAreaBottomOffset; }

}  // namespace Qalvi::QADE

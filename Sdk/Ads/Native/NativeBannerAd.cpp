/*
 * Works out where a banner goes, has the SDK create its view, and raises the SDK's messages about
 * it as events of the wrapper. Both Create() forms settle X and Y first and then share
 * CreateView(), which stores the Java handle and enters the wrapper in the registry. Messages find
 * the wrapper there by hash until Dispose() takes it out. The calls on the view need a handle with
 * a Java object and do nothing without one.
 */
#include "Sdk/Ads/Native/NativeBannerAd.h"

#include <algorithm>

#include "Base/Format.h"
#include "Engine/Host/Screen.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/BannerUtils.h"
#include "Sdk/Ads/Native/NativeAdMessage.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

std::shared_ptr<NativeBannerAd> NativeBannerAd::Create(const std::optional<std::string>& slotName,
                                                       const std::optional<AdSize>& adSize,
                                                       BannerPosition bannerPosition, bool useSafeAreaOnly) {
  const AdSize size = adSize.value_or(BannerUtils::GetDefaultAdSize());
  std::shared_ptr<NativeBannerAd> banner(new NativeBannerAd());
  // Must come before CreateView(), which passes X and Y on to the SDK.
  banner->PlaceBy(size, bannerPosition, useSafeAreaOnly);
  CreateView(banner, slotName, size);
  return banner;
}

// The position is taken as given: no screen lookup, no centring, and Width and Height are not set
// here.
std::shared_ptr<NativeBannerAd> NativeBannerAd::Create(const std::optional<std::string>& slotName,
                                                       const AdSize& adSize, std::int32_t x, std::int32_t y) {
  std::shared_ptr<NativeBannerAd> banner(new NativeBannerAd());
  banner->X = x;
  banner->Y = y;
  CreateView(banner, slotName, adSize);
  return banner;
}

NativeBannerAd::~NativeBannerAd() {
  if (!DisposedForRunTime()) {
    AdLogger::Warning("NativeBannerAd: Dispose() has not been called. This NativeBannerAd object is leaking.");
  }
}

void NativeBannerAd::PlaceBy(const AdSize& adSize, BannerPosition bannerPosition, bool useSafeAreaOnly) {
  BannerUtils::GetScreenInfo(useSafeAreaOnly);
  // When the conversion gives none, Width and Height keep their earlier values and the position is
  // worked out from those.
  if (const auto pixels = BannerUtils::ConvertAdWidthAndHeightInDpToPixels(adSize.Width, adSize.Height)) {
    Width = std::min(stavo::Screen::width(), pixels->Width);
    Height = pixels->Height;
  }
  const std::int32_t screenWidth = BannerUtils::ScreenWidthInPoints();
  const std::int32_t screenHeight = BannerUtils::ScreenHeightInPoints();
  // Centres by halves: a screen width of 1080 and a Width of 960 give 540 - 480 = 60.
  X = screenWidth / 2 - Width / 2;
  switch (bannerPosition) {
    case BannerPosition::Middle:
      Y = screenHeight / 2 - Height / 2;
      break;
    case BannerPosition::Top:
      Y = BannerUtils::SafeAreaTopOffset();
      break;
    // Every position other than Middle and Top lands at the bottom. With a screen height of 1920,
    // a Height of 150 and a bottom offset of 40, Y is 1730.
    default:
      Y = screenHeight - Height - BannerUtils::SafeAreaBottomOffset();
      break;
  }
  AdLogger::Info(sys::Format("GetAdPosition Banner X {0} Y {1} Width {2} Height {3}", X, Y, Width, Height));
}

// Takes the shared pointer because the registry needs it, which a constructor could not supply.
// The size sent is the requested one, not the converted Width and Height.
void NativeBannerAd::CreateView(const std::shared_ptr<NativeBannerAd>& banner,
                                const std::optional<std::string>& slotName, const AdSize& adSize) {
  banner->slotName_ = slotName;
  banner->bannerWidth_ = adSize.Width;
  banner->bannerHeight_ = adSize.Height;
  AdLogger::Info(sys::Format("{0}: Create Banner x {1} y {2} ad width {3} ad height {4}", LOG_TAG, banner->X,
                             banner->Y, banner->bannerWidth_, banner->bannerHeight_));
  banner->handle_ = NativeInterface::CreateBannerAd(slotName, banner->X, banner->Y, banner->bannerWidth_,
                                                    banner->bannerHeight_);
  // Only after handle_ is set, since the handle is the key under which messages look for the
  // banner.
  banner->registration_.Enter(banner->handle_, banner);
}

// A message that did not parse is looked up under hash 0, which no banner holds.
void NativeBannerAd::RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type) {
  const NativeAdMessage parsed = NativeAdMessage::CreateFromJson(message).value_or(NativeAdMessage{});
  // The shared pointer keeps the banner alive through the event, even if a listener drops the last
  // other reference.
  const auto banner = Registry::Find(parsed.objectHashCode);
  if (!banner) {
    AdLogger::Warning("NativeBannerAd: RaiseEventForNativeJsonMessage() NativeBannerAd handle not found.");
    return;
  }
  // There is no default case: a code outside the enumeration matches nothing and falls through to
  // the warning below.
  switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdLoaded:
      banner->AdLoaded.RaiseWith(banner.get(), parsed.loadedAdDetails);
      return;
    case NativeMessageType::AdDisplayed:
      banner->AdDisplayed.RaiseWith(banner.get(), parsed.surfaceName, std::nullopt);
      return;
    case NativeMessageType::AdClicked:
      banner->AdClicked.RaiseWith(banner.get(), parsed.surfaceName, std::nullopt);
      return;
    case NativeMessageType::AdFailedToDisplay:
      banner->AdFailedToDisplay.RaiseWith(banner.get(), parsed.surfaceName, std::nullopt);
      return;
    case NativeMessageType::AdFailedToLoad:
      banner->OnAdFailedToLoad();
      return;
    case NativeMessageType::AdFailedMemoryThreshold:
      banner->AdFailedMemoryThreshold.RaiseWith(banner.get(), parsed.surfaceName, parsed.stage);
      return;
  }
  AdLogger::Warning("NativeBannerAd: RaiseEventForNativeJsonMessage: Invalid NativeMessageType");
}

void NativeBannerAd::Show() {
  if (handle_.HasObject()) NativeInterface::CallStatic(NativeInterface::ShowBannerAdMethod, handle_);
}

void NativeBannerAd::Hide() {
  if (handle_.HasObject()) NativeInterface::CallStatic(NativeInterface::HideMethod, handle_);
}

// Moves the native view only; X, Y, Width and Height keep the values from creation. The request is
// logged even when there is no Java object to move.
void NativeBannerAd::SetPosition(std::int32_t x, std::int32_t y, std::int32_t bannerWidth, std::int32_t bannerHeight) {
  AdLogger::Info(sys::Format("{0}: Set Banner Position x {1} y {2} bannerWidth {3} bannerHeight {4}", LOG_TAG, x, y,
                             bannerWidth, bannerHeight));
  if (!handle_.HasObject()) return;
  NativeInterface::CallStatic(NativeInterface::SetBannerAdPositionMethod, NativeInterface::CurrentActivity(), handle_,
                              x, y, bannerWidth, bannerHeight);
}

// Both argument values do the same. Leave() removes only an entry this banner made itself, so
// disposing a refused one does not cut off the banner that holds the hash.
void NativeBannerAd::Dispose(bool) {
  if (disposed_) return;
  if (handle_.HasObject()) NativeInterface::CallStatic(NativeInterface::DestroyBannerAdMethod, handle_);
  registration_.Leave(handle_);
  disposed_ = true;
}

}  // namespace Qalvi::QADE

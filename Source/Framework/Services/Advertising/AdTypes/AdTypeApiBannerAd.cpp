#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiBannerAd.h"

#include <array>

namespace TovelGames::Framework::Services::Advertising::AdTypes {

namespace {

std::string NameOf(BannerPosition position) {
  static constexpr std::array<const char*, 3> names = {"TopCenter", "Centered", "BottomCenter"};
  const auto index = static_cast<std::size_t>(position);
  return index < names.size() ? names[index] : std::to_string(static_cast<int>(position));
}

}  // namespace

void AdTypeApiBannerAd::SetPosition(BannerPosition position) {
  const auto adSlot = CanApiExecutableFromAdType();
  if (!adSlot) return;
  LogOperation("[{0}] Setting '{1}' position to '{2}' with Standard API.", *adSlot, NameOf(position));
  internalAdapter().SetPosition(*adSlot, position, true);
}

void AdTypeApiBannerAd::Show() {
  const auto adSlot = CanApiExecutableAfterScheduledDestroy();
  if (!adSlot) return;
  LogOperation("[{0}] Showing Ad '{1}' with Standard API.", *adSlot);
  internalAdapter().ShowBannerAd(*adSlot);
}

void AdTypeApiBannerAd::Hide() {
  const auto adSlot = CanApiExecutableAfterScheduledDestroy();
  if (!adSlot) return;
  LogOperation("[{0}] Hiding Ad '{1}' with Standard API.", *adSlot);
  internalAdapter().HideBannerAd(*adSlot);
}

void AdTypeApiBannerAd::Destroy() {
  const auto adSlot = CanApiExecutableFromAdType();
  if (!adSlot) return;
  LogOperation("[{0}] Destroying Ad '{1}' with Standard API.", *adSlot);
  DestroySequence(*adSlot);
}

bool AdTypeApiBannerAd::Exists() {
  const auto adSlot = CanApiExecutableFromAdType();
  return adSlot && internalAdapter().BannerAdExists(*adSlot);
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes

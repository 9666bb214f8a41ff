#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiPrestitialAd.h"

#include "Source/Framework/Services/Advertising/GuardZone/GuardFailedToDisplayAds.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

void AdTypeApiPrestitialAd::Show() {
  const auto adSlot = CanApiExecutableAfterScheduledDestroy();
  if (!adSlot) return;
  LogOperation("[{0}] Showing Ad '{1}' with Standard API.", *adSlot);
  internalAdapter().ShowPrestitialAd(*adSlot);
}

void AdTypeApiPrestitialAd::Precache() {
  const auto adSlot = CanApiExecutableAfterScheduledDestroy();
  if (!adSlot) return;
  LogOperation("[{0}] Precaching Ad '{1}' with Standard API.", *adSlot);
  internalAdapter().PrecachePrestitialAd(*adSlot);
}

void AdTypeApiPrestitialAd::Destroy() {
  const auto adSlot = CanApiExecutableFromAdType();
  if (!adSlot) return;
  LogOperation("[{0}] Destroying Ad '{1}' with AdSlot API.", *adSlot);
  DestroySequence(*adSlot);
}

bool AdTypeApiPrestitialAd::Exists() {
  const auto adSlot = CanApiExecutableFromAdType();
  return adSlot && internalAdapter().PrestitialAdExists(*adSlot);
}

bool AdTypeApiPrestitialAd::IsAvailable() {
  const auto adSlot = CanApiExecutableFromAdType();
  return adSlot && internalAdapter().IsPrestitialAdAvailable(*adSlot);
}

bool AdTypeApiPrestitialAd::ShowIfAvailableOrPrecache() {
  if (!CanApiExecutableFromAdType()) return false;
  if (IsAvailable()) {
    Show();
    return true;
  }
  Precache();
  return false;
}

std::shared_ptr<GuardZone::IGuardFailedToDisplay> AdTypeApiPrestitialAd::CreateGuardFailedToDisplayZone(
    FinalizeCallback onFinalize) {
  return std::make_shared<GuardZone::GuardFailedToDisplayPrestitialAd>(
      std::dynamic_pointer_cast<IAdTypeApiPrestitialAd>(shared_from_this()), std::move(onFinalize));
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes

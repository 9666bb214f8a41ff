/*
 * Holds the rewarded-ad operations that do more than forward a call: notifying the adapter about
 * the usable slot, and building a guard zone tied to this API object.
 */
#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiRewardedAd.h"

#include "Source/Framework/Services/Advertising/GuardZone/GuardFailedToDisplayAds.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

void AdTypeApiRewardedAd::Notify(RewardedAdNotificationType flags, const AdEventArgs::NullableText& surfaceName) {
  // An empty result means there is no slot to act on now; the notification is then dropped and the
  // caller isn't told.
  const auto adSlot = CanApiExecutableFromAdType();
  if (!adSlot) return;
  // An absent surface name is logged as empty text, but the adapter below still receives the
  // original value and can tell absent from empty.
  LogOperation("[{0}] Notifying '{1}' Flags='{2}' SurfaceName='{3}' with Standard API.", *adSlot, NameOf(flags),
               surfaceName.value_or(""));
  internalAdapter().Notify(*adSlot, flags, surfaceName);
}

std::shared_ptr<GuardZone::IGuardFailedToDisplay> AdTypeApiRewardedAd::CreateGuardFailedToDisplayZone(
    FinalizeCallback onFinalize) {
  // shared_from_this requires that this object is already owned by a shared_ptr. It yields a
  // base-class pointer, so the cast is needed to reach the rewarded interface; the result shares
  // ownership with the existing owners.
  return std::make_shared<GuardZone::GuardFailedToDisplayRewardedAd>(
      std::dynamic_pointer_cast<IAdTypeApiRewardedAd>(shared_from_this()), std::move(onFinalize));
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes

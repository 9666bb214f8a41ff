#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiInterstitialAd.h"

#include "Source/Framework/Services/Advertising/GuardZone/GuardFailedToDisplayAds.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

std::shared_ptr<GuardZone::IGuardFailedToDisplay> AdTypeApiInterstitialAd::CreateGuardFailedToDisplayZone(
    FinalizeCallback onFinalize) {
  return std::make_shared<GuardZone::GuardFailedToDisplayInterstitialAd>(
      std::dynamic_pointer_cast<IAdTypeApiInterstitialAd>(shared_from_this()), std::move(onFinalize));
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes

#pragma once
// The game's banner and interstitial placement over the advertising service: it honours the remove-ads
// purchase, waits for the ad engine's start, delays interstitials slightly and keeps one loaded.
// Registered in the service locator for the whole run. Main thread only.

#include <functional>

#include "Game/Shell/Ads/IAdManager.h"
#include "Source/Framework/Core/Services/AbstractService.h"

namespace Plovix::Shell {

class AdManager final : public TovelGames::Framework::Core::AbstractService, public IAdManager {
 public:
  static constexpr const char* RemoveAdsKey = "has_remove_ads";
  // The surface of every interstitial the game shows.
  static constexpr const char* InterstitialSurfaceName = "TemporarySlotName";

  AdManager() = default;

  // The persisted remove-ads purchase, read on every use.
  static bool HasRemoveAds();

  void ShowBanner() override;
  void HideBanner() override;
  bool CanShowInterstitial() override;
  void PrepareInterstitial() override;
  void ShowInterstitial() override;
  void ShowInterstitial(std::function<void()> onFinished) override;
};

}  // namespace Plovix::Shell

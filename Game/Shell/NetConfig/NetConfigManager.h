#pragma once
// The game's tuning values in the scene registry. They were once fetched from a remote configuration
// file and are fixed now; OnFetchConfig keeps its subscribers although nothing raises it.

#include <cstdint>
#include <map>
#include <string>

#include "Base/Event.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Shell {

class NetConfigManager : public Provider {
 public:
  // Platform name ("Android", "iOS") to the lowest version still allowed to play.
  using ForceUpdateVersions = std::map<std::string, std::string>;

  void Awake() override {}
  void Start() override {}
  void Destroy() override {}

  float interstitialDelay() const { return 0.3F; }
  // A new map on every read; "0" requires no version. Virtual so that another configuration (or a
  // test) can require one.
  virtual ForceUpdateVersions forceUpdateVersion() const;
  std::int32_t configVersion() const { return 8; }
  std::int32_t boosterPrice() const { return 250; }
  // Coins offered for watching a rewarded video, as a multiple.
  std::int32_t coinMultiplier() const { return 2; }
  bool showInterstitialAfterHomeClick() const { return false; }
  bool showInterstitialAfterRewarded() const { return true; }
  // No rewarded-video flow once the player has removed the ads.
  bool disableRewardedVideoOnRemoveAds() const { return true; }

  sys::Event<>& OnFetchConfig() { return onFetchConfig_; }

 private:
  sys::Event<> onFetchConfig_;
};

}  // namespace Plovix::Shell

#pragma once
// What the engine-side runner's ad factory offers the facade: the services it owns (the report service
// and the reward-credit queue) and the ad-slot controllers it makes for the game's slots. The factory
// owns its services until Destroy; the caller owns each ad it makes. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BannerAd.h"
#include "Sdk/Ads/Engine/BannerPosition.h"
#include "Sdk/Ads/Engine/InterstitialAd.h"

namespace Qalvi::QADE {

class IIncentivizedCreditQueue;
class ReportService;

class IAdFactory {
 public:
  virtual ~IAdFactory() = default;

  virtual std::shared_ptr<IIncentivizedCreditQueue> IncentivizedCreditQueue() const = 0;
  virtual std::shared_ptr<QADE::ReportService> ReportService() const = 0;
  // Starts the services, in order, and reports the session's start.
  virtual void Start() = 0;
  virtual void Destroy() = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& slotName) = 0;
  // Without a size, the device's default banner size.
  virtual std::shared_ptr<BannerAd> CreateBannerAd(const std::string& slotName, const std::optional<AdSize>& adSize,
                                                   BannerPosition bannerPosition, bool useSafeAreaOnly) = 0;
  // At `x`, `y` in pixels.
  virtual std::shared_ptr<BannerAd> CreateBannerAd(const std::string& slotName, const AdSize& adSize, std::int32_t x,
                                                   std::int32_t y) = 0;
};

}  // namespace Qalvi::QADE

#pragma once
// The engine-side banner the ad factory makes for the facade: the banner cycle of BannerControllerBase
// with its settings read from the init configuration and its events raised with the banner as sender
// and the surface name as arguments. Making it starts the first load, so that the first answer is
// precached while the banner is still hidden.
//
// Main thread. Held by a shared pointer (the facade keeps it by slot); Dispose ends the cycle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/BannerAd.h"
#include "Sdk/Ads/StavoQade/BannerControllerBase.h"

namespace Qalvi::QADE {

class BannerController : public BannerControllerBase, public BannerAd {
 public:
  struct ConfigKeys {
    static constexpr std::string_view MaxBannerLineItems = "maxBannerLineItems";
    static constexpr std::string_view ProviderTimeout = "providerTimeout";
    static constexpr std::string_view LoadRetryBackoffExponent = "loadRetryBackoffExponent";
    static constexpr std::string_view DefaultBannerRotationInterval = "defaultBannerRotationInterval";
    static constexpr std::string_view LoadTimeoutSeconds = "loadTimeoutSeconds";
    static constexpr std::string_view BannerLoadRetry = "bannerLoadRetry";
    static constexpr std::string_view LoadRetryDurationSeconds = "loadRetryDurationSeconds";
  };
  static constexpr std::int32_t DEFAULT_MAX_BANNER_LINE_ITEMS = 5;
  static constexpr std::int32_t DEFAULT_PROVIDER_TIMEOUT = 10;
  static constexpr float DEFAULT_LOAD_RETRY_BACKOFF_EXPONENT = 2.0F;
  static constexpr std::int32_t DEFAULT_BANNER_ROTATION_INTERVAL = 30;
  static constexpr std::int32_t DEFAULT_LOAD_TIMEOUT_SECONDS = 60;
  static constexpr bool DEFAULT_BANNER_LOAD_RETRY = false;
  static constexpr std::int32_t DEFAULT_LOAD_RETRY_DURATION_SECONDS = 1;

  explicit BannerController(std::shared_ptr<BannerAdControllerParameters> parameters,
                            StartDelayedRun startDelayedRun = EngineDelayedRuns());

  std::optional<std::string> SlotName() const override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // Raised with the banner as sender when a load ends without an ad the banner could show.
  Event AdFailedToLoad;

 protected:
  std::int32_t GetMaxBannerLineItems() const override;
  std::int32_t GetLoadTimeoutSeconds() const override;
  bool GetShouldRetryLoad() const override;
  std::int32_t GetProviderTimeout() const override;
  std::int32_t GetLoadRetryDurationSeconds() const override;
  float GetLoadRetryBackoffExponent() const override;
  std::int32_t GetDefaultRotationInterval() const override;
  void NotifyLoadedAdEvent() override;
  void NotifyFailedToLoadAdEvent() override;
  void NotifyDisplayedAdEvent() override;
  void NotifyClickedAdEvent() override;

 private:
  void Raise(Event& event);
};

}  // namespace Qalvi::QADE

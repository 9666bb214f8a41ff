#pragma once
// The engine-side interstitial of one slot, as the facade hands it to the game (InterstitialAd): the
// full-screen machine of InterstitialControllerBase with the interstitial's settings, read from the
// init configuration's map (each key with its default below; a value of another type counts as
// missing), and its events, raised on the main thread with the controller as sender and the current
// surface name. The prestitial and rewarded kinds derive from it. The ad factory owns it; main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/InterstitialAd.h"
#include "Sdk/Ads/StavoQade/InterstitialControllerBase.h"

namespace Qalvi::QADE {

class InterstitialController : public InterstitialControllerBase, public InterstitialAd {
 public:
  static constexpr std::string_view EAGER_RELOAD_EXPIRED_ADS_ENABLED_KEY = "eagerReloadExpiredAdsEnabled";
  static constexpr std::string_view MAX_INTERSTITIAL_LINE_ITEMS_KEY = "maxInterstitialLineItems";
  static constexpr std::string_view DEFAULT_INTERSTITIAL_CLOSE_DELAY_KEY = "defaultInterstitialCloseDelay";
  static constexpr std::string_view PROVIDER_TIMEOUT_KEY = "providerTimeout";
  static constexpr std::string_view LOAD_RETRY_DURATION_SECONDS_KEY = "loadRetryDurationSeconds";
  static constexpr std::string_view LOAD_RETRY_BACKOFF_EXPONENT_KEY = "loadRetryBackoffExponent";
  static constexpr std::string_view INTERSTITIAL_LOAD_RETRY_KEY = "interstitialLoadRetry";
  static constexpr std::string_view LOAD_TIMEOUT_SECONDS_KEY = "loadTimeoutSeconds";
  static constexpr std::string_view DEFAULT_INTERSTITIAL_TIMEOUT_KEY = "defaultInterstitialTimeout";
  static constexpr std::string_view PRECACHE_TTL_KEY = "precacheTTL";
  static constexpr std::string_view INTERSTITIAL_AD_FREQUENCY_KEY = "interstitialAdFrequency";

  static constexpr bool DEFAULT_EAGER_RELOAD_EXPIRED_ADS_ENABLED = false;
  static constexpr std::int32_t DEFAULT_MAX_INTERSTITIAL_LINE_ITEMS = 5;
  static constexpr std::int32_t DEFAULT_INTERSTITIAL_CLOSE_DELAY = 15;
  static constexpr std::int32_t DEFAULT_PROVIDER_TIMEOUT = 10;
  static constexpr std::int32_t DEFAULT_LOAD_RETRY_DURATION_SECONDS = 1;
  static constexpr float DEFAULT_LOAD_RETRY_BACKOFF_EXPONENT = 2.0F;
  static constexpr bool DEFAULT_INTERSTITIAL_LOAD_RETRY = false;
  static constexpr std::int32_t DEFAULT_LOAD_TIMEOUT_SECONDS = 60;
  static constexpr std::int32_t DEFAULT_INTERSTITIAL_TIMEOUT = 15;
  static constexpr std::int32_t DEFAULT_PRECACHE_TTL = 3600;
  static constexpr std::int32_t DEFAULT_INTERSTITIAL_AD_FREQUENCY = 100;

  explicit InterstitialController(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                                  StartDelayedRun startDelayedRun = EngineDelayedRuns());

  // --- InterstitialAd
  bool Available() const override;
  std::optional<std::string> SlotName() const override;
  void Precache() override;
  void Show(const AdText& surfaceName) override;
  using InterstitialControllerBase::Show;
  std::optional<struct BrandedHudIcon> BrandedHudIcon() const override { return std::nullopt; }
  AdText OfferImageUrl() const override { return std::nullopt; }
  void Dispose() override;

 protected:
  std::int32_t GetMaxInterstitialLineItems() const override;
  std::int32_t GetDefaultInterstitialCloseDelaySeconds() const override;
  std::int32_t GetProviderTimeout() const override;
  std::int32_t GetLoadRetryDurationSeconds() const override;
  float GetLoadRetryBackoffExponent() const override;
  bool GetShouldRetryLoad() const override;
  std::int32_t GetLoadTimeoutSeconds() const override;
  std::int32_t GetDefaultInterstitialTimeoutSeconds() const override;
  bool IsEagerReloadExpiredAdEnabled() const override;
  std::int32_t GetPrecacheTTL() const override;
  std::int32_t GetDefaultInterstitialAdFrequency() const override;

  void NotifyLoadedAdEvent() override;
  void NotifyFailedToLoadAdEvent() override;
  void NotifyDisplayedAdEvent() override;
  void NotifyFailedToDisplayAdEvent() override;
  void NotifyDismissedAdEvent() override;
  void NotifySkippedAdEvent() override;
  void NotifyClickedAdEvent() override;

 private:
  void Raise(Event& event) const;
};

}  // namespace Qalvi::QADE

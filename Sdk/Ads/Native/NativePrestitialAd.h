#pragma once
// The prestitial of one slot on the native path: a wrapper around one prestitial object of the native
// ad SDK, following NativeRewardedAd. Its events carry no arguments but the memory threshold's stage;
// like the interstitial, a consent creative opens the consent manager's first layer on display.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdEventBase.h"
#include "Sdk/Ads/Engine/PrestitialAd.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativePrestitialAd final : public AdEventBase<PrestitialAd>,
                                 public std::enable_shared_from_this<NativePrestitialAd> {
 public:
  using AdEventBase::Dispose;

  static constexpr std::string_view LOG_TAG = "NativePrestitialAd";

  enum class NativeMessageType : std::int32_t {
    AdLoaded = 0,
    AdDisplayed = 1,
    AdClicked = 2,
    AdDismissed = 3,
    AdSkipped = 4,
    AdFailedToDisplay = 5,
    AdFailedToLoad = 6,
    AdFailedMemoryThreshold = 7
  };

  static std::shared_ptr<NativePrestitialAd> Create(const std::optional<std::string>& slotName);
  ~NativePrestitialAd() override;

  // Every message of the kind comes in the JSON form; one that does not parse raises nothing.
  static void RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type);
  static WeakReferenceMap<NativePrestitialAd>& ExistingPrestitials() { return Registry::Map(); }

  const NativeHandle& Handle() const { return handle_; }
  const AdText& AdCreativeType() const { return adCreativeType_; }

  bool Available() const override;
  std::optional<std::string> SlotName() const override { return slotName_; }
  void Precache() override;
  // Shows the ad when it is loaded.
  void Show() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  using Registry = NativeAdRegistry<NativePrestitialAd>;

  explicit NativePrestitialAd(std::optional<std::string> slotName);

  void ShowConsentInsteadOfAd();

  std::optional<std::string> slotName_;
  NativeHandle handle_;
  Registry registration_;
  AdText adCreativeType_;
  bool disposed_ = false;
};

}  // namespace Qalvi::QADE

#pragma once
// The interstitial of one slot on the native path: a wrapper around one interstitial object of the
// native ad SDK, following NativeRewardedAd (one static call per operation, none without a Java object,
// messages routed by hash at the static entry point, made through Create, disposed once).
//
// A slot may deliver the consent prompt instead of an ad: when the last loaded message named the
// creative type "cmp" (in any case), a display opens the consent manager's first layer and the ad is
// dismissed when that closes, with or without an error.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdBase.h"
#include "Sdk/Ads/Engine/InterstitialAd.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeInterstitialAd final : public AdBase<InterstitialAd>,
                                   public std::enable_shared_from_this<NativeInterstitialAd> {
 public:
  using AdBase::Dispose;

  static constexpr std::string_view LOG_TAG = "NativeInterstitialAd";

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

  static std::shared_ptr<NativeInterstitialAd> Create(const std::optional<std::string>& slotName);
  ~NativeInterstitialAd() override;

  // Every message of the kind comes in the JSON form.
  static void RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type);
  static WeakReferenceMap<NativeInterstitialAd>& ExistingInterstitials() { return Registry::Map(); }

  const NativeHandle& Handle() const { return handle_; }
  // The creative type of the last loaded message.
  const AdText& AdCreativeType() const { return adCreativeType_; }

  bool Available() const override;
  std::optional<std::string> SlotName() const override { return slotName_; }
  void Precache() override;
  void Show(const AdText& surfaceName) override;
  // The SDK has no such choice: the flag is not passed on.
  void Show(const AdText& surfaceName, bool precachedOnly);
  std::optional<struct BrandedHudIcon> BrandedHudIcon() const override;
  AdText OfferImageUrl() const override;

 protected:
  void Dispose(bool disposing) override;

 private:
  using Registry = NativeAdRegistry<NativeInterstitialAd>;

  explicit NativeInterstitialAd(std::optional<std::string> slotName);

  void ShowConsentInsteadOfAd(const AdText& surfaceName);

  std::optional<std::string> slotName_;
  NativeHandle handle_;
  Registry registration_;
  AdText adCreativeType_;
  bool disposed_ = false;
};

}  // namespace Qalvi::QADE

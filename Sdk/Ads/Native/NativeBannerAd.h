#pragma once
// The banner of one slot on the native path: a wrapper around one banner view of the native ad SDK,
// which the SDK places at the pixel position this wrapper computes and sizes in ad size units. Follows
// NativeRewardedAd (one static call per operation, none without a Java object, made through Create,
// disposed once); every SDK answer comes in the JSON form.
//
// Placed by a BannerPosition, a banner is centred horizontally at the pixel size the bridge converts
// its ad size to (cut to the screen's width), at the top below the recorded safe-area top offset, in
// the middle, or at the bottom above the recorded bottom offset (every position but Top and Middle).
// Placed by pixels, it takes them as given. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdBase.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BannerAd.h"
#include "Sdk/Ads/Engine/BannerPosition.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeBannerAd final : public AdBase<BannerAd> {
 public:
  using AdBase::Dispose;

  static constexpr std::string_view LOG_TAG = "NativeBannerAd";

  enum class NativeMessageType : std::int32_t {
    AdLoaded = 0,
    AdDisplayed = 1,
    AdClicked = 2,
    AdFailedToDisplay = 3,
    AdFailedToLoad = 4,
    AdFailedMemoryThreshold = 5
  };

  // Without a size, the default banner size of the device; records the screen facts first.
  static std::shared_ptr<NativeBannerAd> Create(const std::optional<std::string>& slotName,
                                                const std::optional<AdSize>& adSize, BannerPosition bannerPosition,
                                                bool useSafeAreaOnly);
  // At `x`, `y` in pixels; the pixel size stays 0.
  static std::shared_ptr<NativeBannerAd> Create(const std::optional<std::string>& slotName, const AdSize& adSize,
                                                std::int32_t x, std::int32_t y);
  ~NativeBannerAd() override;

  static void RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type);
  static WeakReferenceMap<NativeBannerAd>& ExistingBanners() { return Registry::Map(); }

  const NativeHandle& Handle() const { return handle_; }
  // The computed position and pixel size.
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // The requested size, in ad size units.
  std::int32_t BannerWidth() const { return bannerWidth_; }
  std::int32_t BannerHeight() const { return bannerHeight_; }

  std::optional<std::string> SlotName() const override { return slotName_; }
  void Show() override;
  void Hide() override;
  // Moves the SDK's view; X and Y keep the computed position.
  void SetPosition(std::int32_t x, std::int32_t y, std::int32_t bannerWidth, std::int32_t bannerHeight);

 protected:
  void Dispose(bool disposing) override;

 private:
  using Registry = NativeAdRegistry<NativeBannerAd>;

  NativeBannerAd() = default;

  void PlaceBy(const AdSize& adSize, BannerPosition bannerPosition, bool useSafeAreaOnly);
  static void CreateView(const std::shared_ptr<NativeBannerAd>& banner, const std::optional<std::string>& slotName,
                         const AdSize& adSize);

  std::optional<std::string> slotName_;
  std::int32_t bannerWidth_ = 0;
  std::int32_t bannerHeight_ = 0;
  NativeHandle handle_;
  Registry registration_;
  bool disposed_ = false;
};

}  // namespace Qalvi::QADE

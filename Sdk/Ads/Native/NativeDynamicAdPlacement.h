#pragma once
// A dynamic ad placement on the native path: a wrapper around one placement object of the native ad
// SDK, an icon that opens its own full-screen ad. Follows NativeRewardedAd (one static call per
// operation, none without a Java object, made through Create, disposed once), except that it asks the
// SDK for its object even without a slot name and that its rectangle is only stored until Show sends it.
// The SDK's answers arrive in the colon form hash:surface… (the loaded full-screen ad in the JSON form)
// and are raised with the placement as sender. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/DynamicAdPlacement.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeDynamicAdPlacement final : public DynamicAdPlacement {
 public:
  using DynamicAdPlacement::Dispose;

  static constexpr std::string_view LOG_TAG = "NativeDynamicAdPlacement";

  enum class NativeMessageType : std::int32_t {
    DAPIconLoaded = 0,
    DAPIconDisplayed = 1,
    DAPIconClicked = 2,
    DAPIconFailedToDisplay = 3,
    DAPFailedMemoryThreshold = 4,
    FullScreenAdDisplayed = 5,
    FullScreenAdClicked = 6,
    FullScreenAdFailedToDisplay = 7,
    FullScreenAdFailedToLoad = 8,
    FullScreenAdLoaded = 9,
    FullScreenAdDismissed = 10
  };

  static std::shared_ptr<NativeDynamicAdPlacement> Create(const std::optional<std::string>& slotName,
                                                          std::int32_t maxAdWidth = DefaultMaxAdWidth,
                                                          std::int32_t maxAdHeight = DefaultMaxAdHeight);
  ~NativeDynamicAdPlacement() override;

  // Every kind but the loaded full-screen ad, in the colon form.
  static void RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type);
  // The loaded full-screen ad only.
  static void RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type);
  static WeakReferenceMap<NativeDynamicAdPlacement>& ExistingDAPs() { return Registry::Map(); }

  const NativeHandle& Handle() const { return handle_; }
  std::int32_t X() const { return x_; }
  std::int32_t Y() const { return y_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

  // Kept for the next Show; nothing is sent.
  void SetPosition(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void Precache() override;
  void Show(const AdText& surfaceName) override;
  void Hide() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  using Registry = NativeAdRegistry<NativeDynamicAdPlacement>;

  NativeDynamicAdPlacement() = default;

  NativeHandle handle_;
  Registry registration_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  bool disposed_ = false;
};

}  // namespace Qalvi::QADE

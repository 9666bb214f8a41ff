#pragma once
// The rewarded ad of one slot on the native path: a wrapper around one rewarded ad object of the native
// ad SDK. Each operation is one static call of the SDK's entry class with that object; a wrapper
// without one (no slot, bridge not started, failed creation) makes no call, answers false or none and
// never hears an event. The SDK's answers arrive as messages (frame phase 4) at the two static entry
// points, which find the wrapper by the hash code they carry and raise its events.
//
// Made only through Create, which registers the wrapper under its Java object's handle; the caller
// owns it and disposes it once. Released without Dispose(), it warns that it leaks its Java object.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdBase.h"
#include "Sdk/Ads/Engine/RewardedAd.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeRewardedAd final : public AdBase<RewardedAd> {
 public:
  using AdBase::Dispose;

  static constexpr std::string_view LOG_TAG = "NativeRewardedAd";

  enum class NativeMessageType : std::int32_t {
    AdLoaded = 0,
    AdDisplayed = 1,
    AdClicked = 2,
    AdDismissed = 3,
    AdFailedToDisplay = 4,
    AdFailedToLoad = 5,
    AdFailedMemoryThreshold = 6
  };

  static std::shared_ptr<NativeRewardedAd> Create(const std::optional<std::string>& slotName);
  ~NativeRewardedAd() override;

  // The JSON form: only the loaded message.
  static void RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type);
  // The colon form hash:…; too few pieces raise nothing.
  static void RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type);
  static WeakReferenceMap<NativeRewardedAd>& ExistingRewardeds() { return Registry::Map(); }

  const NativeHandle& Handle() const { return handle_; }

  bool Available() const override;
  std::optional<struct BrandedHudIcon> BrandedHudIcon() const override;
  AdText OfferImageUrl() const override;
  std::optional<std::string> SlotName() const override { return slotName_; }
  void Precache() override;
  void Show(const AdText& surfaceName) override;
  void DidPrompt(const AdText& surfaceName = std::nullopt) override;
  void DidPromptAccept(const AdText& surfaceName = std::nullopt) override;
  void DidSurface(const AdText& surfaceName = std::nullopt) override;
  void DidSurfaceClick(const AdText& surfaceName = std::nullopt) override;
  void DidNotOfferAd() override;

 protected:
  // Destroys the Java object and leaves the map, once; the flag makes no difference.
  void Dispose(bool disposing) override;

 private:
  using Registry = NativeAdRegistry<NativeRewardedAd>;

  explicit NativeRewardedAd(std::optional<std::string> slotName);

  std::optional<std::string> slotName_;
  NativeHandle handle_;
  Registry registration_;
  bool disposed_ = false;
};

}  // namespace Qalvi::QADE

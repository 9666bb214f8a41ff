/*
 * Ties a C++ interstitial to its Java object in both directions. Calls go out through
 * NativeInterface with the stored handle. Messages come back through one static entry point, which
 * finds the wrapper by the hash in the message and raises the matching event on it. The loaded
 * message also leaves behind a creative type, which the displayed message reads later to decide
 * whether the consent layer opens. Create has to come first and Dispose last, since they enter and
 * leave the registry that messages are routed by.
 */
#include "Sdk/Ads/Native/NativeInterstitialAd.h"

#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeAdMessage.h"
#include "Sdk/Ads/Native/NativeConsentCreative.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

// The constructor is private, so make_shared cannot reach it and the object is made with new. The
// handle is set before Enter because the registry files the wrapper under it. Shared ownership
// from the start is also what makes weak_from_this work later.
std::shared_ptr<NativeInterstitialAd> NativeInterstitialAd::Create(const std::optional<std::string>& slotName) {
  std::shared_ptr<NativeInterstitialAd> ad(new NativeInterstitialAd(slotName));
  ad->handle_ = NativeInterface::CreateInterstitialAd(slotName);
  ad->registration_.Enter(ad->handle_, ad);
  return ad;
}

NativeInterstitialAd::NativeInterstitialAd(std::optional<std::string> slotName) : slotName_(std::move(slotName)) {}

// Only logs. The Java object is not destroyed from here, so the owner has to call Dispose before
// letting go of the last reference.
NativeInterstitialAd::~NativeInterstitialAd() {
  if (!DisposedForRunTime()) {
    AdLogger::Warning("NativeInterstitialAd: Dispose() has not been called. This NativeInterstitialAd object is leaking.");
  }
}

// A message that did not parse is looked up under hash 0, which no wrapper holds.
void NativeInterstitialAd::RaiseEventForNativeJsonMessage(const std::optional<std::string>& message,
                                                          std::int32_t type) {
  const NativeAdMessage parsed = NativeAdMessage::CreateFromJson(message).value_or(NativeAdMessage{});
  const auto ad = Registry::Find(parsed.objectHashCode);
  if (!ad) {
    AdLogger::Warning("NativeInterstitialAd: RaiseEventForNativeJsonMessage: NativeInterstitialAd handle not found.");
    return;
  }
  const AdText& surface = parsed.surfaceName;
  // The enum has a fixed underlying type, so casting an unknown number is well defined. Type 3
  // raises AdDismissed; type 8 matches no case and reaches the warning below, which is why each
  // case returns.
  switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdLoaded:
      ad->AdLoaded.RaiseWith(ad.get(), parsed.loadedAdDetails);
      // Stored after the raise, so a handler run by it still reads the type from the previous
      // load.
      ad->adCreativeType_ = parsed.adCreativeType;
      return;
    case NativeMessageType::AdDisplayed:
      ad->AdDisplayed.RaiseWith(ad.get(), surface, std::nullopt);
      // Tests the type kept from the last load, not the one in this message. Listeners get
      // AdDisplayed first and AdDismissed once the consent layer closes, the same sequence as for
      // an ordinary ad.
      if (NativeConsentCreative::IsConsentCreative(ad->adCreativeType_)) ad->ShowConsentInsteadOfAd(surface);
      return;
    case NativeMessageType::AdClicked:
      ad->AdClicked.RaiseWith(ad.get(), surface, std::nullopt);
      return;
    case NativeMessageType::AdDismissed:
      ad->AdDismissed.RaiseWith(ad.get(), surface, std::nullopt);
      return;
    case NativeMessageType::AdSkipped:
      ad->raiseEvent(ad->AdSkipped);
      return;
    case NativeMessageType::AdFailedToDisplay:
      ad->AdFailedToDisplay.RaiseWith(ad.get(), surface, std::nullopt);
      return;
    case NativeMessageType::AdFailedToLoad:
      ad->OnAdFailedToLoad();
      return;
    case NativeMessageType::AdFailedMemoryThreshold:
      ad->AdFailedMemoryThreshold.RaiseWith(ad.get(), surface, parsed.stage);
      return;
  }
  AdLogger::Warning("NativeInterstitialAd: NativeInterstitialAd RaiseEventForNativeJsonMessage: Invalid NativeMessageType");
}

// The callback copies the surface name, because the reference points into a parsed message that
// ends with the entry point's call. It holds the wrapper weakly, so an open consent layer does not
// keep the ad alive; if the ad is gone by then, nothing is raised.
void NativeInterstitialAd::ShowConsentInsteadOfAd(const AdText& surfaceName) {
  NativeConsentCreative::ShowFirstLayer("NativeInterstitialAd: Failed to call ShowFirstLayer. Error: ",
                                        [weak = weak_from_this(), surfaceName] {
                                          if (const auto ad = weak.lock()) {
                                            ad->AdDismissed.RaiseWith(ad.get(), surfaceName, std::nullopt);
                                          }
                                        });
}

bool NativeInterstitialAd::Available() const { return NativeInterface::InterstitialAdIsAvailable(handle_); }

void NativeInterstitialAd::Precache() { NativeInterface::PrecacheInterstitialAd(handle_); }

void NativeInterstitialAd::Show(const AdText& surfaceName) { NativeInterface::ShowInterstitialAd(handle_, surfaceName); }

void NativeInterstitialAd::Show(const AdText& surfaceName, bool) { Show(surfaceName); }

// The return type is looked up in the namespace, so it means the struct. Inside the class the same
// name is this method, hence the "struct" keyword in the header.
std::optional<BrandedHudIcon> NativeInterstitialAd::BrandedHudIcon() const {
  return NativeInterface::InterstitialAdBrandedHudIcon(handle_);
}

AdText NativeInterstitialAd::OfferImageUrl() const { return NativeInterface::InterstitialAdOfferImageUrl(handle_); }

// Later calls do nothing, and the argument makes no difference. Once the wrapper has left the
// registry, a late message for its hash no longer finds it.
void NativeInterstitialAd::Dispose(bool) {
  if (disposed_) return;
  NativeInterface::DestroyInterstitialAd(handle_);
  registration_.Leave(handle_);
  disposed_ = true;
}

}  // namespace Qalvi::QADE

/*
 * Ties a C++ prestitial to its Java object: operations go out by handle, and messages come back
 * through a static entry point that finds the wrapper by hash. The creative type kept at load
 * decides at display whether the consent layer opens. Create enters the wrapper in the registry
 * and Dispose takes it out, so messages reach it only between the two.
 */
#include "Sdk/Ads/Native/NativePrestitialAd.h"

#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeAdMessage.h"
#include "Sdk/Ads/Native/NativeConsentCreative.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

// The handle has to be filled before Enter, which files the wrapper under it. The wrapper must be
// owned by a shared_ptr for the weak reference taken in ShowConsentInsteadOfAd.
std::shared_ptr<NativePrestitialAd> NativePrestitialAd::Create(const std::optional<std::string>& slotName) {
  std::shared_ptr<NativePrestitialAd> ad(new NativePrestitialAd(slotName));
  ad->handle_ = NativeInterface::CreatePrestitialAd(slotName);
  ad->registration_.Enter(ad->handle_, ad);
  return ad;
}

NativePrestitialAd::NativePrestitialAd(std::optional<std::string> slotName) : slotName_(std::move(slotName)) {}

// Logs a missing Dispose but does not make up for it; the Java object is not destroyed here.
NativePrestitialAd::~NativePrestitialAd() {
  if (!DisposedForRunTime()) AdLogger::Warning("Dispose() has not been called. This NativePrestitialAd object is leaking.");
}

void NativePrestitialAd::RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type) {
  const auto parsed = NativeAdMessage::CreateFromJson(message);
  // Unparsed text ends silently, while a parsed message with an unknown hash logs a warning.
  if (!parsed) return;
  const auto ad = Registry::Find(parsed->objectHashCode);
  if (!ad) {
    AdLogger::Warning("RaiseEventForNativeJsonMessage() NativePrestitialAd handle not found.");
    return;
  }
  // A type outside the enum, such as 8, matches no case and raises nothing.
  switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdLoaded:
      ad->raiseEvent(ad->AdLoaded);
      // Kept for the displayed message that follows. It is set after the raise, so a handler run
      // by AdLoaded still reads the earlier value.
      ad->adCreativeType_ = parsed->adCreativeType;
      break;
    case NativeMessageType::AdDisplayed:
      ad->OnAdDisplayed();
      // Comes after OnAdDisplayed so that the display is reported before the dismissal that the
      // consent layer leads to.
      if (NativeConsentCreative::IsConsentCreative(ad->adCreativeType_)) ad->ShowConsentInsteadOfAd();
      break;
    case NativeMessageType::AdClicked:
      ad->OnAdClicked();
      break;
    case NativeMessageType::AdDismissed:
      ad->raiseEvent(ad->AdDismissed);
      break;
    case NativeMessageType::AdSkipped:
      ad->raiseEvent(ad->AdSkipped);
      break;
    case NativeMessageType::AdFailedToDisplay:
      ad->OnAdFailedToDisplay();
      break;
    case NativeMessageType::AdFailedToLoad:
      ad->raiseEvent(ad->AdFailedToLoad);
      break;
    case NativeMessageType::AdFailedMemoryThreshold:
      ad->OnAdFailedMemoryThreshold(parsed->stage);
      break;
  }
}

// The weak reference lets the ad go away while the layer is open; the callback then does nothing.
// Otherwise the lock keeps the ad alive while AdDismissed is raised.
void NativePrestitialAd::ShowConsentInsteadOfAd() {
  NativeConsentCreative::ShowFirstLayer("[NativePrestitialAd] Failed to call ShowFirstLayer. Error: ",
                                        [weak = weak_from_this()] {
                                          if (const auto ad = weak.lock()) ad->raiseEvent(ad->AdDismissed);
                                        });
}

bool NativePrestitialAd::Available() const { return NativeInterface::PrestitialAdIsAvailable(handle_); }

void NativePrestitialAd::Precache() { NativeInterface::PrecachePrestitialAd(handle_); }

void NativePrestitialAd::Show() { NativeInterface::ShowPrestitialAdIfAvailable(handle_); }

// The flag makes a second call harmless to the Java object and the registry. It is set last, so if
// a step threw, another Dispose would run both again.
void NativePrestitialAd::Dispose(bool) {
  if (disposed_) return;
  NativeInterface::DestroyPrestitialAd(handle_);
  registration_.Leave(handle_);
  disposed_ = true;
}

}  // namespace Qalvi::QADE

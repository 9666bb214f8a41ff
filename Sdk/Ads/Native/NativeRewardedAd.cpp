/*
 * Passes each operation on a rewarded ad to NativeInterface with the handle obtained in Create,
 * and turns the SDK's messages back into events on the right wrapper. Both static entry points
 * find the wrapper by the hash text in the message, then choose the event by the numeric type. The
 * shared pointer from that lookup keeps the wrapper alive while its handlers run. Dispose ends the
 * path by destroying the native object and taking the wrapper out of the registry.
 */
#include "Sdk/Ads/Native/NativeRewardedAd.h"

#include <utility>
#include <vector>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeAdMessage.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

std::shared_ptr<NativeRewardedAd> NativeRewardedAd::Create(const std::optional<std::string>& slotName) {
  // The constructor is private, so std::make_shared cannot reach it. Registration waits until the
  // shared pointer and the handle both exist, because the registry is entered with both.
  std::shared_ptr<NativeRewardedAd> ad(new NativeRewardedAd(slotName));
  ad->handle_ = NativeInterface::CreateRewardedAd(slotName);
  ad->registration_.Enter(ad->handle_, ad);
  return ad;
}

NativeRewardedAd::NativeRewardedAd(std::optional<std::string> slotName) : slotName_(std::move(slotName)) {}

NativeRewardedAd::~NativeRewardedAd() {
  if (!DisposedForRunTime()) AdLogger::Warning("Dispose() has not been called.  This RewardedAd object is leaking.");
}

void NativeRewardedAd::RaiseEventForNativeJsonMessage(const std::optional<std::string>& message, std::int32_t type) {
  const auto parsed = NativeAdMessage::CreateFromJson(message);
  // Text that does not parse is dropped here without a warning; text that parses but names no
  // registered live wrapper is dropped with one.
  const auto ad = parsed ? Registry::Find(parsed->objectHashCode) : nullptr;
  if (!ad) {
    if (parsed) AdLogger::Warning("RaiseEventForNativeJsonMessage() RewardedAd handle not found.");
    return;
  }
  if (static_cast<NativeMessageType>(type) == NativeMessageType::AdLoaded) {
    ad->AdLoaded.RaiseWith(ad.get(), parsed->impressionId, parsed->loadedAdDetails);
  }
}

void NativeRewardedAd::RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type) {
  if (!message || message->empty()) {
    AdLogger::Warning("NativeRewardedAd RaiseEventForNativeMessage has invalid message");
    return;
  }
  const std::vector<std::string> pieces = SplitNativeMessage(*message, ':');
  const auto ad = Registry::Find(pieces[0]);
  if (!ad) {
    AdLogger::Warning("RaiseEventForNativeMessage() RewardedAd handle not found.");
    return;
  }
  // Does no range check of its own, so each case tests the piece count before using it.
  const auto piece = [&pieces](std::size_t index) -> AdText { return pieces[index]; };
  switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdDisplayed:
      if (pieces.size() >= 3) ad->AdDisplayed.RaiseWith(ad.get(), piece(1), false, piece(2));
      break;
    case NativeMessageType::AdClicked:
      if (pieces.size() >= 3) ad->AdClicked.RaiseWith(ad.get(), piece(1), false, piece(2));
      break;
    case NativeMessageType::AdDismissed:
      // The pieces are hash, credit flag, surface and impression id, hence four and not three.
      // Exactly "1" grants credit: "1234:1:home:imp-1" does, "1234:true:home:imp-1" does not.
      if (pieces.size() >= 4) ad->AdDismissedWithResult.RaiseWith(ad.get(), piece(2), pieces[1] == "1", piece(3));
      break;
    case NativeMessageType::AdFailedToDisplay:
      if (pieces.size() >= 3) ad->AdFailedToDisplay.RaiseWith(ad.get(), piece(1), false, piece(2));
      break;
    // The hash alone is enough here, since no further piece is read.
    case NativeMessageType::AdFailedToLoad:
      ad->OnAdFailedToLoad();
      break;
    case NativeMessageType::AdFailedMemoryThreshold:
      // The stage comes before the surface here.
      if (pieces.size() >= 3) ad->AdFailedMemoryThreshold.RaiseWith(ad.get(), piece(2), piece(1));
      break;
    // The loaded event needs details that come as JSON, so RaiseEventForNativeJsonMessage raises
    // it instead.
    case NativeMessageType::AdLoaded:
      break;
  }
}

bool NativeRewardedAd::Available() const { return NativeInterface::RewardedAdIsAvailable(handle_); }

std::optional<BrandedHudIcon> NativeRewardedAd::BrandedHudIcon() const {
  return NativeInterface::RewardedAdBrandedHudIcon(handle_);
}

AdText NativeRewardedAd::OfferImageUrl() const { return NativeInterface::RewardedAdOfferImageUrl(handle_); }

void NativeRewardedAd::Precache() { NativeInterface::PrecacheRewardedAd(handle_); }

void NativeRewardedAd::Show(const AdText& surfaceName) { NativeInterface::ShowRewardedAd(handle_, surfaceName); }

void NativeRewardedAd::DidPrompt(const AdText& surfaceName) { NativeInterface::DidPrompt(handle_, surfaceName); }

void NativeRewardedAd::DidPromptAccept(const AdText& surfaceName) {
  NativeInterface::DidPromptAccept(handle_, surfaceName);
}

void NativeRewardedAd::DidSurface(const AdText& surfaceName) { NativeInterface::DidSurface(handle_, surfaceName); }

void NativeRewardedAd::DidSurfaceClick(const AdText& surfaceName) {
  NativeInterface::DidSurfaceClick(handle_, surfaceName);
}

void NativeRewardedAd::DidNotOfferAd() { NativeInterface::DidNotOfferRewardedAd(handle_); }

void NativeRewardedAd::Dispose(bool) {
  // A repeated call must neither destroy the native object again nor leave the registry a second
  // time.
  if (disposed_) return;
  NativeInterface::DestroyRewardedAd(handle_);
  registration_.Leave(handle_);
  disposed_ = true;
}

}  // namespace Qalvi::QADE

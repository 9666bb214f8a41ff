/*
 * Answers the ad interfaces' questions straight from public members, so a test changes an ad by
 * writing a field and the next read sees it. Since no operation touches those members, an ad that
 * was shown or disposed of still reports the availability the test gave it.
 */
#pragma once
// Engine ads of one slot with a settable availability, to be handed out by a facade double or to be
// the sender of its events. Their operations do nothing.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/InterstitialAd.h"
#include "Sdk/Ads/Engine/PrestitialAd.h"
#include "Sdk/Ads/Engine/RewardedAd.h"

namespace Qalvi::QADE::Testing {

struct FakeInterstitialAd : InterstitialAd {
  explicit FakeInterstitialAd(std::string slot, bool available = false) : slot(std::move(slot)), available(available) {}
  std::optional<std::string> SlotName() const override { return slot; }
  bool Available() const override { return available; }
  // The word struct is needed: inside the class the plain name means this method, which hides the
  // type.
  std::optional<struct BrandedHudIcon> BrandedHudIcon() const override { return icon; }
  // Follows the icon, so the two cannot disagree: without an icon there is no address, and with
  // one it is whatever url the icon holds, which may be none too.
  AdText OfferImageUrl() const override { return icon ? icon->url : std::nullopt; }
  void Precache() override {}
  void Show(const AdText& /*surfaceName*/) override {}
  void Dispose() override {}

  std::string slot;
  bool available;
  std::optional<struct BrandedHudIcon> icon;
};

struct FakeRewardedAd : RewardedAd {
  explicit FakeRewardedAd(std::string slot, bool available = false) : slot(std::move(slot)), available(available) {}
  std::optional<std::string> SlotName() const override { return slot; }
  bool Available() const override { return available; }
  std::optional<struct BrandedHudIcon> BrandedHudIcon() const override { return icon; }
  AdText OfferImageUrl() const override { return icon ? icon->url : std::nullopt; }
  void Precache() override {}
  void Show(const AdText& /*surfaceName*/) override {}
  void DidPrompt(const AdText& /*surfaceName*/) override {}
  void DidPromptAccept(const AdText& /*surfaceName*/) override {}
  void DidSurface(const AdText& /*surfaceName*/) override {}
  void DidSurfaceClick(const AdText& /*surfaceName*/) override {}
  void DidNotOfferAd() override {}
  void Dispose() override {}

  std::string slot;
  bool available;
  std::optional<struct BrandedHudIcon> icon;
};

// Has no slot and no icon, so availability is all a test can set.
struct FakePrestitialAd : PrestitialAd {
  explicit FakePrestitialAd(bool available = false) : available(available) {}
  bool Available() const override { return available; }
  std::optional<std::string> SlotName() const override { return std::nullopt; }
  void Precache() override {}
  void Show() override {}
  void Dispose() override {}

  bool available;
};

}  // namespace Qalvi::QADE::Testing

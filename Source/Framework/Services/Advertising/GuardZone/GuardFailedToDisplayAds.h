/*
 * Binds the shared guard logic to each ad type: the template arguments choose the API and the two
 * event argument types, and each class supplies the call that shows its ad. The base class checks
 * availability and subscribes to the outcome events before it reaches ShowInternal here. The
 * outcome comes back through those events, not from ShowInternal.
 */
#pragma once
// The failed-to-display guards of the three full-screen ad types.

#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiInterstitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiPrestitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiRewardedAd.h"
#include "Source/Framework/Services/Advertising/GuardZone/GuardFailedToDisplayAbstract.h"

namespace TovelGames::Framework::Services::Advertising::GuardZone {

class GuardFailedToDisplayInterstitialAd final
    : public GuardFailedToDisplayAbstract<AdTypes::IAdTypeApiInterstitialAd, AdEventArgs::InterstitialAdEventArgs,
                                          AdEventArgs::InterstitialAdFailedToDisplayEventArgs> {
 public:
  // The base constructor throws when onFinalize is empty but accepts an empty api: such a guard
  // reports itself unavailable.
  GuardFailedToDisplayInterstitialAd(const std::shared_ptr<AdTypes::IAdTypeApiInterstitialAd>& api,
                                     FinalizeCallback onFinalize)
      : GuardFailedToDisplayAbstract(api, std::move(onFinalize)) {}

 protected:
  void ShowInternal(const AdEventArgs::NullableText& surfaceName) override {
    // The base holds the API weakly, so it is locked again here; the local shared pointer keeps it
    // alive until Show returns.
    if (const auto api = this->api()) api->Show(surfaceName);
  }
};

// Prestitials take no surface name.
class GuardFailedToDisplayPrestitialAd final
    : public GuardFailedToDisplayAbstract<AdTypes::IAdTypeApiPrestitialAd, AdEventArgs::PrestitialAdEventArgs,
                                          AdEventArgs::PrestitialAdFailedToDisplayEventArgs> {
 public:
  GuardFailedToDisplayPrestitialAd(const std::shared_ptr<AdTypes::IAdTypeApiPrestitialAd>& api,
                                   FinalizeCallback onFinalize)
      : GuardFailedToDisplayAbstract(api, std::move(onFinalize)) {}

 protected:
  // A name given to the guard is accepted for the common interface and ignored.
  void ShowInternal(const AdEventArgs::NullableText&) override {
    if (const auto api = this->api()) api->Show();
  }
};

class GuardFailedToDisplayRewardedAd final
    : public GuardFailedToDisplayAbstract<AdTypes::IAdTypeApiRewardedAd, AdEventArgs::RewardedAdEventArgs,
                                          AdEventArgs::RewardedAdFailedToDisplayEventArgs> {
 public:
  GuardFailedToDisplayRewardedAd(const std::shared_ptr<AdTypes::IAdTypeApiRewardedAd>& api,
                                 FinalizeCallback onFinalize)
      : GuardFailedToDisplayAbstract(api, std::move(onFinalize)) {}

 protected:
  // Called after the outcome handlers are subscribed, so a failure raised during Show itself still
  // reaches onFinalize.
  void ShowInternal(const AdEventArgs::NullableText& surfaceName) override {
    if (const auto api = this->api()) api->Show(surfaceName);
  }
};

}  // namespace TovelGames::Framework::Services::Advertising::GuardZone

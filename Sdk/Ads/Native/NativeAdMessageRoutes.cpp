/*
 * Ties each ad and credit message name of the SDK to the static entry point that handles it and
 * the type code it is called with. Register() walks the table once and gives the receiver one
 * handler per row; when a message arrives, that handler unpacks the text and calls the entry
 * point, which finds the object concerned. The table is constant and holds no object, so wrappers
 * may come and go without any change here. A new message needs a row whose entry point reads the
 * form, JSON or plain text, in which the SDK sends it.
 */
#include "Sdk/Ads/Native/NativeAdMessageRoutes.h"

#include <array>

#include "Engine/Scene/Component.h"
#include "Sdk/Ads/Native/NativeBannerAd.h"
#include "Sdk/Ads/Native/NativeCredit.h"
#include "Sdk/Ads/Native/NativeCustomContentLoader.h"
#include "Sdk/Ads/Native/NativeDynamicAdPlacement.h"
#include "Sdk/Ads/Native/NativeInterstitialAd.h"
#include "Sdk/Ads/Native/NativePrestitialAd.h"
#include "Sdk/Ads/Native/NativeRewardedAd.h"

namespace Qalvi::QADE {

namespace {

// Brings the separate enumerations of the owning classes to one integer type, so that their rows
// fit one table. The entry point casts the number back to its own enumeration, so a code means
// something only together with the entry point in the same row.
template <class Kind>
constexpr std::int32_t Code(Kind kind) {
  return static_cast<std::int32_t>(kind);
}

using Banner = NativeBannerAd::NativeMessageType;
using Interstitial = NativeInterstitialAd::NativeMessageType;
using Prestitial = NativePrestitialAd::NativeMessageType;
using Rewarded = NativeRewardedAd::NativeMessageType;
using Placement = NativeDynamicAdPlacement::NativeMessageType;
using Content = NativeCustomContentLoader::NativeMessageType;
using CreditMessage = NativeCredit::NativeMessageType;

// Serves all five banner rows. Here and below, the pointer's type is taken from the function, so a
// row whose function does not fit EntryPoint fails to compile.
constexpr auto BannerJson = &NativeBannerAd::RaiseEventForNativeJsonMessage;
// Serves all eight interstitial rows, loaded and failed alike, in the JSON form.
constexpr auto InterstitialJson = &NativeInterstitialAd::RaiseEventForNativeJsonMessage;
// Takes the same eight kinds of message as the interstitial, but with codes from its own
// enumeration.
constexpr auto PrestitialJson = &NativePrestitialAd::RaiseEventForNativeJsonMessage;
// Used for the loaded message alone; the other rewarded rows go to the plain text entry point.
constexpr auto RewardedJson = &NativeRewardedAd::RaiseEventForNativeJsonMessage;
// Takes the six remaining rewarded messages. Moving a row between the two rewarded entry points
// changes how its text is read, not just where it goes.
constexpr auto RewardedText = &NativeRewardedAd::RaiseEventForNativeMessage;
// Takes the icon rows, the memory-threshold row and the full-screen rows except loaded. The name
// "OnDapIconLoaded" is spelt differently from "OnDAPIconDisplayed", and each name is registered
// exactly as its row spells it.
constexpr auto PlacementText = &NativeDynamicAdPlacement::RaiseEventForNativeMessage;
// Used for "OnFullScreenAdLoaded" only.
constexpr auto PlacementJson = &NativeDynamicAdPlacement::RaiseEventForNativeJsonMessage;
// Takes the two load results and the two click results of custom content.
constexpr auto ContentText = &NativeCustomContentLoader::RaiseEventForNativeMessage;
// Used for the message that credit is available; the answers to a validation have an entry point
// of their own.
constexpr auto CreditAnnouncement = &NativeCredit::RaiseEventForNativeMessage;
// Takes both validation results, which only the type code tells apart.
constexpr auto CreditAnswer = &NativeCredit::RaiseEventWithParameterForNativeMessage;

// The SDK sends no banner failed-to-load message.
constexpr std::array kRoutes{
    NativeAdMessageRoute{"OnBannerAdLoaded", BannerJson, Code(Banner::AdLoaded)},
    NativeAdMessageRoute{"OnBannerAdDisplayed", BannerJson, Code(Banner::AdDisplayed)},
    NativeAdMessageRoute{"OnBannerAdClicked", BannerJson, Code(Banner::AdClicked)},
    NativeAdMessageRoute{"OnBannerAdFailedToDisplay", BannerJson, Code(Banner::AdFailedToDisplay)},
    NativeAdMessageRoute{"OnBannerAdFailedMemoryThreshold", BannerJson, Code(Banner::AdFailedMemoryThreshold)},
    NativeAdMessageRoute{"OnInterstitialAdLoaded", InterstitialJson, Code(Interstitial::AdLoaded)},
    NativeAdMessageRoute{"OnInterstitialAdDisplayed", InterstitialJson, Code(Interstitial::AdDisplayed)},
    NativeAdMessageRoute{"OnInterstitialAdClicked", InterstitialJson, Code(Interstitial::AdClicked)},
    NativeAdMessageRoute{"OnInterstitialAdDismissed", InterstitialJson, Code(Interstitial::AdDismissed)},
    NativeAdMessageRoute{"OnInterstitialAdSkipped", InterstitialJson, Code(Interstitial::AdSkipped)},
    NativeAdMessageRoute{"OnInterstitialAdFailedToDisplay", InterstitialJson, Code(Interstitial::AdFailedToDisplay)},
    NativeAdMessageRoute{"OnInterstitialAdFailedToLoad", InterstitialJson, Code(Interstitial::AdFailedToLoad)},
    NativeAdMessageRoute{"OnInterstitialAdFailedMemoryThreshold", InterstitialJson,
                         Code(Interstitial::AdFailedMemoryThreshold)},
    NativeAdMessageRoute{"OnPrestitialAdLoaded", PrestitialJson, Code(Prestitial::AdLoaded)},
    NativeAdMessageRoute{"OnPrestitialAdDisplayed", PrestitialJson, Code(Prestitial::AdDisplayed)},
    NativeAdMessageRoute{"OnPrestitialAdClicked", PrestitialJson, Code(Prestitial::AdClicked)},
    NativeAdMessageRoute{"OnPrestitialAdDismissed", PrestitialJson, Code(Prestitial::AdDismissed)},
    NativeAdMessageRoute{"OnPrestitialAdSkipped", PrestitialJson, Code(Prestitial::AdSkipped)},
    NativeAdMessageRoute{"OnPrestitialAdFailedToDisplay", PrestitialJson, Code(Prestitial::AdFailedToDisplay)},
    NativeAdMessageRoute{"OnPrestitialAdFailedToLoad", PrestitialJson, Code(Prestitial::AdFailedToLoad)},
    NativeAdMessageRoute{"OnPrestitialAdFailedMemoryThreshold", PrestitialJson, Code(Prestitial::AdFailedMemoryThreshold)},
    NativeAdMessageRoute{"OnRewardedAdLoaded", RewardedJson, Code(Rewarded::AdLoaded)},
    NativeAdMessageRoute{"OnRewardedAdDisplayed", RewardedText, Code(Rewarded::AdDisplayed)},
    NativeAdMessageRoute{"OnRewardedAdClicked", RewardedText, Code(Rewarded::AdClicked)},
    NativeAdMessageRoute{"OnRewardedAdDismissed", RewardedText, Code(Rewarded::AdDismissed)},
    NativeAdMessageRoute{"OnRewardedAdFailedToDisplay", RewardedText, Code(Rewarded::AdFailedToDisplay)},
    NativeAdMessageRoute{"OnRewardedAdFailedToLoad", RewardedText, Code(Rewarded::AdFailedToLoad)},
    NativeAdMessageRoute{"OnRewardedAdFailedMemoryThreshold", RewardedText, Code(Rewarded::AdFailedMemoryThreshold)},
    NativeAdMessageRoute{"OnDapIconLoaded", PlacementText, Code(Placement::DAPIconLoaded)},
    NativeAdMessageRoute{"OnDAPIconDisplayed", PlacementText, Code(Placement::DAPIconDisplayed)},
    NativeAdMessageRoute{"OnDAPIconClicked", PlacementText, Code(Placement::DAPIconClicked)},
    NativeAdMessageRoute{"OnDAPIconFailedToDisplay", PlacementText, Code(Placement::DAPIconFailedToDisplay)},
    NativeAdMessageRoute{"OnDAPFailedMemoryThreshold", PlacementText, Code(Placement::DAPFailedMemoryThreshold)},
    NativeAdMessageRoute{"OnFullScreenAdDisplayed", PlacementText, Code(Placement::FullScreenAdDisplayed)},
    NativeAdMessageRoute{"OnFullScreenAdClicked", PlacementText, Code(Placement::FullScreenAdClicked)},
    NativeAdMessageRoute{"OnFullScreenAdFailedToDisplay", PlacementText, Code(Placement::FullScreenAdFailedToDisplay)},
    NativeAdMessageRoute{"OnFullScreenAdFailedToLoad", PlacementText, Code(Placement::FullScreenAdFailedToLoad)},
    NativeAdMessageRoute{"OnFullScreenAdLoaded", PlacementJson, Code(Placement::FullScreenAdLoaded)},
    NativeAdMessageRoute{"OnFullScreenAdDismissed", PlacementText, Code(Placement::FullScreenAdDismissed)},
    NativeAdMessageRoute{"OnCustomContentLoaded", ContentText, Code(Content::ContentLoaded)},
    NativeAdMessageRoute{"OnCustomContentFailedToLoad", ContentText, Code(Content::ContentFailedToLoad)},
    NativeAdMessageRoute{"OnHandledClick", ContentText, Code(Content::HandledClick)},
    NativeAdMessageRoute{"OnFailedHandleClick", ContentText, Code(Content::FailedHandleClick)},
    NativeAdMessageRoute{"OnCreditAvailable", CreditAnnouncement, Code(CreditMessage::CreditAvailable)},
    NativeAdMessageRoute{"OnValidationSuccess", CreditAnswer, Code(CreditMessage::ValidationSuccess)},
    NativeAdMessageRoute{"OnValidationFailure", CreditAnswer, Code(CreditMessage::ValidationFailure)},
};

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run.
std::span<const NativeAdMessageRoute> NativeAdMessageRoutes::All() { return kRoutes; }

void NativeAdMessageRoutes::Register(stavo::Component& receiver) {
  for (const NativeAdMessageRoute& route : kRoutes) {
    // The handler captures the function pointer and the code by value, so it depends on neither
    // the receiver nor the loop variable.
    receiver.RegisterMessage(std::string(route.message), [entryPoint = route.entryPoint, type = route.type](
                                                             const sys::Object& value) {
      // A value that is not a string still reaches the entry point, as none. For a banner row that
      // ends as an empty message, which finds no banner and logs a warning.
      const auto* text = value.As<std::string>();
      entryPoint(text ? std::optional<std::string>(*text) : std::nullopt, type);
    });
  }
}

}  // namespace Qalvi::QADE

/*
 * Holds compile-time names and enums without any state. The Builder and the Fetcher of AdsContext
 * reach an entry through the same key constant, which keeps writer and reader in step when a key's
 * text changes. The slot group names also become part of the test slots' names and definitions.
 */
#pragma once
// The advertising service's fixed vocabulary: the settings keys of "AdsContext", slot groups,
// mediators and environments.

#include <array>
#include <cstdint>
#include <string_view>

namespace TovelGames::Framework::Services::Advertising {

// The Fetcher answers TopCenter when no position is stored.
enum class BannerPosition : std::int32_t { TopCenter = 0, Centered = 1, BottomCenter = 2 };

struct AdsConsts {
  // The texts follow no single spelling, so a key cannot be derived from its constant's name:
  // KeyAdSlotPickBehavior, for example, is "adSlotsSelectBehaviors". Use the constants instead of
  // retyping the text.
  struct Context {
    static constexpr std::string_view Name = "AdsContext";
    static constexpr std::string_view KeyQADEAppId = "QADEAppId";
    // Reading this list fails when it is absent, while the test list below is optional. Both hold
    // an AdSlotStoreList.
    static constexpr std::string_view KeyAdSlots = "adSlots";
    static constexpr std::string_view KeyTestAdSlots = "testAdSlots";
    static constexpr std::string_view KeyConfigDefaultBannerPosition = "configDefaultBannerPosition";
    static constexpr std::string_view KeyConfigEagerReloadExpiredAd = "configEagerReloadExpiredAd";
    static constexpr std::string_view KeyConfigContinueLoadingInterstitial = "configContinueLoadingInterstitial";
    static constexpr std::string_view KeyConfigDefaultMediator = "configDefaultMediator";
    static constexpr std::string_view KeyConfigAutomatedInAppPurchaseTrackingEnabled =
        "configAutomatedInAppPurchaseTrackingEnabled";
    static constexpr std::string_view KeyAdSlotPickBehavior = "adSlotsSelectBehaviors";
    static constexpr std::string_view KeyAdmobAppIdentifier = "admobappidentifier";
    static constexpr std::string_view KeyApplovinSdkKey = "applovinsdkkey";
    static constexpr std::string_view KeyVungleAppID = "vungleappid";
    static constexpr std::string_view KeyHeliumAppId = "heliumappid";
    static constexpr std::string_view KeyHeliumAppSignature = "heliumappsignature";
  };

  struct AdSlotGroup {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Qalvi = "Qalvi";
    static constexpr std::string_view GAM = "GAM";
    static constexpr std::string_view Helium = "Helium";
    static constexpr std::string_view AppLovin = "AppLovin";
    // Covers two of the five groups; Default, Qalvi and AppLovin are not in it. The array size has
    // to change with the list.
    static std::array<std::string_view, 2> Mediators() { return {GAM, Helium}; }
  };

  // The Builder stores this enum, not a group's string, under "configDefaultMediator"; a value of
  // another type there makes the Fetcher throw.
  enum class Mediator : std::int32_t { GAM = 0, Helium = 1, AppLovin = 2 };

  struct Environment {
    static constexpr std::string_view Staging = "Staging";
    static constexpr std::string_view Production = "Production";
    static std::array<std::string_view, 2> Values() { return {Staging, Production}; }
  };

  struct ErrorString {
    static constexpr std::string_view ContextValidationError =
        "ATTENTION: ADVERTISING SERVICE CANNOT WORK DUE TO ERROR MESSAGE(S) ABOVE!";
  };

  // The ad units of the "ad_request" analytics event.
  struct Analytics {
    static constexpr std::string_view InfoBanner = "BANNER";
    static constexpr std::string_view InfoInterstitial = "INTERSTITIAL";
    static constexpr std::string_view InfoRewardedAd = "REWARDED_VID";
    static constexpr std::string_view InfoPrestitial = "PRESTITIAL";
    static constexpr std::string_view InfoCustomContent = "CUSTOM_CONTENT";
  };
};

}  // namespace TovelGames::Framework::Services::Advertising

/*
 * Holds the fixed tables that say which Java classes and methods the native ad SDK offers and what
 * kind of value each method answers. The tables are plain constant data with no behaviour: one for
 * the entry class's static methods and one for each configuration class that has instance methods.
 * Two accessors hand them out as spans, so callers read the tables in place without copying them.
 * A method is added, removed or given another result kind by editing its row here.
 */
#include "Engine/AdSdk/NativeAdSdkSurface.h"

#include <array>

namespace stavo::native_ad_sdk {
namespace {

using enum JavaResultKind;

// The result kinds can stand bare in the rows because of the using enum declaration above. The
// comment rows only group the entries; the array itself is flat, and its length follows from the
// rows.
constexpr JavaMethodShape kHelperStatics[] = {
    // start and session
    {"start", Void}, {"startStandInAdLoad", Void}, {"pause", Void}, {"resume", Void},
    {"isStarted", Boolean}, {"isPaused", Boolean}, {"setEnvironment", Void}, {"setDefaultMediator", Void},
    {"version", Text}, {"retrieveAuthSession", Void}, {"getAnonymousQid", Text}, {"getPlayerId", Text},
    {"setQadeAppLoadId", Object},
    // queries
    {"getLastBannerImpressionDetails", Text}, {"getLastFullScreenImpressionDetails", Text},
    {"getPrivacyPolicy", Text}, {"getAdsNetworkInfo", Text}, {"showMediationDebugger", Boolean},
    {"getNativeScreenHeight", Int}, {"getNativeScreenWidth", Int},
    {"convertAdWidthAndHeightInDpToPixels", Text},
    // logging and memory
    {"enableLog", Void}, {"enableMemoryLog", Void}, {"enableMemoryThreshold", Void},
    {"setMemoryThresholdValue", Void},
    // banner
    {"createBannerView", Object}, {"setBannerAdPosition", Void}, {"showBannerAd", Void}, {"hide", Void},
    {"destroyBannerAd", Void},
    // dynamic ad placement
    {"createDAPView", Object}, {"precacheDAP", Void}, {"showDAPIcon", Void}, {"hideDAPIcon", Void},
    {"destroyDAP", Void},
    // interstitial and prestitial
    {"createInterstitialAd", Object}, {"precacheInterstitialAd", Void}, {"isInterstitialAdAvailable", Boolean},
    {"showInterstitialAd", Void}, {"destroyInterstitialAd", Void}, {"getAdCreativeType", Text},
    {"createPrestitialAd", Object}, {"precachePrestitialAd", Void}, {"isPrestitialAdAvailable", Boolean},
    {"showIfAvailable", Void}, {"destroyPrestitialAd", Void},
    // rewarded and credits
    {"createRewardedAd", Object}, {"precacheRewardedAd", Void}, {"isRewardedAdAvailable", Boolean},
    {"showRewardedAd", Void}, {"destroyRewardedAd", Void}, {"getOfferImageURL", Text},
    {"getBrandedHudIcon", Text}, {"didPrompt", Void}, {"didPromptAccept", Void}, {"didSurface", Void},
    {"didSurfaceClick", Void}, {"didNotOfferAd", Void}, {"validateCredit", Void},
    {"notifyCreditProcessed", Void},
    // custom content
    {"createCustomContentLoader", Object}, {"loadCustomContent", Void}, {"destroyCustomContentLoader", Void},
    {"trackDisplayedCustomContent", Void}, {"trackClickedCustomContent", Void},
    {"trackAndHandleClickedCustomContent", Void}, {"trackFailedToDisplayCustomContent", Void},
    {"destroyCustomContent", Void},
    // targeting, consent and reports
    {"addCustomTargetingParameterToUserContext", Void}, {"setGDPRConsent", Void},
    {"setShouldCollectConsent", Void}, {"setConsentManagementConfigAttributes", Void}, {"reportEvent", Void},
};

constexpr JavaMethodShape kClientConfigOptionsMethods[] = {
    {"setDevelopmentModeEnabled", Void},
    {"setStandInAdLoadEnabled", Void},
    {"setContinueLoadingEnabled", Void},
    {"setNetworksTestModeEnabled", Void},
};

// Custom targeting parameters are only removed through this class. Adding one is a static method
// of the helper class, addCustomTargetingParameterToUserContext, so its row is in kHelperStatics.
constexpr JavaMethodShape kUserContextMethods[] = {
    {"setAppNetworkUserId", Void}, {"setPlayerId", Void},        {"setQLiveId", Void},
    {"setQLiveToken", Void},       {"setFacebookId", Void},      {"setFacebookToken", Void},
    {"setPobId", Void},            {"setPobToken", Void},        {"setUserAuthInfo", Void},
    {"removeCustomTargetingParameter", Void}, {"removeAllCustomTargetingParameters", Void},
};

constexpr JavaMethodShape kULMContextMethods[] = {
    {"addAttribute", Void},
    {"removeAttribute", Void},
    {"keyExists", Boolean},
};

// Each entry holds a span over one of the arrays above, so those arrays must keep static storage
// and be declared before this one. An empty pair of braces gives an empty span: the class exists
// but has no methods. The size is written out, so a sixth class needs the 5 changed as well.
const std::array<ConfigClassShape, 5> kConfigClasses{{
    {kClientConfigOptionsClass, kClientConfigOptionsMethods},
    {kUserContextClass, kUserContextMethods},
    {kULMContextClass, kULMContextMethods},
    {kMediatorContextClass, {}},
    {kQadeContextClass, {}},
}};

}  // namespace

// The array converts to a span that carries its length. It views static storage, so callers may
// keep it for the whole run.
std::span<const JavaMethodShape> HelperStaticMethods() { return kHelperStatics; }

std::span<const ConfigClassShape> ConfigClasses() { return kConfigClasses; }

}  // namespace stavo::native_ad_sdk

/*
 * Holds constant strings and no behaviour. Native code picks a class name and a member name from
 * here, and Java resolves both as text at run time. The compiler therefore checks the constant's
 * identifier but not its value: a wrong value builds and shows up when the lookup is made. A
 * rename on the Java side needs the same edit here.
 */
#pragma once
// The names the native ad SDK is reached by: its Java classes, the receiver object its messages go to
// and every Java method the native path calls. Fixed at compile time; shared by every native caller so
// that a name is spelled once.

#include <string_view>

#include "Engine/Java/Catalogue/JavaCatalogue.h"

namespace Qalvi::QADE {

// Used as a scope for constants, so no instance is needed. The views refer to string literals,
// which last as long as the process, so a copied view stays valid.
struct NativeInterfaceNames {
  // The scene object the SDK's messages are delivered to.
  static constexpr std::string_view NativeMessageReceiverObjectName = "QalviMobileAdsObject";
  // The engine's own player class; its static field "currentActivity" holds the current activity.
  static constexpr std::string_view StavoPlayerClass = stavo::kJavaPlayerClass;
  // The class names from here on are in Java's dotted form, the one Class.forName takes. JNI's
  // FindClass takes slashes instead (com/qalvi/...), so keep the form uniform for the code that
  // looks them up.
  static constexpr std::string_view StavoHelperClass = "com.qalvi.sdk.mobileads.stavo.StavoHelper";
  static constexpr std::string_view UserContextClass = "com.qalvi.sdk.mobileads.config.UserContext";
  static constexpr std::string_view ULMContextClass = "com.qalvi.sdk.mobileads.config.ULMContext";
  // NativeMediatorContext holds an object of this class, made from a mediator name and a JSON
  // text.
  static constexpr std::string_view MediatorContextClass = "com.qalvi.sdk.mobileads.config.MediatorContext";
  // Its object is made over the objects of the context classes, so those have to exist first.
  static constexpr std::string_view QadeContextClass = "com.qalvi.sdk.mobileads.config.QadeContext";
  static constexpr std::string_view ClientConfigOptionsClass = "com.qalvi.sdk.mobileads.config.ClientConfigOptions";
  static constexpr std::string_view QapAnonymousAuthorizationClass =
      "com.qalvi.sdk.mobileads.auth.QapAnonymousAuthorization";
  // Names a static field despite the suffix of the constant. It has to be read with a field
  // lookup; a method lookup under this name does not match it.
  static constexpr std::string_view CurrentActivityMethod = "currentActivity";
  // The platform's display constants and the default density among them.
  static constexpr std::string_view DisplayMetricsClass = "android.util.DisplayMetrics";
  // A static field as well, not a method. Android sizes scale by it: pixels = dp * densityDpi /
  // 160, so 50 dp on a 320 dpi screen is 100 pixels.
  static constexpr std::string_view DensityDefaultField = "DENSITY_DEFAULT";

  // Java method names.
  static constexpr std::string_view GetSharedInstanceMethod = "getSharedInstance";
  // The values carry no class and no signature. The caller has to pair each with the right class
  // or object and with arguments the Java method accepts.
  static constexpr std::string_view StartMethod = "start";
  static constexpr std::string_view StartStandInAdLoadMethod = "startStandInAdLoad";
  static constexpr std::string_view PauseMethod = "pause";
  static constexpr std::string_view ResumeMethod = "resume";
  static constexpr std::string_view IsStartedMethod = "isStarted";
  static constexpr std::string_view IsPausedMethod = "isPaused";
  static constexpr std::string_view SetEnvironmentMethod = "setEnvironment";
  static constexpr std::string_view SetDefaultMediatorMethod = "setDefaultMediator";
  static constexpr std::string_view VersionMethod = "version";
  // Banner and full-screen details have separate getters, and there is no common one among these
  // names.
  static constexpr std::string_view GetLastBannerImpressionDetailsMethod = "getLastBannerImpressionDetails";
  static constexpr std::string_view GetLastFullScreenImpressionDetailsMethod = "getLastFullScreenImpressionDetails";
  static constexpr std::string_view GetNativeScreenHeightMethod = "getNativeScreenHeight";
  static constexpr std::string_view GetNativeScreenWidthMethod = "getNativeScreenWidth";
  // The names for an ad format follow its life: create, precache, ask for availability, show,
  // destroy. Not every format has all of them here; the banner, for one, has no precache or
  // availability name.
  static constexpr std::string_view CreateBannerViewMethod = "createBannerView";
  static constexpr std::string_view SetBannerAdPositionMethod = "setBannerAdPosition";
  static constexpr std::string_view ShowBannerAdMethod = "showBannerAd";
  static constexpr std::string_view CreateDAPViewMethod = "createDAPView";
  static constexpr std::string_view ShowDAPIconMethod = "showDAPIcon";
  static constexpr std::string_view ShowInterstitialAdMethod = "showInterstitialAd";
  static constexpr std::string_view GetPrivacyPolicyMethod = "getPrivacyPolicy";
  static constexpr std::string_view GetAdsNetworkInfoMethod = "getAdsNetworkInfo";
  static constexpr std::string_view ShowMediationDebuggerMethod = "showMediationDebugger";
  static constexpr std::string_view ShowRewardedAdMethod = "showRewardedAd";
  // Carries no ad format in its name, unlike "hideDAPIcon" below, so the target object or class
  // alone decides what is hidden.
  static constexpr std::string_view HideMethod = "hide";
  // The constant puts DAP first while the Java name has it in the middle; search for the value
  // when tracing a call into Java.
  static constexpr std::string_view DAPHideIconMethod = "hideDAPIcon";
  static constexpr std::string_view DestroyBannerAdMethod = "destroyBannerAd";
  static constexpr std::string_view DestroyDAPMethod = "destroyDAP";
  static constexpr std::string_view DestroyInterstitialAdMethod = "destroyInterstitialAd";
  // The prestitial has create, precache, availability and destroy names but no "showPrestitialAd".
  // NativePrestitialAd::Show goes through a show-if-available call instead.
  static constexpr std::string_view DestroyPrestitialAdMethod = "destroyPrestitialAd";
  static constexpr std::string_view DestroyRewardedAdMethod = "destroyRewardedAd";
  static constexpr std::string_view CreateRewardedAdMethod = "createRewardedAd";
  static constexpr std::string_view IsRewardedAdAvailableMethod = "isRewardedAdAvailable";
  static constexpr std::string_view IsInterstitialAdAvailableMethod = "isInterstitialAdAvailable";
  static constexpr std::string_view IsPrestitialAdAvailableMethod = "isPrestitialAdAvailable";
  static constexpr std::string_view GetOfferImageURLMethod = "getOfferImageURL";
  static constexpr std::string_view GetBrandedHudIconMethod = "getBrandedHudIcon";
  static constexpr std::string_view GetAdCreativeTypeMethod = "getAdCreativeType";
  // The four prompt and surface names come in pairs, the event and its follow-up: didPrompt with
  // didPromptAccept, didSurface with didSurfaceClick. The shorter value is a prefix of the longer,
  // so a cut-off name is still a valid one for another event.
  static constexpr std::string_view DidPromptMethod = "didPrompt";
  static constexpr std::string_view DidPromptAcceptMethod = "didPromptAccept";
  static constexpr std::string_view DidSurfaceMethod = "didSurface";
  static constexpr std::string_view DidSurfaceClickMethod = "didSurfaceClick";
  static constexpr std::string_view DidNotOfferAdMethod = "didNotOfferAd";
  static constexpr std::string_view NotifyCreditProcessedMethod = "notifyCreditProcessed";
  static constexpr std::string_view CreateInterstitialAdMethod = "createInterstitialAd";
  static constexpr std::string_view PrecacheInterstitialAdMethod = "precacheInterstitialAd";
  static constexpr std::string_view PrecachePrestitialAdMethod = "precachePrestitialAd";
  static constexpr std::string_view PrecacheRewardedAdMethod = "precacheRewardedAd";
  static constexpr std::string_view PrecacheDAPMethod = "precacheDAP";
  static constexpr std::string_view CreatePrestitialAdMethod = "createPrestitialAd";
  // Names no ad format, so it means something only together with the object it is called on.
  static constexpr std::string_view ShowIfAvailableMethod = "showIfAvailable";
  // The method every Java object inherits from Object. Messages from the SDK carry an object hash
  // code, and the ad wrappers are found by it, so the hash must come from the same Java object
  // that sends the messages.
  static constexpr std::string_view HashCodeMethod = "hashCode";
  static constexpr std::string_view ValidateCreditMethod = "validateCredit";
  // The setters from here to setUserAuthInfo take identity data. Where a service has both an id
  // and a token, each has its own setter, and the compiler cannot catch a swap because the
  // constants share one type.
  static constexpr std::string_view SetAppNetworkUserIdMethod = "setAppNetworkUserId";
  static constexpr std::string_view SetPlayerIdMethod = "setPlayerId";
  static constexpr std::string_view SetQLiveIdMethod = "setQLiveId";
  static constexpr std::string_view SetQLiveTokenMethod = "setQLiveToken";
  static constexpr std::string_view SetFacebookIdMethod = "setFacebookId";
  static constexpr std::string_view SetFacebookTokenMethod = "setFacebookToken";
  static constexpr std::string_view SetPobIdMethod = "setPobId";
  static constexpr std::string_view SetPobTokenMethod = "setPobToken";
  static constexpr std::string_view SetUserAuthInfoMethod = "setUserAuthInfo";
  // The Java name ends in "ToUserContext", but the two remove names below have no such ending. Do
  // not derive one from the other.
  static constexpr std::string_view AddCustomTargetingParameterMethod = "addCustomTargetingParameterToUserContext";
  // Differs from the next name, which removes all parameters, by more than a plural: "All" comes
  // right after "remove".
  static constexpr std::string_view RemoveCustomTargetingParameterMethod = "removeCustomTargetingParameter";
  static constexpr std::string_view RemoveAllCustomTargetingParametersMethod = "removeAllCustomTargetingParameters";
  static constexpr std::string_view SetConsentManagementConfigAttributesMethod = "setConsentManagementConfigAttributes";
  static constexpr std::string_view SetShouldCollectConsentMethod = "setShouldCollectConsent";
  // "ULMContext" is part of the constant's name alone; the Java methods are plain addAttribute,
  // removeAttribute and keyExists. The longer identifiers keep the owner visible at the call.
  static constexpr std::string_view AddAttributeULMContextMethod = "addAttribute";
  static constexpr std::string_view RemoveAttributeULMContextMethod = "removeAttribute";
  static constexpr std::string_view KeyExistsULMContextMethod = "keyExists";
  static constexpr std::string_view EnableLogMethod = "enableLog";
  static constexpr std::string_view EnableMemoryLogMethod = "enableMemoryLog";
  static constexpr std::string_view EnableMemoryThresholdMethod = "enableMemoryThreshold";
  // Names a method like its neighbours although the constant has no "Method" suffix. It is the
  // setter's name, not a threshold.
  static constexpr std::string_view SetMemoryThresholdValue = "setMemoryThresholdValue";
  static constexpr std::string_view SetDevelopmentModeEnabledMethod = "setDevelopmentModeEnabled";
  static constexpr std::string_view SetStandInAdLoadEnabledMethod = "setStandInAdLoadEnabled";
  static constexpr std::string_view SetContinueLoadingEnabledMethod = "setContinueLoadingEnabled";
  // Custom content involves two kinds of object, the loader and the content, and each has its own
  // destroy name below.
  static constexpr std::string_view CreateCustomContentLoaderMethod = "createCustomContentLoader";
  static constexpr std::string_view LoadCustomContentMethod = "loadCustomContent";
  static constexpr std::string_view DestroyCustomContentLoaderMethod = "destroyCustomContentLoader";
  static constexpr std::string_view TrackFailedToDisplayCustomContentMethod = "trackFailedToDisplayCustomContent";
  static constexpr std::string_view TrackDisplayedCustomContentMethod = "trackDisplayedCustomContent";
  // Shares its beginning with destroyCustomContentLoader, so check the ending when choosing
  // between them.
  static constexpr std::string_view DestroyCustomContentMethod = "destroyCustomContent";
  // One of two click names; the next lacks "AndHandle". Both are valid methods, so choosing the
  // other gives no lookup error.
  static constexpr std::string_view TrackAndHandleClickedCustomContentMethod = "trackAndHandleClickedCustomContent";
  static constexpr std::string_view TrackClickedCustomContentMethod = "trackClickedCustomContent";
  static constexpr std::string_view SetQadeAppLoadIdMethod = "setQadeAppLoadId";
  static constexpr std::string_view SetNetworksTestModeEnabledMethod = "setNetworksTestModeEnabled";
  static constexpr std::string_view GetAnonymousQidMethod = "getAnonymousQid";
  // The reading counterpart of setPlayerId above.
  static constexpr std::string_view GetPlayerIdMethod = "getPlayerId";
  static constexpr std::string_view RetrieveAuthSessionMethod = "retrieveAuthSession";
  static constexpr std::string_view ConvertAdWidthAndHeightInDpToPixelsMethod = "convertAdWidthAndHeightInDpToPixels";
  static constexpr std::string_view SetGDPRConsentMethod = "setGDPRConsent";
  // NativeInterface::ReportEvent calls this with the event name, the timestamp, the attributes as
  // JSON and the flush flag, in that order. The Java method has to accept the same four in the
  // same order.
  static constexpr std::string_view ReportEvenMethod = "reportEvent";
};

}  // namespace Qalvi::QADE

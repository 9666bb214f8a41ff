#pragma once
// The one road from the ad engine's native path to the native ad SDK's Java classes. Static calls go to
// the SDK's entry class once Initialize has bound it; before that none is sent and typed calls give
// their empty value. A Java exception raised by a static call becomes one warning and the empty value;
// every other failure (and any Java exception of an instance call, a construction or "hashCode")
// reaches the caller. The SDK answers later, with messages to the receiver object (frame phase 4).
//
// Main thread only; the static state has no lock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/Engine/AdImpressionData.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"
#include "Sdk/Ads/Engine/QalviAdsNetworkInfo.h"
#include "Sdk/Ads/Engine/QalviPrivacyPolicy.h"
#include "Sdk/Ads/Native/GuardedStaticCall.h"
#include "Sdk/Ads/Native/NativeHandle.h"
#include "Sdk/Ads/Native/NativeInterfaceNames.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class NativeInterface : public NativeInterfaceNames {
 public:
  using Text = std::optional<std::string>;

  // Binds the SDK's entry class, replacing an earlier binding. AndroidJavaException when it is missing.
  static void Initialize();
  static bool IsInitialized();
  // Forgets the binding and the receiver object: the state of a process that never started the SDK.
  static void Reset();

  // A static method of the entry class. T is void, bool, std::int32_t, Text or NativeHandle.
  template <class T = void, class... A>
  static T CallStatic(std::string_view method, A&&... args);
  // A method of the Java object behind `handle`; nothing (the empty value) without an object.
  template <class T = void, class... A>
  static T CallInstance(const NativeHandle& handle, std::string_view method, A&&... args);
  // A new Java object of `className`.
  template <class... A>
  static NativeHandle Construct(std::string_view className, A&&... args);
  // Read afresh at every call, also before Initialize.
  static stavo::AndroidJavaObject CurrentActivity();

  // Creates the receiver object with its Receiver component once per engine; it survives scene loads
  // while the application plays. Later calls do nothing.
  template <class Receiver>
  static void CreateNativeMessageReceiver();

  // --- start and session
  static void StartAdsRunner(const NativeHandle& qadeContext, const Text& appId, std::int32_t clientId,
                             const NativeHandle& clientOptions, const Text& appVersion);
  static void StartStandInAdLoad();
  static void PauseAdsRunner();
  static void ResumeAdsRunner();
  static bool StartedAdsRunner();
  static bool PausedAdsRunner();
  static void SetEnvironment(const Text& environment);
  static void SetDefaultMediator(const Text& mediator);
  static bool CanRequestTrackingAuthorization() { return false; }
  static void RequestTrackingAuthorization() {}
  static std::int32_t TrackingAuthorizationStatus() { return 0; }
  static Text Version();
  static void RetrieveAuthSession();
  static Text getAnonymousQid();
  static Text getPlayerId();
  static NativeHandle SetQadeAppLoadId(std::int64_t id);

  // --- queries, logging and memory
  // None before Initialize and for an absent answer.
  static std::optional<AdImpressionDetails> GetLastBannerImpressionDetails();
  static std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails();
  static std::optional<QalviPrivacyPolicy> GetPrivacyPolicy();
  static std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo();
  static bool ShowMediationDebugger();
  static std::int32_t GetNativeScreenHeight();
  static std::int32_t GetNativeScreenWidth();
  // The pixels of a size in ad size units; none before Initialize and for an answer that is no size.
  static std::optional<AdSize> ConvertAdWidthAndHeightInDpToPixels(std::int32_t widthInDp, std::int32_t heightInDp);
  // The platform's DENSITY_DEFAULT, read at every call, also before Initialize.
  static std::int32_t GetDefaultScreenDensity();
  static void SetMemoryThresholdEnabled(bool enabled);
  static void SetMemoryThreshold(std::int64_t value);
  static void SetLoggingEnabled(bool enabled);
  static void SetMemoryLoggingEnabled(bool enabled);

  // --- credits
  static void ValidateCredit(const Text& impressionId);
  static void NotifyCreditGranted(const Text& impressionId);

  // --- ads; a create call with an absent slot sends nothing and gives Zero
  // The banner view at `x`, `y` in pixels, sized in ad size units.
  static NativeHandle CreateBannerAd(const Text& slot, std::int32_t x, std::int32_t y, std::int32_t widthInDp,
                                     std::int32_t heightInDp);
  static NativeHandle CreateInterstitialAd(const Text& slot);
  static void PrecacheInterstitialAd(const NativeHandle& ad);
  static bool InterstitialAdIsAvailable(const NativeHandle& ad);
  static void ShowInterstitialAd(const NativeHandle& ad, const Text& surface = std::nullopt);
  static void DestroyInterstitialAd(const NativeHandle& ad);
  static Text InterstitialAdOfferImageUrl(const NativeHandle& ad);
  static std::optional<BrandedHudIcon> InterstitialAdBrandedHudIcon(const NativeHandle& ad);
  static Text InterstitialAdCreativeType(const NativeHandle& ad);
  static NativeHandle CreatePrestitialAd(const Text& slot);
  static void PrecachePrestitialAd(const NativeHandle& ad);
  static bool PrestitialAdIsAvailable(const NativeHandle& ad);
  static void ShowPrestitialAdIfAvailable(const NativeHandle& ad);
  static void DestroyPrestitialAd(const NativeHandle& ad);
  static NativeHandle CreateRewardedAd(const Text& slot);
  static void PrecacheRewardedAd(const NativeHandle& ad);
  static void ShowRewardedAd(const NativeHandle& ad, const Text& surface = std::nullopt);
  static void DestroyRewardedAd(const NativeHandle& ad);
  static bool RewardedAdIsAvailable(const NativeHandle& ad);
  static Text RewardedAdOfferImageUrl(const NativeHandle& ad);
  static std::optional<BrandedHudIcon> RewardedAdBrandedHudIcon(const NativeHandle& ad);
  static void DidPrompt(const NativeHandle& ad, const Text& surface);
  static void DidPromptAccept(const NativeHandle& ad, const Text& surface);
  static void DidSurface(const NativeHandle& ad, const Text& surface);
  static void DidSurfaceClick(const NativeHandle& ad, const Text& surface);
  static void DidNotOfferRewardedAd(const NativeHandle& ad);

  // --- the SDK's configuration objects
  static NativeHandle CreateUserContext();
  static void DestroyUserContext(const NativeHandle&) {}
  static void SetAppNetworkUserId(const NativeHandle& user, const Text& id);
  static void SetPlayerId(const NativeHandle& user, const Text& id);
  static void SetQLiveId(const NativeHandle& user, const Text& id);
  static void SetQLiveToken(const NativeHandle& user, const Text& token);
  static void SetFacebookId(const NativeHandle& user, const Text& id);
  static void SetFacebookToken(const NativeHandle& user, const Text& token);
  static void SetPobId(const NativeHandle& user, const Text& id);
  static void SetPobToken(const NativeHandle& user, const Text& token);
  static void SetUserAuthInfo(const NativeHandle& user, const Text& snId, const Text& snQid,
                              const Text& snAuthToken);
  static void AddCustomTargetingParameter(const NativeHandle& user, const Text& key, const Text& value);
  static void RemoveCustomTargetingParameter(const NativeHandle& user, const Text& key);
  static void RemoveAllCustomTargetingParameters(const NativeHandle& user);
  // `dictionaryJson` is the context dictionary already written as a JSON text.
  static NativeHandle CreateMediatorContext(const Text& mediator, const Text& dictionaryJson);
  static NativeHandle CreateQadeContext(const NativeHandle& user);
  static NativeHandle CreateQadeContext(const NativeHandle& user, const NativeHandle& ulm);
  static NativeHandle CreateQadeContext(const NativeHandle& user, const NativeHandle& ulm,
                                        const NativeHandle& mediator);
  static bool KeyExistsULMContext(const NativeHandle& ulm, const Text& key);

  // --- events
  // "reportEvent" with the attributes as a JSON object text; nothing is sent without attributes.
  static void ReportEvent(const std::string& eventName, std::int64_t timestamp,
                          const Core::Util::LooseMapPtr& attributes, bool shouldFlush);

 private:
  struct State;
  static State& TheState();
  static const stavo::AndroidJavaClass* HelperClass();
  static void WarnCallStaticFailure(const stavo::AndroidJavaException& exception);
  // Whether the receiver object made for the running engine is still there.
  static bool MessageReceiverExists();
  static void RememberMessageReceiver(const stavo::Ref<stavo::SceneObject>& object);
};

template <class T, class... A>
T NativeInterface::CallStatic(std::string_view method, A&&... args) {
  return GuardedStaticCall<T>(HelperClass(), &WarnCallStaticFailure, method, std::forward<A>(args)...);
}

template <class T, class... A>
T NativeInterface::CallInstance(const NativeHandle& handle, std::string_view method, A&&... args) {
  if (!handle.HasObject()) return EmptyJavaResult<T>();
  if constexpr (std::is_same_v<T, NativeHandle>) {
    return NativeHandle(handle.NativeObject()->Call<stavo::AndroidJavaObject>(method, std::forward<A>(args)...));
  } else {
    return handle.NativeObject()->Call<T>(method, std::forward<A>(args)...);
  }
}

template <class... A>
NativeHandle NativeInterface::Construct(std::string_view className, A&&... args) {
  return NativeHandle(stavo::AndroidJavaObject(className, std::forward<A>(args)...));
}

template <class Receiver>
void NativeInterface::CreateNativeMessageReceiver() {
  if (MessageReceiverExists()) return;
  auto& engine = stavo::Engine::Current();
  auto object = engine.CreateObject(std::string(NativeMessageReceiverObjectName));
  object->AddComponent<Receiver>();
  RememberMessageReceiver(object);
  if (engine.GetApplication().isPlaying) engine.DontDestroyOnLoad(*object);
}

}  // namespace Qalvi::QADE

#include "Sdk/Ads/Native/NativeInterface.h"

#include <memory>

#include "Engine/Core/ApplicationInfo.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

struct NativeInterface::State {
  std::unique_ptr<stavo::AndroidJavaClass> stavoHelperClass;
  stavo::Ref<stavo::SceneObject> messageReceiver;
};

NativeInterface::State& NativeInterface::TheState() {
  static State state;
  return state;
}

void NativeInterface::Initialize() {
  TheState().stavoHelperClass = std::make_unique<stavo::AndroidJavaClass>(StavoHelperClass);
}

bool NativeInterface::IsInitialized() { return TheState().stavoHelperClass != nullptr; }

void NativeInterface::Reset() { TheState() = State{}; }

const stavo::AndroidJavaClass* NativeInterface::HelperClass() { return TheState().stavoHelperClass.get(); }

void NativeInterface::WarnCallStaticFailure(const stavo::AndroidJavaException& exception) {
  AdLogger::Warning("NativeInterface Error occurred in CallStatic: " + exception.ToString());
}

stavo::AndroidJavaObject NativeInterface::CurrentActivity() {
  const stavo::AndroidJavaClass player(StavoPlayerClass);
  return player.GetStatic<stavo::AndroidJavaObject>(CurrentActivityMethod);
}

bool NativeInterface::MessageReceiverExists() { return TheState().messageReceiver.IsAlive(); }

void NativeInterface::RememberMessageReceiver(const stavo::Ref<stavo::SceneObject>& object) {
  TheState().messageReceiver = object;
}

// --- start and session

void NativeInterface::StartAdsRunner(const NativeHandle& qadeContext, const Text& appId, std::int32_t clientId,
                                     const NativeHandle& clientOptions, const Text& appVersion) {
  const auto activity = CurrentActivity();
  const stavo::AndroidJavaClass authorizationClass(QapAnonymousAuthorizationClass);
  const auto authorization = authorizationClass.CallStatic<stavo::AndroidJavaObject>(GetSharedInstanceMethod, appId);
  if (!appId) return;
  CallStatic(StartMethod, activity, qadeContext, authorization, appId, clientId, clientOptions,
             std::string(stavo::kEngineVersion), appVersion);
}

void NativeInterface::StartStandInAdLoad() { CallStatic(StartStandInAdLoadMethod, CurrentActivity()); }
void NativeInterface::PauseAdsRunner() { CallStatic(PauseMethod, CurrentActivity()); }
void NativeInterface::ResumeAdsRunner() { CallStatic(ResumeMethod, CurrentActivity()); }
bool NativeInterface::StartedAdsRunner() { return CallStatic<bool>(IsStartedMethod); }
bool NativeInterface::PausedAdsRunner() { return CallStatic<bool>(IsPausedMethod); }

void NativeInterface::SetEnvironment(const Text& environment) {
  if (environment) CallStatic(SetEnvironmentMethod, environment);
}

void NativeInterface::SetDefaultMediator(const Text& mediator) {
  if (mediator) CallStatic(SetDefaultMediatorMethod, mediator);
}

NativeInterface::Text NativeInterface::Version() { return CallStatic<Text>(VersionMethod); }
void NativeInterface::RetrieveAuthSession() { CallStatic(RetrieveAuthSessionMethod); }
NativeInterface::Text NativeInterface::getAnonymousQid() { return CallStatic<Text>(GetAnonymousQidMethod); }
NativeInterface::Text NativeInterface::getPlayerId() { return CallStatic<Text>(GetPlayerIdMethod, CurrentActivity()); }

NativeHandle NativeInterface::SetQadeAppLoadId(std::int64_t id) {
  return CallStatic<NativeHandle>(SetQadeAppLoadIdMethod, id);
}

// --- queries, logging and memory

std::optional<AdImpressionDetails> NativeInterface::GetLastBannerImpressionDetails() {
  return AdImpressionDetails::CreateFromJson(CallStatic<Text>(GetLastBannerImpressionDetailsMethod, CurrentActivity()));
}

std::optional<AdImpressionDetails> NativeInterface::GetLastFullScreenImpressionDetails() {
  return AdImpressionDetails::CreateFromJson(
      CallStatic<Text>(GetLastFullScreenImpressionDetailsMethod, CurrentActivity()));
}

std::optional<QalviPrivacyPolicy> NativeInterface::GetPrivacyPolicy() {
  return QalviPrivacyPolicy::CreateFromJson(CallStatic<Text>(GetPrivacyPolicyMethod));
}

std::optional<QalviAdsNetworkInfo> NativeInterface::GetAdsNetworkInfo() {
  return QalviAdsNetworkInfo::CreateFromJson(CallStatic<Text>(GetAdsNetworkInfoMethod));
}

bool NativeInterface::ShowMediationDebugger() { return CallStatic<bool>(ShowMediationDebuggerMethod); }

std::int32_t NativeInterface::GetNativeScreenHeight() {
  return CallStatic<std::int32_t>(GetNativeScreenHeightMethod, CurrentActivity());
}

std::int32_t NativeInterface::GetNativeScreenWidth() {
  return CallStatic<std::int32_t>(GetNativeScreenWidthMethod, CurrentActivity());
}

std::optional<AdSize> NativeInterface::ConvertAdWidthAndHeightInDpToPixels(std::int32_t widthInDp,
                                                                          std::int32_t heightInDp) {
  if (!IsInitialized()) return std::nullopt;
  return AdSize::CreateFromJson(
      CallStatic<Text>(ConvertAdWidthAndHeightInDpToPixelsMethod, CurrentActivity(), widthInDp, heightInDp));
}

std::int32_t NativeInterface::GetDefaultScreenDensity() {
  const stavo::AndroidJavaClass displayMetrics(DisplayMetricsClass);
  return displayMetrics.GetStatic<std::int32_t>(DensityDefaultField);
}

void NativeInterface::SetMemoryThresholdEnabled(bool enabled) { CallStatic(EnableMemoryThresholdMethod, enabled); }
void NativeInterface::SetMemoryThreshold(std::int64_t value) { CallStatic(SetMemoryThresholdValue, value); }
void NativeInterface::SetLoggingEnabled(bool enabled) { CallStatic(EnableLogMethod, enabled); }
void NativeInterface::SetMemoryLoggingEnabled(bool enabled) { CallStatic(EnableMemoryLogMethod, enabled); }

// --- credits

void NativeInterface::ValidateCredit(const Text& impressionId) {
  if (impressionId) CallStatic(ValidateCreditMethod, CurrentActivity(), impressionId);
}

void NativeInterface::NotifyCreditGranted(const Text& impressionId) {
  CallStatic(NotifyCreditProcessedMethod, impressionId);
}

// --- ads

NativeHandle NativeInterface::CreateBannerAd(const Text& slot, std::int32_t x, std::int32_t y, std::int32_t widthInDp,
                                             std::int32_t heightInDp) {
  if (!slot) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreateBannerViewMethod, CurrentActivity(), slot, x, y, widthInDp, heightInDp);
}

NativeHandle NativeInterface::CreateInterstitialAd(const Text& slot) {
  if (!slot) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreateInterstitialAdMethod, CurrentActivity(), slot);
}

void NativeInterface::PrecacheInterstitialAd(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(PrecacheInterstitialAdMethod, ad);
}

bool NativeInterface::InterstitialAdIsAvailable(const NativeHandle& ad) {
  return ad.HasObject() && CallStatic<bool>(IsInterstitialAdAvailableMethod, ad);
}

void NativeInterface::ShowInterstitialAd(const NativeHandle& ad, const Text& surface) {
  if (ad.HasObject()) CallStatic(ShowInterstitialAdMethod, ad, surface);
}

void NativeInterface::DestroyInterstitialAd(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(DestroyInterstitialAdMethod, ad);
}

NativeInterface::Text NativeInterface::InterstitialAdOfferImageUrl(const NativeHandle& ad) {
  return ad.HasObject() ? CallStatic<Text>(GetOfferImageURLMethod, ad) : std::nullopt;
}

std::optional<BrandedHudIcon> NativeInterface::InterstitialAdBrandedHudIcon(const NativeHandle& ad) {
  if (!ad.HasObject()) return std::nullopt;
  return BrandedHudIcon::CreateFromJson(CallStatic<Text>(GetBrandedHudIconMethod, ad));
}

NativeInterface::Text NativeInterface::InterstitialAdCreativeType(const NativeHandle& ad) {
  return ad.HasObject() ? CallStatic<Text>(GetAdCreativeTypeMethod, ad) : std::nullopt;
}

NativeHandle NativeInterface::CreatePrestitialAd(const Text& slot) {
  if (!slot) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreatePrestitialAdMethod, CurrentActivity(), slot);
}

void NativeInterface::PrecachePrestitialAd(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(PrecachePrestitialAdMethod, ad);
}

bool NativeInterface::PrestitialAdIsAvailable(const NativeHandle& ad) {
  return ad.HasObject() && CallStatic<bool>(IsPrestitialAdAvailableMethod, ad);
}

void NativeInterface::ShowPrestitialAdIfAvailable(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(ShowIfAvailableMethod, ad);
}

void NativeInterface::DestroyPrestitialAd(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(DestroyPrestitialAdMethod, ad);
}

NativeHandle NativeInterface::CreateRewardedAd(const Text& slot) {
  if (!slot) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreateRewardedAdMethod, CurrentActivity(), slot);
}

void NativeInterface::PrecacheRewardedAd(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(PrecacheRewardedAdMethod, ad);
}

// The ad comes before the activity in this call alone.
void NativeInterface::ShowRewardedAd(const NativeHandle& ad, const Text& surface) {
  if (ad.HasObject()) CallStatic(ShowRewardedAdMethod, ad, CurrentActivity(), surface);
}

void NativeInterface::DestroyRewardedAd(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(DestroyRewardedAdMethod, ad);
}

bool NativeInterface::RewardedAdIsAvailable(const NativeHandle& ad) {
  return ad.HasObject() && CallStatic<bool>(IsRewardedAdAvailableMethod, ad);
}

NativeInterface::Text NativeInterface::RewardedAdOfferImageUrl(const NativeHandle& ad) {
  return ad.HasObject() ? CallStatic<Text>(GetOfferImageURLMethod, ad) : std::nullopt;
}

std::optional<BrandedHudIcon> NativeInterface::RewardedAdBrandedHudIcon(const NativeHandle& ad) {
  if (!ad.HasObject()) return std::nullopt;
  return BrandedHudIcon::CreateFromJson(CallStatic<Text>(GetBrandedHudIconMethod, ad));
}

void NativeInterface::DidPrompt(const NativeHandle& ad, const Text& surface) {
  if (ad.HasObject()) CallStatic(DidPromptMethod, ad, surface);
}

void NativeInterface::DidPromptAccept(const NativeHandle& ad, const Text& surface) {
  if (ad.HasObject()) CallStatic(DidPromptAcceptMethod, ad, surface);
}

void NativeInterface::DidSurface(const NativeHandle& ad, const Text& surface) {
  if (ad.HasObject()) CallStatic(DidSurfaceMethod, ad, surface);
}

void NativeInterface::DidSurfaceClick(const NativeHandle& ad, const Text& surface) {
  if (ad.HasObject()) CallStatic(DidSurfaceClickMethod, ad, surface);
}

void NativeInterface::DidNotOfferRewardedAd(const NativeHandle& ad) {
  if (ad.HasObject()) CallStatic(DidNotOfferAdMethod, ad);
}

// --- the SDK's configuration objects

NativeHandle NativeInterface::CreateUserContext() { return Construct(UserContextClass); }

void NativeInterface::SetAppNetworkUserId(const NativeHandle& user, const Text& id) {
  CallInstance(user, SetAppNetworkUserIdMethod, id);
}
void NativeInterface::SetPlayerId(const NativeHandle& user, const Text& id) { CallInstance(user, SetPlayerIdMethod, id); }
void NativeInterface::SetQLiveId(const NativeHandle& user, const Text& id) { CallInstance(user, SetQLiveIdMethod, id); }
void NativeInterface::SetQLiveToken(const NativeHandle& user, const Text& token) {
  CallInstance(user, SetQLiveTokenMethod, token);
}
void NativeInterface::SetFacebookId(const NativeHandle& user, const Text& id) {
  CallInstance(user, SetFacebookIdMethod, id);
}
void NativeInterface::SetFacebookToken(const NativeHandle& user, const Text& token) {
  CallInstance(user, SetFacebookTokenMethod, token);
}
void NativeInterface::SetPobId(const NativeHandle& user, const Text& id) { CallInstance(user, SetPobIdMethod, id); }
void NativeInterface::SetPobToken(const NativeHandle& user, const Text& token) {
  CallInstance(user, SetPobTokenMethod, token);
}

void NativeInterface::SetUserAuthInfo(const NativeHandle& user, const Text& snId, const Text& snQid,
                                      const Text& snAuthToken) {
  CallInstance(user, SetUserAuthInfoMethod, snId, snQid, snAuthToken);
}

void NativeInterface::AddCustomTargetingParameter(const NativeHandle& user, const Text& key, const Text& value) {
  if (user.HasObject()) CallStatic(AddCustomTargetingParameterMethod, user, key, value);
}

void NativeInterface::RemoveCustomTargetingParameter(const NativeHandle& user, const Text& key) {
  CallInstance(user, RemoveCustomTargetingParameterMethod, key);
}

void NativeInterface::RemoveAllCustomTargetingParameters(const NativeHandle& user) {
  CallInstance(user, RemoveAllCustomTargetingParametersMethod);
}

NativeHandle NativeInterface::CreateMediatorContext(const Text& mediator, const Text& dictionaryJson) {
  return Construct(MediatorContextClass, mediator, dictionaryJson);
}

NativeHandle NativeInterface::CreateQadeContext(const NativeHandle& user) {
  return Construct(QadeContextClass, user, nullptr);
}

NativeHandle NativeInterface::CreateQadeContext(const NativeHandle& user, const NativeHandle& ulm) {
  return Construct(QadeContextClass, user, ulm);
}

NativeHandle NativeInterface::CreateQadeContext(const NativeHandle& user, const NativeHandle& ulm,
                                                const NativeHandle& mediator) {
  return Construct(QadeContextClass, user, ulm, mediator);
}

bool NativeInterface::KeyExistsULMContext(const NativeHandle& ulm, const Text& key) {
  return CallInstance<bool>(ulm, KeyExistsULMContextMethod, key);
}

}  // namespace Qalvi::QADE

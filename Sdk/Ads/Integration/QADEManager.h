#pragma once
// The ad decision engine's facade as the scene component the game talks to. One facade per process: the
// first component to wake registers itself and makes its empty engine context; a later one destroys its
// own object and leaves the registered facade alone. While the application plays, the facade's object
// survives scene loads. Besides the game, the engine's own parts (server requests, the consent start,
// the tracking pings) find the facade through Instance() to host their frame-stepped routines.
//
// The settings may be given before or after the start; they are kept here until the runner takes them.
// Main thread only. The engine owns the component; everybody else holds a Ref.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"
#include "Sdk/Ads/Engine/ConsentManagementStatus.h"
#include "Sdk/Ads/Engine/Credit.h"
#include "Sdk/Ads/Engine/DynamicAdPlacement.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Engine/UserContext.h"
#include "Sdk/Ads/Integration/IQADEManager.h"

namespace stavo {
class RectTransform;
}  // namespace stavo

namespace Qalvi::QADE {

class QADEManager final : public stavo::Component, public IQADEManager, public IAdEngineFacade {
 public:
  // One ad per slot name; the facade owns the ads it puts here and disposes them when it destroys them.
  template <class Ad>
  using AdTable = std::map<std::string, std::shared_ptr<Ad>, std::less<>>;

  using ConsentChangedEvent = sys::Event<const ConsentManagementStatus&>;
  using TrackingAuthorizationEvent = sys::Event<std::uint64_t>;
  using DidTrackImpressionEvent = sys::Event<const std::string&, const std::string&>;
  using DAPEvent = sys::Event<const DynamicAdPlacement*, const DAPEventArgs&>;
  using SetPlayerIdCompletedEvent = sys::Event<UserContext&, bool>;

  // Makes the engine-side runner for an init configuration and the consent configuration that came
  // with it (may be none).
  using EngineSideRunnerMaker = std::function<std::shared_ptr<AdsRunnerBase>(
      std::shared_ptr<InitializationConfiguration>, std::optional<ConsentManagementConfiguration>)>;
  // Reports the configuration an engine-side runner was started with, through its ad factory's report
  // service.
  using EngineSideConfigReporter = std::function<void(AdsRunnerBase&, const InitializationConfiguration&)>;

  static constexpr std::string_view kObjectName = "QADEManager";
  // The class names of the facade's call lines.
  static constexpr std::string_view LOG_TAG = "QADEManager";
  static constexpr std::string_view I12_LOG_TAG = "QADEManagerInterstitialAd";
  static constexpr std::string_view RWD_LOG_TAG = "QADEManagerRewardedAd";
  // The message of every credit validation failure the game hears of.
  static constexpr std::string_view VALIDATION_ERROR_STRING = "Validation Error";

  // Creates the object "QADEManager" with a facade and answers the registered facade: the new one, or
  // the one that was there before, whose rule then destroys the new object. None while the object is
  // created inactive (it registers when it wakes).
  static stavo::Ref<QADEManager> Create();
  // The registered facade. Only in test mode, when none is registered, a facade component of the
  // loaded scenes is registered and initialised. Never creates one.
  static stavo::Ref<QADEManager> Instance();
  static void SetTestMode(bool testMode);
  static bool TestMode();
  // The engine-side implementation, which the start chooses only when the experimentation switch is on
  // and the init configuration names it: by default StavoQadeAdsRunner, whose configuration goes to its
  // ad factory's report service. Tests install their own; none restores the default.
  static void InstallEngineSideRunner(EngineSideRunnerMaker maker, EngineSideConfigReporter reporter);

  QADEManager();

  // --- settings
  void SetEnvironment(QAPEnvironment environment) override;
  QAPEnvironment GetEnvironment() const override { return environment_; }
  void SetDefaultMediator(QADEConstants::Mediator mediator) override;
  void SetDevelopmentModeEnabled(bool enabled) override;
  bool DevelopmentModeEnabled() const { return developmentModeEnabled_; }
  void SetContinueLoadingI12Enabled(bool enabled) override;
  bool ContinueLoadingI12Enabled() const { return continueLoadingI12Enabled_; }
  void SetAutomatedInAppPurchaseTrackingEnabled(bool enabled) override;
  bool AutomatedInAppPurchaseTrackingEnabled() const { return automatedInAppPurchaseTrackingEnabled_; }
  void SetNetworksTestModeEnabled(bool enabled);
  bool NetworksTestModeEnabled() const { return networksTestModeEnabled_; }
  bool IsImplementationExperimentationEnabled() const { return implementationExperimentationEnabled_; }
  void SetImplementationExperimentationEnabled(bool enabled) { implementationExperimentationEnabled_ = enabled; }
  // The engine app id the start was given; SetAppID does not change it.
  const std::optional<std::string>& GetAppId() const { return appId_; }
  // These three write the shared client parameters only.
  void SetAppID(std::optional<std::string> appId);
  void SetAppVersion(std::optional<std::string> appVersion);
  void SetClientID(int clientId);
  int GetClientId() const;
  std::string GetSDKVersion() const { return std::string(QADEConstants::STAVO_SDK_VERSION); }

  // --- consent, also before the start: the process's consent manager
  bool CmpEnabled() const;
  std::string CmpDefaultSettingsId() const;
  void SetCmpDefaultSettingsId(const std::optional<std::string>& settingsId);
  void ShowConsentSettingsDialog(bool showCloseButton,
                                 std::function<void(const std::optional<std::string>&)> onDismissed);
  void ReadyToCollectConsent();
  void ReadyToApplyConsent();
  void SignalNotSubjectToGdpr();

  // --- state
  // The object that hosts the engine's own routines: this one.
  stavo::Component& RoutineHost() override { return *this; }
  bool IsInitialized() const override { return initialized_; }
  std::shared_ptr<QadeContext> qadeContext() const override { return qadeContext_; }
  void SetQadeContext(std::shared_ptr<QadeContext> context) { qadeContext_ = std::move(context); }
  // The options handed to the runner; the option settings are copied into them as they are given.
  const std::shared_ptr<AdClientConfigOptions>& adClientConfigOptions() const { return adClientConfigOptions_; }
  // The configuration the runner was started with; none before the first start.
  const std::shared_ptr<InitializationConfiguration>& GetInitializationConfiguration() const {
    return initializationConfiguration_;
  }
  void SetInitializationConfiguration(std::shared_ptr<InitializationConfiguration> configuration) {
    initializationConfiguration_ = std::move(configuration);
  }
  // The experimentation switch is on and the runner's configuration names the engine-side
  // implementation.
  bool IsStavoQade() const;
  // The running runner's ad factory; sys::InvalidOperationException "Ad factory has not been started"
  // without a runner or a factory.
  std::shared_ptr<IAdFactory> AdFactory() const;

  // --- start and end. The start's result arrives through OnSDKInitialized, at once when the arguments
  // are refused, otherwise when the runner reports its mediator (frames later).
  // Keeps the app id, then starts as the form below.
  void InitializeSDKWithQadeContext(int clientId, const std::string& appId, std::shared_ptr<QadeContext> context,
                                    const std::string& appVersion) override;
  // Starts with the app id kept by the four-argument form; without a context the current one stays.
  void InitializeSDKWithQadeContext(int clientId, std::shared_ptr<QadeContext> context, const std::string& appVersion);
  // Passed on only once the start has succeeded.
  void Pause();
  void Resume();
  // Drops the listeners of the start, consent, player-id and tracking-authorisation events and the
  // runner; once. The ads, the other listeners and IsInitialized stay.
  void Dispose() override;

  // --- the runner's answers; neutral values without a runner
  bool IsStarted() const;
  bool IsPaused() const;
  std::optional<AdImpressionDetails> GetLastBannerImpressionDetails() const;
  std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails() const;
  std::optional<std::int32_t> GetNativeScreenHeight() const;
  std::optional<std::int32_t> GetNativeScreenWidth() const;
  std::optional<QalviPrivacyPolicy> GetPrivacyPolicy() const;
  std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo() const;
  std::optional<QalviTapjoyConsent> TapjoyConsent() const;
  bool ShowMediationDebugger() const;
  bool CanRequestTrackingAuthorization() const;
  void RequestTrackingAuthorization();
  std::uint64_t TrackingAuthorizationStatus() const;

  // --- the player: written into the current engine context's user context
  void SetUserAuthInfo(const std::optional<std::string>& snId, const std::optional<std::string>& snQid,
                       const std::optional<std::string>& snAuthToken);
  QADE::UserAuthInfo GetUserAuthInfo() const;
  // Completes through OnSetPlayerIdCompleted, once the id's consent step is done.
  void SetUserPlayerId(const std::optional<std::string>& playerId);
  void SetUserFacebook(const std::optional<std::string>& facebookId, const std::optional<std::string>& facebookToken);
  void SetUserQLive(const std::optional<std::string>& qLiveId, const std::optional<std::string>& qLiveToken);
  void SetUserPob(const std::optional<std::string>& pobId, const std::optional<std::string>& pobToken);
  void AddCustomTargetingParameter(const std::optional<std::string>& key, const std::optional<std::string>& value);
  void RemoveCustomTargetingParameter(const std::optional<std::string>& key);
  // What the destination's user context lacks (blank ids and tokens, auth info with all three parts
  // blank, targeting keys) is taken from the source's. Nothing when either is absent.
  static void CascadeProperties(const std::shared_ptr<QadeContext>& source,
                                const std::shared_ptr<QadeContext>& destination);
  static void CascadeProperties(const UserContext& source, UserContext& destination);
  static void CascadeAuthInfo(const UserContext& source, UserContext& destination);
  static void CascadeTargetingParameters(const UserContext& source, UserContext& destination);

  // --- the ad tables, shared by every facade of the process. The banner table exists from the first use;
  // the five others from the runner's start, which replaces them with empty ones (without disposing the
  // ads they held). A table that does not exist holds no slot.
  static AdTable<BannerAd>& BannerAds();
  static std::optional<AdTable<InterstitialAd>>& InterstitialAds();
  static std::optional<AdTable<PrestitialAd>>& PrestitialAds();
  static std::optional<AdTable<RewardedAd>>& RewardedAds();
  static std::optional<AdTable<DynamicAdPlacement>>& DAPs();
  static std::optional<AdTable<CustomContentLoader>>& CustomContentLoaders();

  // --- ads: without a runner, queries answer none or false and commands do nothing
  void CreateBannerAd(const std::string& slot, BannerPosition position, bool useSafeAreaOnly) override;
  void ShowBannerAd(const std::string& slot) override;
  void HideBannerAd(const std::string& slot) override;
  void DestroyBannerAd(const std::string& slot) override;
  bool IsBannerAdExists(const std::string& slot) const override;
  void PrecacheInterstitialAd(const std::string& slot) override;
  void PrecachePrestitialAd(const std::string& slot) override;
  void PrecacheRewardedAd(const std::string& slot) override;
  void ShowInterstitialAd(const std::string& slot, const SurfaceName& surfaceName) override;
  void ShowRewardedAd(const std::string& slot, const SurfaceName& surfaceName) override;
  void ShowPrestitialAd(const std::string& slot) override;
  void DestroyInterstitialAd(const std::string& slot) override;
  void DestroyPrestitialAd(const std::string& slot) override;
  void DestroyRewardedAd(const std::string& slot) override;
  bool IsInterstitialAdExists(const std::string& slot) const override;
  bool IsPrestitialAdExists(const std::string& slot) const override;
  bool IsRewardedAdExists(const std::string& slot) const override;
  std::shared_ptr<const InterstitialAd> GetInterstitialAd(const std::string& slot) const override;
  std::shared_ptr<const PrestitialAd> GetPrestitialAd(const std::string& slot) const override;
  std::shared_ptr<const RewardedAd> GetRewardedAd(const std::string& slot) const override;
  std::optional<BrandedHudIcon> GetInterstitialBrandedHudIcon(const std::string& slot) const override;
  std::optional<BrandedHudIcon> GetRewardedAdBrandedHudIcon(const std::string& slot) const override;
  void DidPromptRewardedAd(const std::string& slot, const SurfaceName& surfaceName) override;
  void DidPromptAcceptRewardedAd(const std::string& slot, const SurfaceName& surfaceName) override;
  void DidSurfaceRewardedAd(const std::string& slot, const SurfaceName& surfaceName) override;
  void DidSurfaceClickRewardedAd(const std::string& slot, const SurfaceName& surfaceName) override;
  void DidNotOfferAdRewardedAd(const std::string& slot) override;
  void LoadCustomContentLoader(const std::string& slot) override;
  void DestroyCustomContentLoader(const std::string& slot) override;
  bool IsCustomContentExists(const std::string& slot) const override;

  // --- the rest of each kind's family. A create with an empty slot warns and makes nothing; a second
  // create for a slot keeps the first ad (banners and placements say so in an error line). Every ad
  // made is hooked to the relays that raise the facade's events of its kind, and unhooked before it is
  // disposed on destroy. On the native path the ads are the native wrappers.
  static bool IsNullOrEmptyAdSlot(const std::optional<std::string>& adSlot) { return !adSlot || adSlot->empty(); }
  // Without a size, the device's default banner size.
  void CreateBannerAd(const std::string& slot, const std::optional<AdSize>& adSize, BannerPosition position,
                      bool useSafeAreaOnly);
  // At `x`, `y` in pixels.
  void CreateBannerAd(const std::string& slot, const AdSize& adSize, std::int32_t x, std::int32_t y);
  // Puts a made banner into the table and hooks it.
  void CreateBannerAd(const std::string& slot, std::shared_ptr<BannerAd> bannerAd);
  // With no size, at the top, inside the safe area.
  std::shared_ptr<BannerAd> CreateBannerAdIfNotExists(const std::string& slot);
  std::shared_ptr<BannerAd> GetBannerAd(const std::string& slot) const;
  // Moves a native banner's view; its computed position stays.
  void SetBannerPosition(const std::string& slot, std::int32_t x, std::int32_t y, std::int32_t bannerWidth,
                         std::int32_t bannerHeight);
  void CreateRewardedAd(const std::string& slot);
  std::shared_ptr<RewardedAd> CreateRewardedAdIfNotExists(const std::string& slot);
  bool IsRewardedAdAvailable(const std::string& slot) const;
  AdText GetRewardedAdImageURL(const std::string& slot) const;
  void CreateInterstitialAd(const std::string& slot);
  std::shared_ptr<InterstitialAd> CreateInterstitialAdIfNotExists(const std::string& slot);
  bool IsInterstitialAdAvailable(const std::string& slot) const;
  AdText GetInterstitialImageURL(const std::string& slot) const;
  void CreatePrestitialAd(const std::string& slot);
  std::shared_ptr<PrestitialAd> CreatePrestitialAdIfNotExists(const std::string& slot);
  bool IsPrestitialAdAvailable(const std::string& slot) const;
  void CreateDAPIcon(const std::string& slot, std::int32_t maxAdWidth, std::int32_t maxAdHeight);
  std::shared_ptr<DynamicAdPlacement> CreateDAPIfNotExists(const std::string& slot);
  void PrecacheDAP(const std::string& slot);
  void ShowDAPIcon(const std::string& slot, const SurfaceName& surfaceName);
  void HideDAPIcon(const std::string& slot);
  void DestroyDAP(const std::string& slot);
  bool IsDAPExists(const std::string& slot) const;
  std::shared_ptr<DynamicAdPlacement> GetDAP(const std::string& slot) const;
  void CreateCustomContentLoader(const std::string& slot);
  std::shared_ptr<CustomContentLoader> CreateCustomContentIfNotExists(const std::string& slot);
  std::shared_ptr<CustomContentLoader> GetCustomContentLoader(const std::string& slot) const;

  // --- the facade's events beyond those the adapter uses (declared on IQADEManager). Raising one with no
  // listener does nothing.
  ConsentChangedEvent OnConsentChanged;
  // Nothing in the product listens; results are dropped unless a caller subscribes.
  TrackingAuthorizationEvent OnRequestIDFATrackingAuthorizationCompletion;
  // Never raised by the facade.
  DidTrackImpressionEvent OnDidTrackImpression;
  BannerAdEvent OnBannerAdLoaded;
  DAPEvent OnDAPIconLoaded;
  DAPEvent OnDAPIconDisplayed;
  DAPEvent OnDAPIconClicked;
  DAPEvent OnDAPIconFailedToDisplay;
  DAPEvent OnDAPFailedMemoryThreshold;
  DAPEvent OnFullScreenAdDisplayed;
  DAPEvent OnFullScreenAdClicked;
  DAPEvent OnFullScreenAdFailedToDisplay;
  DAPEvent OnFullScreenAdFailedToLoad;
  DAPEvent OnFullScreenAdLoaded;
  DAPEvent OnFullScreenAdDismissed;
  // The player id given to SetUserPlayerId was applied.
  SetPlayerIdCompletedEvent OnSetPlayerIdCompleted;

  // --- placing a placement's icon, in native screen pixels (y from the top), the scale factor divided out.
  // A slot without a placement logs "DAP for <slot> not available" and moves nothing.
  void SetDAPIconPosition(const std::string& adSlot, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height);
  // Over a UI element: where its top-left corner lies on the screen, at its size there.
  void SetDAPIconPosition(const std::string& adSlot, const stavo::RectTransform* rectTransform);
  void SetDAPIconPositionWithRectTransform(const std::string& adSlot, const stavo::RectTransform* rectTransform);
  // The element's size on the screen: its pixel-adjusted share of its canvas, times the screen's size.
  static std::pair<std::int32_t, std::int32_t> CalculateDAPSizeInPixels(const stavo::RectTransform& rectTransform);
  // The element's top-left corner on the screen, y counted from the top.
  static stavo::Vector2 RetrieveStavoRectTransformPositionFromCanvas(const stavo::RectTransform& rectTransform);
  static std::pair<std::int32_t, std::int32_t> ScalePosition(stavo::Vector2 position);
  // The element on the screen: x and y of its top-left corner (y from the top), its width and height.
  static stavo::Rect RetrieveStavoRectTransformDimensionFromCanvas(const stavo::RectTransform& rectTransform);
  static stavo::Rect CalculateNativeDimensions(stavo::Rect stavoDimensions);

 protected:
  // The engine's creation callback: the singleton rule.
  void Awake() override;
  // A facade destroyed without disposal hears no more credits.
  void OnDestroy() override;

 private:
  // Plugs in the native bridge; a fresh empty engine context and new options.
  void Initialize();

  // Hooks an ad's events to the facade's relays; Unhook undoes it before the ad is disposed.
  void HookRelays(RewardedAd& ad);
  void HookRelays(InterstitialAd& ad);
  void HookRelays(PrestitialAd& ad);
  void HookRelays(BannerAd& ad);
  void HookRelays(DynamicAdPlacement& ad);
  void HookRelays(CustomContentLoader& ad);
  void Unhook(const AdObject& ad);
  // The engine-side runner's factory, which makes the ads while IsStavoQade holds; none, with an error
  // line, when the runner's start failed before it made one.
  std::shared_ptr<IAdFactory> EngineSideFactory() const;
  // The slot's full-screen ad on the road in use: the native SDK's `Native`, or on the engine-side road
  // what the factory's `create` makes (none without a factory).
  template <class Native, class Ad>
  std::shared_ptr<Ad> CreateFullScreenAd(const std::string& slot,
                                         std::shared_ptr<Ad> (IAdFactory::*create)(const std::string&)) const;

  // The start's argument check: empty when they pass.
  static std::string ValidateInitializeSDKParameters(int clientId, const std::optional<std::string>& appId,
                                                     const std::string& appVersion);
  void SubscribeToRunnerEvents();
  void GetConfigAndStartRunner();
  void StartRunner(std::shared_ptr<InitializationConfiguration> initializationConfiguration,
                   std::optional<ConsentManagementConfiguration> consentManagementConfiguration);
  void ReportInitializedConfig(bool engineSide);
  void OnSdkInitializationFinished(QADEConstants::SDK sdkName, const std::string& message, bool initialized);
  // The credit handler: validates the credit, confirms its grant and tells the game.
  void CreditAvailable(const std::shared_ptr<Credit>& credit);
  void SubscribeToCredits();
  void UnsubscribeFromCredits();

  static stavo::Ref<QADEManager>& Registered();
  static bool& TestModeFlag();

  QAPEnvironment environment_;
  bool initialized_ = false;
  bool implementationExperimentationEnabled_ = false;
  bool developmentModeEnabled_ = false;
  bool continueLoadingI12Enabled_ = false;
  bool networksTestModeEnabled_ = false;
  bool automatedInAppPurchaseTrackingEnabled_ = false;
  bool disposed_ = false;
  std::optional<std::string> appId_;
  std::shared_ptr<QadeContext> qadeContext_;
  std::shared_ptr<AdClientConfigOptions> adClientConfigOptions_;
  // Per hooked ad, what removes its relays.
  std::map<const AdObject*, std::vector<std::function<void()>>> relayHooks_;
  std::shared_ptr<AdsRunnerBase> adsRunner_;
  std::shared_ptr<InitializationConfiguration> initializationConfiguration_;
  std::optional<sys::SubscriptionId> creditAvailableSubscription_;
};

}  // namespace Qalvi::QADE

/*
 * Gives calling code one abstract surface for starting the ad engine, driving ads by slot name and
 * hearing what became of them. Commands return nothing, so a caller subscribes to the events
 * first, gives the settings, calls InitializeSDKWithQadeContext and waits for OnSDKInitialized.
 * From then on it precaches and shows ads by slot, and learns the outcome from the events of that
 * kind or from the exists and get queries. The methods are pure virtual, but the events are data
 * members of this base, so a facade and a test double offer the same subscription points.
 */
#pragma once
// What the game's advertising adapter uses of the ad decision engine's facade. The facade keeps one
// engine ad per slot name and kind, creating it on demand, and reports what happens to the ads through
// its events, on the main thread. The adapter receives the facade from whoever creates it (the
// "QADEManager" scene object in the product, a double in the adapter's tests) and never owns it.

#include <memory>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdImpressionData.h"
#include "Sdk/Ads/Engine/BannerAd.h"
#include "Sdk/Ads/Engine/BannerPosition.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"
#include "Sdk/Ads/Engine/CreditEventArgs.h"
#include "Sdk/Ads/Engine/CustomContentLoader.h"
#include "Sdk/Ads/Engine/InterstitialAd.h"
#include "Sdk/Ads/Engine/PrestitialAd.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Engine/RewardedAd.h"
#include "Sdk/Ads/Engine/TrackContext.h"

namespace Qalvi::QADE {

class IQADEManager {
 public:
  using SurfaceName = std::optional<std::string>;

  using SdkInitializedEvent = sys::Event<QADEConstants::SDK, const std::string& /*message*/>;
  using TrackCallEvent = sys::Event<const TrackContext&>;
  // The data may be none.
  using ImpressionDataEvent = sys::Event<const AdImpressionData*>;
  // Senders are the engine's ads; a sender may be none.
  using BannerAdEvent = sys::Event<const BannerAd*, const AdEventArgs&>;
  using InterstitialAdEvent = sys::Event<const InterstitialAd*, const AdEventArgs&>;
  using InterstitialAdPlainEvent = sys::Event<const InterstitialAd*>;
  using PrestitialAdEvent = sys::Event<const PrestitialAd*>;
  using RewardedAdEvent = sys::Event<const RewardedAd*, const RewardedAdEventArgs&>;
  using RewardedAdPlainEvent = sys::Event<const RewardedAd*>;
  using CreditSuccessEvent = sys::Event<const CreditSuccessEventArgs&>;
  using CreditFailureEvent = sys::Event<const CreditFailureEventArgs&>;
  using ContentLoadedEvent = sys::Event<const CustomContentLoader*, const CustomContentLoader::ContentLoadedEventArgs&>;
  using ContentClickEvent = sys::Event<const CustomContentLoader*, const CustomContentLoader::ClickEventArgs&>;

  IQADEManager() = default;
  // A copy would carry a second set of events, which the listeners of the first would not hear.
  IQADEManager(const IQADEManager&) = delete;
  IQADEManager& operator=(const IQADEManager&) = delete;
  virtual ~IQADEManager() = default;

  // Set with every start result before OnSDKInitialized is raised.
  virtual bool IsInitialized() const = 0;
  // The caller shares ownership. QADEManager has no context until it is initialised, and a start
  // that brings another context replaces it, so fetch it again instead of keeping it.
  virtual std::shared_ptr<QadeContext> qadeContext() const = 0;

  virtual void SetEnvironment(QAPEnvironment environment) = 0;
  // QADEManager writes this switch and the next two into the options object it hands to the
  // runner, so a value given between waking and the start is in place when the runner is made.
  virtual void SetDevelopmentModeEnabled(bool enabled) = 0;
  virtual void SetContinueLoadingI12Enabled(bool enabled) = 0;
  virtual void SetAutomatedInAppPurchaseTrackingEnabled(bool enabled) = 0;
  virtual void SetDefaultMediator(QADEConstants::Mediator mediator) = 0;
  // Adopts the context and starts the engine; the result arrives through OnSDKInitialized.
  virtual void InitializeSDKWithQadeContext(int clientId, const std::string& appId,
                                            std::shared_ptr<QadeContext> context, const std::string& appVersion) = 0;
  // In QADEManager this works once and leaves the ads and IsInitialized as they are, so a true
  // IsInitialized does not prove that a runner still exists.
  virtual void Dispose() = 0;

  // In QADEManager a second create for a slot keeps the first banner, so a new position needs
  // DestroyBannerAd before it.
  virtual void CreateBannerAd(const std::string& slot, BannerPosition position, bool useSafeAreaOnly) = 0;
  virtual void ShowBannerAd(const std::string& slot) = 0;
  virtual void HideBannerAd(const std::string& slot) = 0;
  virtual void DestroyBannerAd(const std::string& slot) = 0;
  virtual bool IsBannerAdExists(const std::string& slot) const = 0;

  // The outcome arrives as OnInterstitialAdLoaded or OnInterstitialAdFailedToLoad; prestitial and
  // rewarded ads have the same pair.
  virtual void PrecacheInterstitialAd(const std::string& slot) = 0;
  virtual void PrecachePrestitialAd(const std::string& slot) = 0;
  virtual void PrecacheRewardedAd(const std::string& slot) = 0;
  virtual void ShowInterstitialAd(const std::string& slot, const SurfaceName& surfaceName) = 0;
  virtual void ShowRewardedAd(const std::string& slot, const SurfaceName& surfaceName) = 0;
  virtual void ShowPrestitialAd(const std::string& slot) = 0;
  // QADEManager unhooks the ad's relays before disposing it, so the facade passes on no events
  // from an ad once it is destroyed.
  virtual void DestroyInterstitialAd(const std::string& slot) = 0;
  virtual void DestroyPrestitialAd(const std::string& slot) = 0;
  virtual void DestroyRewardedAd(const std::string& slot) = 0;
  // Says that the slot holds an ad, not that the ad can be shown; QADEManager has a separate
  // availability query, which is not part of this interface.
  virtual bool IsInterstitialAdExists(const std::string& slot) const = 0;
  virtual bool IsPrestitialAdExists(const std::string& slot) const = 0;
  virtual bool IsRewardedAdExists(const std::string& slot) const = 0;
  // The ad is const here because it is to be driven through the slot methods. Holding the pointer
  // keeps the object in memory but does not stop DestroyInterstitialAd from disposing it.
  virtual std::shared_ptr<const InterstitialAd> GetInterstitialAd(const std::string& slot) const = 0;
  virtual std::shared_ptr<const PrestitialAd> GetPrestitialAd(const std::string& slot) const = 0;
  virtual std::shared_ptr<const RewardedAd> GetRewardedAd(const std::string& slot) const = 0;
  virtual std::optional<BrandedHudIcon> GetInterstitialBrandedHudIcon(const std::string& slot) const = 0;
  virtual std::optional<BrandedHudIcon> GetRewardedAdBrandedHudIcon(const std::string& slot) const = 0;

  // Passed to the slot's rewarded ad when it exists.
  virtual void DidPromptRewardedAd(const std::string& slot, const SurfaceName& surfaceName) = 0;
  virtual void DidPromptAcceptRewardedAd(const std::string& slot, const SurfaceName& surfaceName) = 0;
  virtual void DidSurfaceRewardedAd(const std::string& slot, const SurfaceName& surfaceName) = 0;
  virtual void DidSurfaceClickRewardedAd(const std::string& slot, const SurfaceName& surfaceName) = 0;
  virtual void DidNotOfferAdRewardedAd(const std::string& slot) = 0;

  // Success and failure to load arrive through two events of the same type, so only the event
  // subscribed to tells them apart, not its arguments.
  virtual void LoadCustomContentLoader(const std::string& slot) = 0;
  virtual void DestroyCustomContentLoader(const std::string& slot) = 0;
  virtual bool IsCustomContentExists(const std::string& slot) const = 0;

  // Raised for failed starts too, so a listener reads IsInitialized to learn the result.
  // QADEManager raises it at once when the arguments are refused, so subscribe before starting.
  SdkInitializedEvent OnSDKInitialized;
  TrackCallEvent OnMakeTrackCall;
  ImpressionDataEvent OnDidTrackImpressionData;

  // The loaded event for banners is declared on QADEManager, so code that holds only this
  // interface cannot subscribe to it.
  BannerAdEvent OnBannerAdDisplayed;
  BannerAdEvent OnBannerAdClicked;
  BannerAdEvent OnBannerAdFailedToDisplay;
  BannerAdEvent OnBannerAdFailedMemoryThreshold;

  InterstitialAdEvent OnInterstitialAdLoaded;
  InterstitialAdEvent OnInterstitialAdDismissed;
  InterstitialAdEvent OnInterstitialAdDisplayed;
  InterstitialAdEvent OnInterstitialAdFailedToDisplay;
  InterstitialAdEvent OnInterstitialAdClicked;
  InterstitialAdEvent OnInterstitialAdFailedMemoryThreshold;
  // Carries no arguments besides the sender, and since that may be none, a handler must check it
  // before asking for the slot.
  InterstitialAdPlainEvent OnInterstitialAdFailedToLoad;
  InterstitialAdPlainEvent OnInterstitialAdSkipped;

  // The engine's prestitial events name no slot.
  PrestitialAdEvent OnPrestitialAdLoaded;
  PrestitialAdEvent OnPrestitialAdDismissed;
  PrestitialAdEvent OnPrestitialAdDisplayed;
  PrestitialAdEvent OnPrestitialAdFailedToDisplay;
  PrestitialAdEvent OnPrestitialAdFailedToLoad;
  PrestitialAdEvent OnPrestitialAdSkipped;
  PrestitialAdEvent OnPrestitialAdClicked;

  // The credit's outcome is a signal of its own, apart from OnRewardedAdDismissedWithResult,
  // because the facade validates the credit before it tells the game.
  CreditSuccessEvent OnCreditValidationSuccess;
  CreditFailureEvent OnCreditValidationFailure;
  RewardedAdEvent OnRewardedAdLoaded;
  RewardedAdEvent OnRewardedAdDismissedWithResult;
  RewardedAdEvent OnRewardedAdDisplayed;
  RewardedAdEvent OnRewardedAdFailedToDisplay;
  RewardedAdEvent OnRewardedAdClicked;
  RewardedAdEvent OnRewardedAdFailedMemoryThreshold;
  RewardedAdPlainEvent OnRewardedAdFailedToLoad;

  ContentLoadedEvent OnCustomContentLoaded;
  ContentLoadedEvent OnCustomContentFailedToLoad;
  ContentClickEvent OnCustomContentHandledClick;
  ContentClickEvent OnCustomContentFailedHandleClick;
};

}  // namespace Qalvi::QADE

#pragma once
// The game's entry point to advertising: one API per ad type, targeting, the engine's start and the
// switch that turns ads off. Main thread only.

#include <functional>
#include <memory>

#include "Source/Framework/Services/Advertising/AdEventArgs/ServiceEventArgs.h"
#include "Source/Framework/Services/Advertising/AdSlot/AdSlotDefinition.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiBannerAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiInterstitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiPrestitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiRewardedAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/ICustomContentApi.h"
#include "Source/Framework/Services/Advertising/GuardZone/IGuardInitialization.h"
#include "Source/Framework/Services/Advertising/Targeting/ITargetingApi.h"

namespace TovelGames::Framework::Services::Advertising {

class IAdvertising {
 public:
  virtual ~IAdvertising() = default;

  // The internal adapter's events: handlers added here are added there.
  virtual AdEventArgs::AdEvent<AdEventArgs::SdkInitializedEventArgs>& OnSdkInitialized() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::TrackCallEventArgs>& OnTrackCall() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::TrackImpressionEventArgs>& OnTrackImpression() = 0;

  // None before Awake; the four display APIs are none again after Destroy.
  virtual std::shared_ptr<AdTypes::IAdTypeApiBannerAd> BannerAd() const = 0;
  virtual std::shared_ptr<AdTypes::IAdTypeApiInterstitialAd> InterstitialAd() const = 0;
  virtual std::shared_ptr<AdTypes::IAdTypeApiPrestitialAd> PrestitialAd() const = 0;
  virtual std::shared_ptr<AdTypes::IAdTypeApiRewardedAd> RewardedAd() const = 0;
  virtual std::shared_ptr<AdTypes::ICustomContentApi> CustomContent() const = 0;
  virtual std::shared_ptr<Targeting::ITargetingApi> Targeting() const = 0;

  virtual bool IsInitialized() const = 0;
  virtual bool IsDisabled() const = 0;
  // The default slot pick behaviour.
  virtual AdSlotPickBehavior PickBehavior() const = 0;
  virtual bool IsTablet() const = 0;
  // The test mode.
  virtual bool IsAdhoc() const = 0;
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  // Runs onContinue (which may be none) once with the engine's start outcome: before returning when
  // the engine has already started.
  virtual std::shared_ptr<GuardZone::IGuardInitialization> CreateGuardInitializationZone(
      std::function<void(bool isInitialized)> onContinue) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising

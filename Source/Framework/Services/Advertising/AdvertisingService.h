#pragma once
// The game's single entry point to advertising. It checks the "AdsContext" settings, builds the slot
// manager and one API per ad type, wires the internal adapter to its dependencies and starts it; the
// events, state queries and the enable switch go to the adapter. Owned through std::shared_ptr (the
// initialization guards reach it weakly). Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"
#include "Source/Framework/Services/Advertising/IAdvertisingInternal.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::Advertising {

class AdvertisingService final : public Core::AbstractService,
                                 public IAdvertisingService,
                                 public std::enable_shared_from_this<AdvertisingService> {
 public:
  // Makes the adapter bound to the service being constructed.
  using InternalAdapterFactory = std::function<std::shared_ptr<IAdvertisingInternal>(IAdvertisingService& service)>;

  // Over the ad decision engine's adapter.
  AdvertisingService();
  explicit AdvertisingService(const InternalAdapterFactory& createInternalAdapter);

  // Builds the slot manager and the APIs; throws when "AdsContext" or its "adSlots" is missing.
  void Awake() override;
  // Hands the dependencies to a validated adapter, starts it and subscribes it to the engine's events.
  void Start() override;
  void Destroy() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_qidService, &_complianceService}; }

  AdEventArgs::AdEvent<AdEventArgs::SdkInitializedEventArgs>& OnSdkInitialized() override {
    return _internalAdapter->OnSdkInitialized();
  }
  AdEventArgs::AdEvent<AdEventArgs::TrackCallEventArgs>& OnTrackCall() override {
    return _internalAdapter->OnTrackCall();
  }
  AdEventArgs::AdEvent<AdEventArgs::TrackImpressionEventArgs>& OnTrackImpression() override {
    return _internalAdapter->OnTrackImpression();
  }

  std::shared_ptr<AdTypes::IAdTypeApiBannerAd> BannerAd() const override { return _bannerAd; }
  std::shared_ptr<AdTypes::IAdTypeApiInterstitialAd> InterstitialAd() const override { return _interstitialAd; }
  std::shared_ptr<AdTypes::IAdTypeApiPrestitialAd> PrestitialAd() const override { return _prestitialAd; }
  std::shared_ptr<AdTypes::IAdTypeApiRewardedAd> RewardedAd() const override { return _rewardedAd; }
  std::shared_ptr<AdTypes::ICustomContentApi> CustomContent() const override { return _customContent; }
  std::shared_ptr<Targeting::ITargetingApi> Targeting() const override { return _targeting; }

  bool IsInitialized() const override { return _internalAdapter && _internalAdapter->IsInitialized(); }
  bool IsDisabled() const override { return _internalAdapter->IsDisabled(); }
  AdSlotPickBehavior PickBehavior() const override { return _pickBehavior; }
  bool IsTablet() const override { return _isTablet; }
  bool IsAdhoc() const override { return _isAdhoc; }
  // The test mode; takes effect at the next Awake. The shipped game never sets it.
  void SetAdhoc(bool isAdhoc) { _isAdhoc = isAdhoc; }
  void Disable() override { _internalAdapter->Disable(); }
  void Enable() override { _internalAdapter->Enable(); }
  std::shared_ptr<GuardZone::IGuardInitialization> CreateGuardInitializationZone(
      std::function<void(bool isInitialized)> onContinue) override;

  // The adapter's Validate, asked once for the life of the service; the gate of Start, Destroy and
  // every API operation.
  bool IsInternalAdapterValidated();

 private:
  void EnsureContextInitialization();
  void InitializeAdSlotManager(const AdsContext::Fetcher& fetcher);
  void CheckRepoContentIntegrity(const IAdSlotRepository& repository, bool testMode) const;

  std::shared_ptr<IAdvertisingInternal> _internalAdapter;
  Core::ServiceDependency<QId::IQidService> _qidService;
  Core::ServiceDependency<Compliance::IComplianceService> _complianceService;
  std::shared_ptr<IAdSlotManager> _adSlotManager;
  std::shared_ptr<AdTypes::IAdTypeApiBannerAd> _bannerAd;
  std::shared_ptr<AdTypes::IAdTypeApiInterstitialAd> _interstitialAd;
  std::shared_ptr<AdTypes::IAdTypeApiPrestitialAd> _prestitialAd;
  std::shared_ptr<AdTypes::IAdTypeApiRewardedAd> _rewardedAd;
  std::shared_ptr<AdTypes::ICustomContentApi> _customContent;
  std::shared_ptr<Targeting::ITargetingApi> _targeting;
  AdSlotPickBehavior _pickBehavior = AdSlotPickBehavior::Ordered;
  std::optional<bool> _validated;
  bool _isAdhoc = false;
  bool _isTablet = false;
};

}  // namespace TovelGames::Framework::Services::Advertising

#pragma once
// The contract of the adapter behind the advertising service, which talks to the ad decision engine.
// The service calls, in this order: SetAdSlotManager (Awake); SetQidService, SetComplianceService,
// Initialize and the five subscriptions (Start); API calls, Enable and Disable; the unsubscriptions
// and Dispose (Destroy). Main thread only.

#include <memory>

#include "Source/Framework/Services/Advertising/AdEventArgs/ServiceEventArgs.h"
#include "Source/Framework/Services/Advertising/AdSlot/IAdSlotRepository.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalBannerAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalCustomContent.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalInterstitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalPrestitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalRewardedAd.h"
#include "Source/Framework/Services/Advertising/IAdvertisingInternalBase.h"
#include "Source/Framework/Services/Advertising/Targeting/ITargetingApi.h"

namespace TovelGames::Framework::Services::QId {
class IQidService;
}
namespace TovelGames::Framework::Services::Compliance {
class IComplianceService;
}

namespace TovelGames::Framework::Services::Advertising {

class IAdvertisingInternal : public IAdvertisingInternalBase,
                             public AdTypes::IAdvertisingInternalBannerAd,
                             public AdTypes::IAdvertisingInternalPrestitialAd,
                             public AdTypes::IAdvertisingInternalInterstitialAd,
                             public AdTypes::IAdvertisingInternalRewardedAd,
                             public AdTypes::IAdvertisingInternalCustomContent,
                             public Targeting::ITargetingApi {
 public:
  // Raised once the engine has started, successfully or not.
  virtual AdEventArgs::AdEvent<AdEventArgs::SdkInitializedEventArgs>& OnSdkInitialized() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::TrackCallEventArgs>& OnTrackCall() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::TrackImpressionEventArgs>& OnTrackImpression() = 0;

  // True only after the engine reported a successful start.
  virtual bool IsInitialized() const = 0;
  // True between Disable and Enable.
  virtual bool IsDisabled() const = 0;

  virtual void SetQidService(std::shared_ptr<QId::IQidService> qidService) = 0;
  virtual void SetComplianceService(std::shared_ptr<Compliance::IComplianceService> complianceService) = 0;
  // Starts the engine; the outcome arrives later through OnSdkInitialized.
  virtual void Initialize() = 0;
  // Checks the mandatory "AdsContext" keys and logs what is missing.
  virtual bool Validate() = 0;
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual void SetAdSlotManager(std::shared_ptr<IAdSlotManager> adSlotManager) = 0;
  // Releases the engine objects.
  virtual void Dispose() = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising

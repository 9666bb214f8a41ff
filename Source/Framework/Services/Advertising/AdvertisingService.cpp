/*
 * Takes the service through construction, Awake, Start and Destroy, in that order. The constructor
 * makes the adapter, Awake reads the settings and builds the slot manager and the APIs, Start
 * connects the adapter to the other services and the engine's events, and Destroy takes the
 * subscriptions down again. Awake has to come before Start because it gives the adapter its slot
 * manager. The adapter's validation gates Start and Destroy but not Awake, so the APIs exist even
 * over an adapter that fails it.
 */
#include "Source/Framework/Services/Advertising/AdvertisingService.h"

#include "Base/Exception.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/DeviceInfo.h"
#include "Source/Framework/Services/Advertising/AdSlot/AdSlotManager.h"
#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiBannerAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiInterstitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiPrestitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiRewardedAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/CustomContentApi.h"
#include "Source/Framework/Services/Advertising/GuardZone/GuardInitialization.h"
#include "Source/Framework/Services/Advertising/InternalFactory.h"
#include "Source/Framework/Services/Advertising/Targeting/TargetingApi.h"

namespace TovelGames::Framework::Services::Advertising {

AdvertisingService::AdvertisingService() : AdvertisingService(&InternalFactory::Create) {}

AdvertisingService::AdvertisingService(const InternalAdapterFactory& createInternalAdapter)
    : _isTablet(Core::Infra::DeviceInfo::IsTablet()) {
  // The factory receives a service that is still being constructed. No shared_ptr owns it yet, so
  // shared_from_this would throw if it were called from here.
  _internalAdapter = createInternalAdapter(*this);
}

void AdvertisingService::Awake() {
  EnsureContextInitialization();
  const auto fetcher = AdsContext::Fetcher::Create(Core::Context::GetInstance());
  _pickBehavior = fetcher.GetAdSlotPickBehavior().value_or(AdSlotPickBehavior::Ordered);
  // Must precede the APIs below: they are handed _adSlotManager as it is at that moment, and
  // before the first Awake it is null.
  InitializeAdSlotManager(fetcher);

  _bannerAd = std::make_shared<AdTypes::AdTypeApiBannerAd>(this, _internalAdapter, _adSlotManager);
  _interstitialAd = std::make_shared<AdTypes::AdTypeApiInterstitialAd>(this, _internalAdapter, _adSlotManager);
  _prestitialAd = std::make_shared<AdTypes::AdTypeApiPrestitialAd>(this, _internalAdapter, _adSlotManager);
  _rewardedAd = std::make_shared<AdTypes::AdTypeApiRewardedAd>(this, _internalAdapter, _adSlotManager);
  _customContent = std::make_shared<AdTypes::CustomContentApi>(this, _internalAdapter, _adSlotManager);
  _targeting = std::make_shared<Targeting::TargetingApi>(this, _internalAdapter);
}

void AdvertisingService::EnsureContextInitialization() {
  auto& context = Core::Context::GetInstance();
  // Comes before the check because it creates the context when needed. In test mode a game without
  // settings therefore passes the check and fails later, when GetAdSlots finds no "adSlots".
  if (_isAdhoc) AdTestContextInitializer::Initialize(context);
  if (!context.HasContext(AdsConsts::Context::Name)) {
    throw sys::Exception(
        "AdsContext context has not been declared before the initialization of this Service. Please fix this first.");
  }
}

void AdvertisingService::InitializeAdSlotManager(const AdsContext::Fetcher& fetcher) {
  // A missing "adSlots" throws here, before the member is assigned, so _adSlotManager keeps its
  // former value.
  auto adSlotManager = std::make_shared<AdSlotManager>(fetcher.GetAdSlots(), fetcher.GetTestAdSlots());
  CheckRepoContentIntegrity(adSlotManager->Repository(), false);
  // Outside test mode the test list may well be absent, and checking it would only log a warning
  // for each ad type.
  if (_isAdhoc) CheckRepoContentIntegrity(adSlotManager->TestRepository(), true);
  _adSlotManager = std::move(adSlotManager);
  _internalAdapter->SetAdSlotManager(_adSlotManager);
}

// Only logs; a type without slots does not stop the start. With two banner slots and nothing else
// it writes one debug line and four warnings. A new AdType has to be added to the list by hand to
// be covered.
void AdvertisingService::CheckRepoContentIntegrity(const IAdSlotRepository& repository, bool testMode) const {
  for (const AdType adType : {AdType::BannerAd, AdType::InterstitialAd, AdType::PrestitialAd, AdType::RewardedAd,
                              AdType::CustomContent}) {
    const int count = repository.GetCount(adType);
    if (count > 0) {
      logger().Debug("'{0}' context has {1} AdSlot declared for AdType '{2}'. (TestMode={3})",
                     std::string(AdsConsts::Context::Name), count, std::string(NameOf(adType)), testMode);
    } else {
      logger().Warn("'{0}' context has no AdSlots for AdType '{1}'. (TestMode={2})",
                    std::string(AdsConsts::Context::Name), std::string(NameOf(adType)), testMode);
    }
  }
}

bool AdvertisingService::IsInternalAdapterValidated() {
  // The optional separates "not asked yet" from "failed". A false answer is kept as well, so a
  // failed validation is not tried again.
  if (!_validated) _validated = _internalAdapter->Validate();
  return *_validated;
}

void AdvertisingService::Start() {
  // Tested first, so an adapter that fails validation ends Start quietly even when QIDService is
  // missing.
  if (!IsInternalAdapterValidated()) return;
  if (!_qidService) {
    throw sys::InvalidOperationException("QIDService is not loaded before the AdvertisingService. Cannot continue.");
  }
  _internalAdapter->SetQidService(_qidService.Get());
  _internalAdapter->SetComplianceService(_complianceService.Get());
  // Initialize runs only after both services have been handed over, so the adapter can rely on
  // that order.
  _internalAdapter->Initialize();

  _internalAdapter->SubscribeBannerAdEvents();
  _internalAdapter->SubscribePrestitialAdEvents();
  _internalAdapter->SubscribeInterstitialAdEvents();
  _internalAdapter->SubscribeRewardedAdEvents();
  _internalAdapter->SubscribeCustomContentEvents();
}

void AdvertisingService::Destroy() {
  // Uses the answer cached by Start, so an adapter that Start passed over is neither unsubscribed
  // nor disposed.
  if (!IsInternalAdapterValidated()) return;
  _internalAdapter->UnsubscribeBannerAdEvents();
  _internalAdapter->UnsubscribePrestitialAdEvents();
  _internalAdapter->UnsubscribeInterstitialAdEvents();
  _internalAdapter->UnsubscribeRewardedAdEvents();
  _internalAdapter->UnsubscribeCustomContentEvents();
  _internalAdapter->Dispose();

  // Gives up the service's share only; a caller that kept a pointer from BannerAd() still holds
  // its API object, while new calls get null.
  _bannerAd.reset();
  _interstitialAd.reset();
  _prestitialAd.reset();
  _rewardedAd.reset();
}

std::shared_ptr<GuardZone::IGuardInitialization> AdvertisingService::CreateGuardInitializationZone(
    std::function<void(bool isInitialized)> onContinue) {
  // Needs the service to be owned by a shared_ptr already; otherwise shared_from_this throws
  // std::bad_weak_ptr.
  return GuardZone::GuardInitialization::Create(shared_from_this(), std::move(onContinue));
}

}  // namespace TovelGames::Framework::Services::Advertising

/*
 * Lets a test drive the real advertising service while a fake engine records its calls.
 * FakeAdvertising sets up the ad slots, builds and wakes the service, then loads a forwarding
 * wrapper into the container, so code that looks up IAdvertisingService reaches that same service.
 * Tests script the engine through engine(), read its recorded calls with CallsOf, and raise a
 * rewarded ad's dismissal with DismissRewarded. The wrapper and the fixture share ownership of the
 * service.
 */
#pragma once
// The real advertising service over the scriptable internal adapter, registered in the process-wide
// service container under IAdvertisingService, for the tests of what shows ads through it. The
// engine's start is the test's to report (`engine().FinishStart`).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"
#include "Source/Framework/Services/Advertising/AdvertisingService.h"
#include "Source/Framework/Services/Advertising/Testing/FakeAdvertisingInternal.h"

namespace Plovix::Shell::Testing {

namespace Ads = TovelGames::Framework::Services::Advertising;

// The container's face of a service built and woken by the test: the real one needs the player
// identity service to start.
class AdvertisingInContainer final : public TovelGames::Framework::Core::AbstractService,
                                     public Ads::IAdvertisingService {
 public:
  // The service must not be null, as every forwarding method dereferences it without a check.
  explicit AdvertisingInContainer(std::shared_ptr<Ads::AdvertisingService> service) : service_(std::move(service)) {}

  Ads::AdEventArgs::AdEvent<Ads::AdEventArgs::SdkInitializedEventArgs>& OnSdkInitialized() override {
    return service_->OnSdkInitialized();
  }
  Ads::AdEventArgs::AdEvent<Ads::AdEventArgs::TrackCallEventArgs>& OnTrackCall() override { return service_->OnTrackCall(); }
  Ads::AdEventArgs::AdEvent<Ads::AdEventArgs::TrackImpressionEventArgs>& OnTrackImpression() override {
    return service_->OnTrackImpression();
  }
  std::shared_ptr<Ads::AdTypes::IAdTypeApiBannerAd> BannerAd() const override { return service_->BannerAd(); }
  std::shared_ptr<Ads::AdTypes::IAdTypeApiInterstitialAd> InterstitialAd() const override {
    return service_->InterstitialAd();
  }
  std::shared_ptr<Ads::AdTypes::IAdTypeApiPrestitialAd> PrestitialAd() const override { return service_->PrestitialAd(); }
  std::shared_ptr<Ads::AdTypes::IAdTypeApiRewardedAd> RewardedAd() const override { return service_->RewardedAd(); }
  std::shared_ptr<Ads::AdTypes::ICustomContentApi> CustomContent() const override { return service_->CustomContent(); }
  std::shared_ptr<Ads::Targeting::ITargetingApi> Targeting() const override { return service_->Targeting(); }
  bool IsInitialized() const override { return service_->IsInitialized(); }
  bool IsDisabled() const override { return service_->IsDisabled(); }
  Ads::AdSlotPickBehavior PickBehavior() const override { return service_->PickBehavior(); }
  bool IsTablet() const override { return service_->IsTablet(); }
  bool IsAdhoc() const override { return service_->IsAdhoc(); }
  void Disable() override { service_->Disable(); }
  void Enable() override { service_->Enable(); }
  // The callback is moved on to the service, which alone decides when it runs; the wrapper keeps
  // no copy.
  std::shared_ptr<Ads::GuardZone::IGuardInitialization> CreateGuardInitializationZone(
      std::function<void(bool isInitialized)> onContinue) override {
    return service_->CreateGuardInitializationZone(std::move(onContinue));
  }

 private:
  std::shared_ptr<Ads::AdvertisingService> service_;
};

// The advertising service in the container, over the scriptable engine adapter.
class FakeAdvertising {
 public:
  FakeAdvertising() {
    auto& context = TovelGames::Framework::Core::Context::GetInstance();
    // One slot for each of five ad types goes into the shared context before the service is built
    // and woken. The name "REWARDED" is repeated in DismissRewarded, so the two must change
    // together.
    Ads::AdsContext::Builder::Create(context)
        .AppendAdSlot("BANNER", Ads::AdType::BannerAd)
        .AppendAdSlot("INTERSTITIAL", Ads::AdType::InterstitialAd)
        .AppendAdSlot("REWARDED", Ads::AdType::RewardedAd)
        .AppendAdSlot("PRESTITIAL", Ads::AdType::PrestitialAd)
        .AppendAdSlot("CUSTOM", Ads::AdType::CustomContent);
    // The factory returns the fixture's own engine, so calls the service makes reach the object
    // that engine() exposes. It reads engine_ through this, which works because member
    // initializers run before the constructor body.
    service_ = std::make_shared<Ads::AdvertisingService>([this](Ads::IAdvertisingService&) { return engine_; });
    // Waking is done by hand because the container receives only the wrapper, which does not
    // forward Awake to the service.
    service_->Awake();
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch().Add<Ads::IAdvertisingService>(
            std::make_shared<AdvertisingInContainer>(service_)));
    // Calls recorded during setup are dropped, so a test's list starts with what the test itself
    // caused.
    engine_->ClearCalls();
  }

  Ads::Testing::FakeAdvertisingInternal& engine() { return *engine_; }

  // The engine's calls of one name, in order ("ShowRewardedAd(REWARDED,EarnDoubleCoin)").
  std::vector<std::string> CallsOf(const std::string& name) const {
    std::vector<std::string> calls;
    for (const auto& call : engine_->Calls()) {
      // Searching from position 0 accepts a match only at the start, and the added bracket demands
      // the whole name. "ShowRewardedAd" matches "ShowRewardedAd(REWARDED,EarnDoubleCoin)", while
      // "Show" does not.
      if (call.rfind(name + "(", 0) == 0) calls.push_back(call);
    }
    return calls;
  }

  // The event is raised on the engine, not the service, so it takes the path a real dismissal
  // would. The credited argument tells listeners whether the reward was earned, and no ad has to
  // be shown first.
  void DismissRewarded(bool credited, const std::string& surface) {
    engine_->OnRewardedAdDismissed().Raise(
        engine_.get(), Ads::AdEventArgs::RewardedAdEventArgs(surface, std::string("REWARDED"), credited, std::nullopt));
  }

 private:
  std::shared_ptr<Ads::Testing::FakeAdvertisingInternal> engine_ = std::make_shared<Ads::Testing::FakeAdvertisingInternal>();
  std::shared_ptr<Ads::AdvertisingService> service_;
};

}  // namespace Plovix::Shell::Testing

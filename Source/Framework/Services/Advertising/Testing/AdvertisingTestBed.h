#pragma once
// A real AdvertisingService over a FakeAdvertisingInternal, booted in the process-wide service
// container next to the two services it depends on, for the tests of the service and of the game's
// ad placement. Unless the test wrote one first, "AdsContext" gets the shipped game's slots. The bed
// needs a running engine (the service reads the screen); its destruction destroys the container's
// services and empties the context store.
//
//   AdvertisingTestBed bed;           // awake and started; the engine has not started yet
//   bed.Internal().available[AdType::RewardedAd] = true;
//   bed.Internal().FinishStart(true); // the APIs act from now on

#include <functional>
#include <memory>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"
#include "Source/Framework/Services/Advertising/AdvertisingService.h"
#include "Source/Framework/Services/Advertising/Testing/AdvertisingTestServices.h"
#include "Source/Framework/Services/Advertising/Testing/FakeAdvertisingInternal.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

class AdvertisingTestBed {
 public:
  static constexpr const char* RewardedSlot = "MOB_PLOVIX_RWD";
  static constexpr const char* BannerSlot = "MOB_PLOVIX_BAN";
  static constexpr const char* InterstitialSlot = "MOB_PLOVIX_I12";

  // Runs before the service boots: to script the adapter's answers or switch the test mode on.
  using Setup = std::function<void(FakeAdvertisingInternal& internal, AdvertisingService& service)>;

  explicit AdvertisingTestBed(const Setup& setup = {}) {
    auto& context = Core::Context::GetInstance();
    if (!context.HasContext(AdsConsts::Context::Name)) {
      AdsContext::Builder::Create(context)
          .AppendAdSlot(RewardedSlot, AdType::RewardedAd)
          .AppendAdSlot(BannerSlot, AdType::BannerAd)
          .AppendAdSlot(InterstitialSlot, AdType::InterstitialAd);
    }
    _service = std::make_shared<AdvertisingService>([this](IAdvertisingService&) { return _internal; });
    if (setup) setup(*_internal, *_service);
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                      .Add<QId::IQidService>(std::make_shared<FixedQidService>())
                                                      .Add<Compliance::IComplianceService>(
                                                          std::make_shared<ResolvedComplianceService>())
                                                      .Add<IAdvertisingService>(_service));
  }
  ~AdvertisingTestBed() {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }
  AdvertisingTestBed(const AdvertisingTestBed&) = delete;
  AdvertisingTestBed& operator=(const AdvertisingTestBed&) = delete;

  AdvertisingService& Service() const { return *_service; }
  const std::shared_ptr<AdvertisingService>& SharedService() const { return _service; }
  FakeAdvertisingInternal& Internal() const { return *_internal; }

 private:
  std::shared_ptr<FakeAdvertisingInternal> _internal = std::make_shared<FakeAdvertisingInternal>();
  std::shared_ptr<AdvertisingService> _service;
};

}  // namespace TovelGames::Framework::Services::Advertising::Testing

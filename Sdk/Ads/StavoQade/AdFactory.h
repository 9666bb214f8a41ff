#pragma once
// The engine-side runner's ad factory: it owns the report service (over the engine's local report
// store) and the reward-credit queue for one run, and makes each slot's controller with the run's
// mediator, configuration and options. Construction makes the services; Start starts them; Destroy
// ends them. Main thread.

#include <memory>

#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/StavoQade/IAdFactory.h"
#include "Sdk/Ads/StavoQade/ILocalStorageService.h"
#include "Sdk/Ads/StavoQade/IncentivizedCreditQueue.h"
#include "Sdk/Ads/StavoQade/ReportService.h"

namespace Qalvi::QADE {

struct AdControllerParameters;
struct FullscreenAdControllerParameters;

class AdFactory final : public IAdFactory {
 public:
  // Over the engine's own report store.
  AdFactory(std::shared_ptr<InitializationConfiguration> configuration, QADEConstants::MediatorType mediatorType,
            std::shared_ptr<AdClientConfigOptions> clientConfigOptions);
  // Over the given report store.
  AdFactory(std::shared_ptr<InitializationConfiguration> configuration, QADEConstants::MediatorType mediatorType,
            std::shared_ptr<AdClientConfigOptions> clientConfigOptions,
            std::shared_ptr<ILocalStorageService> localStorageService);

  std::shared_ptr<IIncentivizedCreditQueue> IncentivizedCreditQueue() const override { return incentivizedCreditQueue; }
  std::shared_ptr<QADE::ReportService> ReportService() const override { return reportService; }
  // The report service, then the credit queue, then the session's start report. The queue works on the
  // process's one pending-credit storage, which every run shares.
  void Start() override;
  // The report service, then the credit queue.
  void Destroy() override;
  std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& slotName) override;
  std::shared_ptr<PrestitialAd> CreatePrestitialAd(const std::string& slotName) override;
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& slotName) override;
  std::shared_ptr<BannerAd> CreateBannerAd(const std::string& slotName, const std::optional<AdSize>& adSize,
                                           BannerPosition bannerPosition, bool useSafeAreaOnly) override;
  std::shared_ptr<BannerAd> CreateBannerAd(const std::string& slotName, const AdSize& adSize, std::int32_t x,
                                           std::int32_t y) override;

 private:
  // The parameters every kind shares.
  void FillCommon(AdControllerParameters& parameters, const std::string& slotName) const;
  std::shared_ptr<FullscreenAdControllerParameters> FullscreenParameters(const std::string& slotName,
                                                                         LineItem::AdSlotType slotType) const;

  std::shared_ptr<InitializationConfiguration> configuration;
  QADEConstants::MediatorType mediatorType;
  std::shared_ptr<AdClientConfigOptions> clientConfigOptions;
  std::shared_ptr<QADE::ReportService> reportService;
  std::shared_ptr<QADE::IncentivizedCreditQueue> incentivizedCreditQueue;
};

}  // namespace Qalvi::QADE

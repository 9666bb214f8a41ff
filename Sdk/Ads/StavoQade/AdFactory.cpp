/*
 * Hands each controller one parameters object that carries the run's shared services. A Create
 * call builds the parameters, lets FillCommon set what the kinds share, adds the kind's own fields
 * and passes them to a new controller. The report service and the credit queue are made in the
 * constructor and held by shared pointer, so controllers report through the same instance that
 * Start and Destroy act on.
 */
#include "Sdk/Ads/StavoQade/AdFactory.h"

#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/StavoQade/AdControllerParameters.h"
#include "Sdk/Ads/StavoQade/BannerController.h"
#include "Sdk/Ads/StavoQade/InterstitialController.h"
#include "Sdk/Ads/StavoQade/LocalStorageService.h"
#include "Sdk/Ads/StavoQade/PrestitialController.h"
#include "Sdk/Ads/StavoQade/RewardedController.h"

namespace Qalvi::QADE {

// Delegates, so the services are wired up in one place whichever constructor is used.
AdFactory::AdFactory(std::shared_ptr<InitializationConfiguration> configuration, QADEConstants::MediatorType mediatorType,
                     std::shared_ptr<AdClientConfigOptions> clientConfigOptions)
    : AdFactory(std::move(configuration), mediatorType, std::move(clientConfigOptions),
                std::make_shared<LocalStorageService>()) {}

// Members are initialized in the order the header declares them, and this list depends on it: the
// queue takes reportService, and both services take the stored configuration. The `this->`
// matters, because the plain name means the parameter, which has been moved from and is null by
// then.
AdFactory::AdFactory(std::shared_ptr<InitializationConfiguration> configuration, QADEConstants::MediatorType mediatorType,
                     std::shared_ptr<AdClientConfigOptions> clientConfigOptions,
                     std::shared_ptr<ILocalStorageService> localStorageService)
    : configuration(std::move(configuration)),
      mediatorType(mediatorType),
      clientConfigOptions(std::move(clientConfigOptions)),
      reportService(std::make_shared<QADE::ReportService>(this->configuration, std::move(localStorageService))),
      incentivizedCreditQueue(std::make_shared<QADE::IncentivizedCreditQueue>(this->configuration, reportService)) {}

void AdFactory::Start() {
  reportService->Start();
  incentivizedCreditQueue->Start();
  // Comes last, so the report is made on a service that has already been started.
  reportService->ReportMobileSessionStart();
}

// The pointers are kept, so controllers made earlier still hold valid objects after this.
void AdFactory::Destroy() {
  reportService->Destroy();
  incentivizedCreditQueue->Destroy();
}

void AdFactory::FillCommon(AdControllerParameters& parameters, const std::string& slotName) const {
  parameters.MediatorType = mediatorType;
  // A null configuration gives null Configurations instead of a dereference.
  parameters.Configurations = configuration ? configuration->Configurations() : nullptr;
  parameters.SlotName = slotName;
  parameters.ReportService = reportService;
  parameters.ClientConfigOptions = clientConfigOptions;
}

// Interstitial, prestitial and rewarded slots differ here only in slotType. They get the credit
// queue, which the banner parameters below are not given.
std::shared_ptr<FullscreenAdControllerParameters> AdFactory::FullscreenParameters(const std::string& slotName,
                                                                                LineItem::AdSlotType slotType) const {
  auto parameters = std::make_shared<FullscreenAdControllerParameters>();
  FillCommon(*parameters, slotName);
  parameters->SlotType = slotType;
  parameters->IncentivizedCreditQueue = incentivizedCreditQueue;
  return parameters;
}

// Nothing is cached by slot name: two calls with the same name give two independent controllers.
std::shared_ptr<InterstitialAd> AdFactory::CreateInterstitialAd(const std::string& slotName) {
  return std::make_shared<InterstitialController>(FullscreenParameters(slotName, LineItem::AdSlotType::Interstitial));
}

std::shared_ptr<PrestitialAd> AdFactory::CreatePrestitialAd(const std::string& slotName) {
  return std::make_shared<PrestitialController>(FullscreenParameters(slotName, LineItem::AdSlotType::Prestitial));
}

std::shared_ptr<RewardedAd> AdFactory::CreateRewardedAd(const std::string& slotName) {
  return std::make_shared<RewardedController>(FullscreenParameters(slotName, LineItem::AdSlotType::Rewarded));
}

// Placement by named position; X and Y keep the defaults of the parameters struct.
std::shared_ptr<BannerAd> AdFactory::CreateBannerAd(const std::string& slotName, const std::optional<AdSize>& adSize,
                                                    BannerPosition bannerPosition, bool useSafeAreaOnly) {
  AdLogger::Trace("AdFactory", "CreateBannerAd", adSize, bannerPosition, useSafeAreaOnly);
  auto parameters = std::make_shared<BannerAdControllerParameters>();
  FillCommon(*parameters, slotName);
  parameters->SlotType = LineItem::AdSlotType::Banner;
  parameters->AdSize = adSize;
  parameters->BannerPosition = bannerPosition;
  parameters->UseSafeAreaOnly = useSafeAreaOnly;
  return std::make_shared<BannerController>(std::move(parameters));
}

// Placement by coordinates; here BannerPosition and UseSafeAreaOnly are the fields left at their
// defaults.
std::shared_ptr<BannerAd> AdFactory::CreateBannerAd(const std::string& slotName, const AdSize& adSize, std::int32_t x,
                                                    std::int32_t y) {
  AdLogger::Trace("AdFactory", "CreateBannerAd", adSize, x, y);
  auto parameters = std::make_shared<BannerAdControllerParameters>();
  FillCommon(*parameters, slotName);
  parameters->SlotType = LineItem::AdSlotType::Banner;
  parameters->AdSize = adSize;
  parameters->X = x;
  parameters->Y = y;
  return std::make_shared<BannerController>(std::move(parameters));
}

}  // namespace Qalvi::QADE

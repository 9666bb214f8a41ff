#pragma once
// The mediator plug-in of the engine-side implementation: an outside class that mediates the ad
// networks, made by name at run time (MediatorFactory). The engine-side runner initialises it once per
// start; the consent applier hands it the consent per ad network; its name is the runner's mediator
// text in every report. Main thread only: the initialisation-finished callback is expected there.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/Engine/QalviAdsNetworkInfo.h"
#include "Sdk/Ads/Engine/QalviPrivacyPolicy.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class IMediator {
 public:
  using OnInitializationFinished =
      std::function<void(QADEConstants::SDK sdk, const std::string& log, bool initialized)>;

  virtual ~IMediator() = default;

  // Starts the ad networks except those named in `networksToDisable`, and calls
  // `onInitializationFinished` once when they have started. `mediatorContext` (may be none) holds the
  // mediation network's app id and signature.
  virtual void Initialize(const Core::Util::LooseMapPtr& mediatorContext, const std::vector<std::string>& networksToDisable,
                          OnInitializationFinished onInitializationFinished, std::shared_ptr<IReportService> reportService,
                          const std::optional<std::string>& playerId, const QalviPrivacyPolicy& privacyPolicy) = 0;
  // Called whenever consent is applied: the consent flag per ad-network name.
  virtual void SetGdprConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) = 0;
  virtual std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo() = 0;
  // The mediator's name, as every report names it and as the networks-to-disable experiment keys its
  // networks.
  virtual std::string ToString() const = 0;
};

}  // namespace Qalvi::QADE

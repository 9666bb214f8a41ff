#pragma once
// What the ad factory hands an engine-side ad-slot controller when it makes one: the slot it serves,
// the mediator, the init configuration's values, where its reports go and the client's options; the
// banner's size and place; the full-screen kinds' reward-credit queue. Plain records, filled before
// the controller is made and read by it from then on; the controller shares them with nobody else.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BannerPosition.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class IIncentivizedCreditQueue;
class ReportService;

// Only the kinds below are made.
struct AdControllerParameters {
  virtual ~AdControllerParameters() = default;

  QADEConstants::MediatorType MediatorType = QADEConstants::MediatorType::unknown;
  std::optional<std::string> SlotName;
  // Line items of another type are refused.
  LineItem::AdSlotType SlotType = LineItem::AdSlotType::None;
  // The init configuration's values; none leaves every setting at its default.
  Core::Util::LooseMapPtr Configurations;
  // None: nothing is reported.
  std::shared_ptr<QADE::ReportService> ReportService;
  std::shared_ptr<AdClientConfigOptions> ClientConfigOptions;

 protected:
  AdControllerParameters() = default;
  AdControllerParameters(const AdControllerParameters&) = default;
  AdControllerParameters& operator=(const AdControllerParameters&) = default;
};

struct BannerAdControllerParameters final : AdControllerParameters {
  // None: the default banner size.
  std::optional<QADE::AdSize> AdSize;
  // Both present when the banner is placed by coordinates.
  std::optional<std::int32_t> X;
  std::optional<std::int32_t> Y;
  QADE::BannerPosition BannerPosition = QADE::BannerPosition::Unset;
  bool UseSafeAreaOnly = false;
};

struct FullscreenAdControllerParameters final : AdControllerParameters {
  std::shared_ptr<IIncentivizedCreditQueue> IncentivizedCreditQueue;
};

}  // namespace Qalvi::QADE

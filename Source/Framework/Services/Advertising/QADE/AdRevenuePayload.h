#pragma once
// What a shown ad earned, in the advertising service's own terms.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdImpressionData.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

class AdRevenuePayload {
 public:
  // None for none.
  static std::shared_ptr<const AdRevenuePayload> FromQADE(
      const std::optional<::Qalvi::QADE::AdRevenueDetails>& details);

  std::string ToString() const;

  double Revenue = 0.0;
  std::optional<std::string> CurrencyType;
};

}  // namespace TovelGames::Framework::Services::Advertising::QADE

#pragma once
// What the engine reports about a shown ad: what was shown and what it earned. Either part may be none.

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct AdImpressionDetails {
  std::optional<std::string> impressionId;
  std::optional<std::string> slotName;
  std::optional<std::string> slotType;
  std::optional<std::string> creativeType;
  std::optional<std::string> lineItemId;
  std::optional<std::string> creativeId;
  std::optional<std::string> providerId;
  std::optional<std::string> network;
  std::optional<std::string> attemptDate;
  std::optional<std::string> adGroupId;
};

struct AdRevenueDetails {
  double revenue = 0.0;
  std::optional<std::string> currencyType;
};

struct AdImpressionData {
  std::optional<AdImpressionDetails> impressionDetails;
  std::optional<AdRevenueDetails> revenueDetails;
};

}  // namespace Qalvi::QADE

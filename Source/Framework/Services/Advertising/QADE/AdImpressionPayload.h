#pragma once
// What a shown ad was, in the advertising service's own terms, so the game never holds the engine's classes.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdImpressionData.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

class AdImpressionPayload {
 public:
  // None for none.
  static std::shared_ptr<const AdImpressionPayload> FromQADE(
      const std::optional<::Qalvi::QADE::AdImpressionDetails>& details);

  std::string ToString() const;

  std::optional<std::string> ImpressionId;
  std::optional<std::string> SlotName;
  std::optional<std::string> SlotType;
  std::optional<std::string> CreativeType;
  std::optional<std::string> LineItemId;
  std::optional<std::string> CreativeId;
  std::optional<std::string> ProviderId;
  std::optional<std::string> Network;
  std::optional<std::string> AttemptDate;
  std::optional<std::string> AdGroupId;
};

}  // namespace TovelGames::Framework::Services::Advertising::QADE

#pragma once
// What the engine reports about a shown ad: what was shown and what it earned. Either part may be none.
// The native SDK sends it as a JSON object whose two members are themselves JSON texts carried as
// strings; a text that is not such an object gives impression data with both parts none, which is
// still passed on.

#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Core/Collections/LooseData.h"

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

  // None for an absent or malformed text; members the text lacks stay none.
  static std::optional<AdImpressionDetails> CreateFromJson(const std::optional<std::string>& json);
  // The JSON object of the ten members in order; none as null.
  std::string ToString() const;
};

struct AdRevenueDetails {
  double revenue = 0.0;
  std::optional<std::string> currencyType;

  static std::optional<AdRevenueDetails> CreateFromJson(const std::optional<std::string>& json);
  // {"revenue":…,"currencyType":…}
  std::string ToString() const;
};

struct AdImpressionData {
  static constexpr std::string_view ImpressionDetailsKey = "impressionDetails";
  static constexpr std::string_view RevenueDetailsKey = "revenueDetails";

  AdImpressionData() = default;
  AdImpressionData(std::optional<AdImpressionDetails> details, std::optional<AdRevenueDetails> revenue)
      : impressionDetails(std::move(details)), revenueDetails(std::move(revenue)) {}
  // The native SDK's impression-data message.
  explicit AdImpressionData(std::string_view text);

  // True when the map lacks either member.
  static bool IsImpressionDataNull(const Core::Util::LooseMap& map);

  const std::optional<AdImpressionDetails>& GetAdImpressionDetails() const { return impressionDetails; }
  const std::optional<AdRevenueDetails>& GetAdRevenueDetails() const { return revenueDetails; }

  std::optional<AdImpressionDetails> impressionDetails;
  std::optional<AdRevenueDetails> revenueDetails;
};

}  // namespace Qalvi::QADE

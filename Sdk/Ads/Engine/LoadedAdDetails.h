#pragma once
// What the native SDK says about an ad it loaded, carried in its messages' member "loadedAdDetails".
// The JSON members have these exact capitalised names, in this order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::QADE {

struct LoadedAdDetails {
  std::optional<std::string> SlotName;
  std::optional<std::string> SlotType;
  std::optional<std::string> CreativeType;
  std::int32_t LineItemId = 0;
  std::int32_t CreativeId = 0;
  std::optional<std::string> ProviderId;
  std::optional<std::string> Network;
  std::optional<std::string> AdGroupId;
  std::optional<std::string> AdUnitId;
  double Revenue = 0.0;
  std::optional<std::string> CurrencyType;

  // None for an absent or malformed text; members the text lacks keep their initial values.
  static std::optional<LoadedAdDetails> CreateFromJson(const std::optional<std::string>& json);

  // True when every text is absent and both ids and the revenue are 0.
  bool IsNull() const;
  // The JSON object of the eleven members in order; absent texts as null.
  std::string ToString() const;

  bool operator==(const LoadedAdDetails&) const = default;
};

}  // namespace Qalvi::QADE

#pragma once
// How the game spends the 6-bit conversion values: the two high bits name the attribution event, the
// four low bits the session (0-15) it happened in.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/Attribution/AttributionEvent.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

struct AttributonServiceConsts {
  static constexpr std::int32_t MaxCvValue = 63;
  static constexpr std::string_view PersistencyKeySessionValue = "_AttributionSessionValue";
};

class AttributionManager {
 public:
  static constexpr std::int32_t MaxCvCount = AttributonServiceConsts::MaxCvValue + 1;
  static constexpr std::int32_t EventCount = static_cast<std::int32_t>(std::size(AttributionEvents));
  static constexpr std::int32_t TotalSessionCount = MaxCvCount / EventCount;
  static constexpr std::int32_t MaxSessionValue = TotalSessionCount - 1;

  // Created on first use.
  static AttributionManager& Instance();

  AttributionManager();

  // Throws sys::Exception when the values do not split evenly among the events.
  void Validate() const;
  std::string GetAttributionEventName(AttributionEvent event, std::int32_t sessionValue) const;
  // Throws sys::Exception for a session outside 0-15.
  std::int32_t GetCvValue(AttributionEvent event, std::int32_t sessionValue) const;
  // The first event whose band holds the price (hundredths of the currency unit).
  std::optional<AttributionEvent> GetEligibleRevenueEvent(std::int64_t price) const;
  // Every event and session: name → boxed 32-bit conversion value, 64 entries.
  AnalyticsObjectMap GetAttributionEventMap() const;

 private:
  Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution

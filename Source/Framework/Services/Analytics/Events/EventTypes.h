/*
 * Holds one shared spelling for each implementation event's type text, which the event
 * constructors copy into their base. Two of them also serve by reference as template arguments, so
 * they must stay static members.
 */
#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::Analytics {

// The type texts of the implementation events.
struct EventTypes {
  static constexpr std::string_view TrackingProviderAttribution = "TrackingProviderAttribution";
  static constexpr std::string_view TrackEvent = "TrackEvent";
  static constexpr std::string_view AdjustSKANConversionValueUpdate = "AdjustSKANConversionValueUpdate";
  static constexpr std::string_view TrackingProviderConversion = "TrackingProviderConversion";
  static constexpr std::string_view TrackingProviderAppOpenAttribution = "TrackingProviderAppOpenAttribution";
};

}  // namespace TovelGames::Framework::Services::Analytics

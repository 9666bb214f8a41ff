#pragma once
// The stored form of the last reported consents:
//   {"featureAvailability": [{"feature": 2, "status": true, "isEssential": false, "value": "…",
//                             "name": "…", "isNotEmpty": true}, …]}

#include <string>
#include <string_view>

#include "Source/Framework/Services/ConsentManagement/FeatureData.h"

namespace TovelGames::Framework::Services::ConsentManagement {

struct FeaturesCache {
  // Throws when the data cannot be written as JSON (a text that is not UTF-8).
  static std::string Write(const FeatureAvailabilityData& data);
  // An object without a "featureAvailability" array reads as data without a list; members missing
  // from an entry keep their defaults. Throws sys::FormatException for text that is not such an
  // object.
  static FeatureAvailabilityData Read(std::string_view json);
};

}  // namespace TovelGames::Framework::Services::ConsentManagement

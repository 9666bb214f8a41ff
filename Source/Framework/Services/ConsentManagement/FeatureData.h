#pragma once
// The consents the platform reports, one entry per third party.

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/ConsentManagement/CMPFeatures.h"

namespace TovelGames::Framework::Services::ConsentManagement {

// One third party's consent; the default value stands for no entry.
struct FeatureData {
  FeatureData() = default;
  FeatureData(CMPFeatures feature, bool status, bool isEssential, std::string value, std::string name)
      : Feature(feature), Status(status), IsEssential(isEssential), Value(std::move(value)), Name(std::move(name)),
        IsNotEmpty(true) {}

  // "FeatureData(Feature=…, Status=…, IsEssential=…, Value=…, Name=…)"
  std::string ToString() const;
  bool operator==(const FeatureData&) const = default;

  // Unknown when the platform's service is not mapped to a feature.
  CMPFeatures Feature = CMPFeatures::Unknown;
  bool Status = false;
  bool IsEssential = false;
  // The platform's template id of the service.
  std::string Value;
  // The platform's data-processor name of the service.
  std::string Name;
  bool IsNotEmpty = false;
};

struct FeatureAvailabilityData {
  FeatureAvailabilityData() = default;
  explicit FeatureAvailabilityData(std::vector<FeatureData> value) : Value(std::move(value)) {}

  // "FeatureAvailabilityData(Value=[ (…), (…) ])", or "…(Value=NULL)" without a list.
  std::string ToString() const;
  bool operator==(const FeatureAvailabilityData&) const = default;

  std::optional<std::vector<FeatureData>> Value;
};

struct UpdateFeaturesEventArgs {
  FeatureAvailabilityData Availability;
};

struct TCStringEventArgs {
  std::string TCString;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement

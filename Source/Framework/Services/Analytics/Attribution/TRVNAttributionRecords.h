#pragma once
// The attribution records kept as JSON text in persistence. Reading answers none for empty text,
// unreadable JSON or a member of the wrong kind; a missing member keeps its default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionServiceConsts.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

struct TRVNAppAttributionData {
  std::int64_t FirstInstallTimestamp = 0;
  TRVNAttributionSystemVersion AttributionSystemVersion = TRVNAttributionSystemVersion::Version2;

  std::string ToJson() const;
  static std::optional<TRVNAppAttributionData> FromJson(std::string_view json);
};

struct TRVNAppAttributionProviderData {
  std::string AttributionProviderId;
  std::int64_t EstimatedAttributionTimestamp = -1;
  TRVNAttributionStatus AttributionStatus = TRVNAttributionStatus::NotAttributed;
};

struct TRVNAppleSKANAppAttributionProviderData : TRVNAppAttributionProviderData {
  bool IsSKANAttributionProcessStarted = false;
  std::int64_t SKANAttributionProcessStartTimestamp = -1;
  std::int32_t CurrentConversionValue = -1;

  std::string ToJson() const;
  static std::optional<TRVNAppleSKANAppAttributionProviderData> FromJson(std::string_view json);
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution

#pragma once
// Turns the engine server's parsed answers into the engine's model. Its one entry point, From, takes
// the source as the JSON reader gave it and maps by the source's kind and the destination type:
//   - a getInitConfig answer (a loose map) to an InitializationConfiguration (none, or the empty native
//     configuration when the answer names no engine-side configuration) or to a
//     ConsentManagementConfiguration (the default configuration when the answer's consent section is
//     missing or incomplete); for any other destination it logs an error and gives none;
//   - any other source gives none.
// The answers of selectAds and completeActivity have typed overloads: a completeActivity answer gives
// its Reward (none without one); a selectAds answer gives the engine-side slot table, mapped by the
// engine-side implementation, whose header specialises detail::SelectAdsMapping for its table type.
// Values are read through the typed readers, so a missing key or a value of the wrong kind gives its
// default and never fails the mapping. Stateless; main thread (it logs through AdLogger).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/Object.h"
#include "Base/TypeName.h"
#include "Sdk/Ads/Engine/CompleteActivityResponse.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/Reward.h"
#include "Sdk/Ads/Engine/SelectAdsResponse.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

namespace detail {

// What From gives for a destination: a shared configuration, a consent value, or a shared D.
template <class Destination>
struct MappedResult {
  using type = std::shared_ptr<Destination>;
};
template <>
struct MappedResult<ConsentManagementConfiguration> {
  using type = std::optional<ConsentManagementConfiguration>;
};
template <>
struct MappedResult<Reward> {
  using type = std::optional<Reward>;
};

// How a selectAds answer becomes the Destination table: `static Result Map(const SelectAdsResponse&)`.
// Declared only; the library that owns the table type specialises it.
template <class Destination>
struct SelectAdsMapping;

}  // namespace detail

class AdEntityMapper {
 public:
  template <class Destination>
  using Result = typename detail::MappedResult<Destination>::type;

  static constexpr std::string_view CMP_VENDOR_USERCENTRICS = "usercentrics";
  static constexpr std::string_view CMP_PREFIX = "cmp_";
  static constexpr std::string_view CMP_AD_CONSENT_KEY = "cmp_ad_consent";
  static constexpr std::string_view CMP_VENDOR_KEY = "cmp_vendor";
  static constexpr std::string_view CMP_SETTINGS_ID_KEY = "cmp_config_id";
  static constexpr std::string_view CMP_CONTROLLER_ID_KEY = "cmp_controller_id";
  static constexpr std::string_view CMP_ENABLED_KEY = "cmp_enable";
  static constexpr std::string_view CMP_REPROMPT_KEY = "cmp_reprompt";
  static constexpr std::string_view CMP_DPS_MAPPING_PREFIX = "cmp_mapping_";
  static constexpr std::string_view CMP_LAST_UPDATED_KEY = "cmp_last_updated_ts";
  static constexpr std::string_view NAME = "name";
  static constexpr std::string_view TYPE = "type";
  static constexpr std::string_view NATIVE = "native";
  static constexpr std::string_view STAVO_QADE_TYPE = "stv";
  static constexpr std::string_view LOG_TAG = "AdEntityMapper";
  // Slot-table defaults.
  static constexpr std::int32_t DEFAULT_ROTATION_CAP = 0;
  static constexpr std::int32_t DEFAULT_TOAST_DURATION = 5;
  // Put before a protocol-relative URL payload: creatives are code, never fetched in clear text.
  static constexpr std::string_view HTTPS_MODIFIER = "https:";

  template <class Destination>
  static Result<Destination> From(const sys::Object& source) {
    if (const auto* response = source.As<Core::Util::LooseMapPtr>(); response != nullptr && *response) {
      return FromResponse<Destination>(**response);
    }
    return {};
  }
  template <class Destination>
  static Result<Destination> From(const Core::Util::LooseMapPtr& response) {
    return response ? FromResponse<Destination>(*response) : Result<Destination>{};
  }
  template <class Destination>
    requires std::is_same_v<Destination, Reward>
  static Result<Destination> From(const std::optional<CompleteActivityResponse>& response) {
    return response ? FromCompleteActivityResponse(*response) : std::nullopt;
  }
  template <class Destination>
  static Result<Destination> From(const SelectAdsResponse& response) {
    return detail::SelectAdsMapping<Destination>::Map(response);
  }

 private:
  template <class Destination>
  static Result<Destination> FromResponse(const Core::Util::LooseMap& response) {
    if constexpr (std::is_same_v<Destination, InitializationConfiguration>) {
      return FromResponseToInitializationConfiguration(response);
    } else if constexpr (std::is_same_v<Destination, ConsentManagementConfiguration>) {
      return FromResponseToConsentManagementConfiguration(response);
    } else {
      LogUnmappedDestination(sys::TypeName<Destination>());
      return {};
    }
  }

  static std::shared_ptr<InitializationConfiguration> FromResponseToInitializationConfiguration(
      const Core::Util::LooseMap& response);
  static ConsentManagementConfiguration FromResponseToConsentManagementConfiguration(
      const Core::Util::LooseMap& response);
  static std::optional<Reward> FromCompleteActivityResponse(const CompleteActivityResponse& response);
  // Logs the error with the type's simple name.
  static void LogUnmappedDestination(const std::string& typeName);
};

}  // namespace Qalvi::QADE

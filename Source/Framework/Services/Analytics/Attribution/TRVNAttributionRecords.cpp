/*
 * Turns the attribution records into JSON text and back. Each ToJson lists its members under short
 * keys, with enums as their numbers, and the matching FromJson parses the text, starts from a
 * default record and overwrites members one at a time. The first member that cannot be read
 * abandons the whole record, so a caller gets a full record or none.
 */
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionRecords.h"

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

using Json = nlohmann::ordered_json;

std::optional<Json> ParseObject(std::string_view json) {
  // With exceptions turned off, bad text gives a discarded value instead of a throw. That value is
  // not an object, so the next test catches it together with valid JSON such as a list or null.
  Json parsed = Json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

// False when the member is there with a value of another kind.
template <class T>
bool Read(const Json& object, const char* name, T& target) {
  const auto found = object.find(name);
  if (found == object.end()) return true;
  if constexpr (std::is_same_v<T, bool>) {
    if (!found->is_boolean()) return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!found->is_string()) return false;
  } else {
    // A number written with a fraction, such as 5.0, counts as floating point and is refused here.
    if (!found->is_number_integer()) return false;
  }
  target = found->get<T>();
  return true;
}

template <class Enum>
bool ReadEnum(const Json& object, const char* name, Enum& target) {
  // Seeding with the current enum value lets an absent member pass through Read unchanged, so
  // "systemVersion" stays at Version2 when the text omits it.
  std::int32_t value = static_cast<std::int32_t>(target);
  if (!Read(object, name, value)) return false;
  target = static_cast<Enum>(value);
  return true;
}

}  // namespace

std::string TRVNAppAttributionData::ToJson() const {
  return Json{{"fit", FirstInstallTimestamp}, {"systemVersion", static_cast<std::int32_t>(AttributionSystemVersion)}}
      .dump();
}

std::optional<TRVNAppAttributionData> TRVNAppAttributionData::FromJson(std::string_view json) {
  const std::optional<Json> object = ParseObject(json);
  if (!object) return std::nullopt;
  TRVNAppAttributionData data;
  if (!Read(*object, "fit", data.FirstInstallTimestamp) ||
      !ReadEnum(*object, "systemVersion", data.AttributionSystemVersion)) {
    return std::nullopt;
  }
  return data;
}

std::string TRVNAppleSKANAppAttributionProviderData::ToJson() const {
  return Json{{"id", AttributionProviderId},
              {"ts", EstimatedAttributionTimestamp},
              {"status", static_cast<std::int32_t>(AttributionStatus)},
              {"skanStarted", IsSKANAttributionProcessStarted},
              {"skanTS", SKANAttributionProcessStartTimestamp},
              {"crrSkanConversionValue", CurrentConversionValue}}
      .dump();
}

std::optional<TRVNAppleSKANAppAttributionProviderData> TRVNAppleSKANAppAttributionProviderData::FromJson(
    std::string_view json) {
  const std::optional<Json> object = ParseObject(json);
  if (!object) return std::nullopt;
  TRVNAppleSKANAppAttributionProviderData data;
  // The first three reads fill members inherited from the base record. The keys must match those
  // in ToJson exactly, since a misspelt key counts as absent and would silently leave the default.
  if (!Read(*object, "id", data.AttributionProviderId) || !Read(*object, "ts", data.EstimatedAttributionTimestamp) ||
      !ReadEnum(*object, "status", data.AttributionStatus) ||
      !Read(*object, "skanStarted", data.IsSKANAttributionProcessStarted) ||
      !Read(*object, "skanTS", data.SKANAttributionProcessStartTimestamp) ||
      !Read(*object, "crrSkanConversionValue", data.CurrentConversionValue)) {
    return std::nullopt;
  }
  return data;
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution

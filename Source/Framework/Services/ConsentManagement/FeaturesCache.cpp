/*
 * Turns the consent data into compact JSON text and back. Write stores a missing list as JSON null
 * and Read takes anything but an array there as no list, so a missing list and an empty one both
 * survive the round trip. Read turns the JSON library's errors into sys::FormatException, so a
 * caller has one type to catch for bad text.
 */
#include "Source/Framework/Services/ConsentManagement/FeaturesCache.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::ConsentManagement {

namespace {

constexpr const char* kList = "featureAvailability";

// An explicit null counts as absent. A value of another type, such as "status": "yes", makes get
// throw, which Read converts.
template <class T>
T MemberOr(const nlohmann::json& entry, const char* name, T fallback) {
  const auto member = entry.find(name);
  if (member == entry.end() || member->is_null()) return fallback;
  return member->get<T>();
}

FeatureData ReadEntry(const nlohmann::json& entry) {
  if (!entry.is_object()) throw sys::FormatException("A feature entry is not an object.");
  FeatureData feature;
  // The feature is stored as its enum number, so renumbering CMPFeatures would change what stored
  // text means.
  feature.Feature = static_cast<CMPFeatures>(MemberOr<std::int32_t>(entry, "feature", 0));
  feature.Status = MemberOr(entry, "status", false);
  feature.IsEssential = MemberOr(entry, "isEssential", false);
  feature.Value = MemberOr<std::string>(entry, "value", "");
  feature.Name = MemberOr<std::string>(entry, "name", "");
  // Read from the text, not derived: an entry without this member stays marked empty even when its
  // other members are set.
  feature.IsNotEmpty = MemberOr(entry, "isNotEmpty", false);
  return feature;
}

}  // namespace

std::string FeaturesCache::Write(const FeatureAvailabilityData& data) {
  // The ordered type keeps the members as inserted; the plain json type would sort them by name.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (!data.Value) {
    json[kList] = nullptr;
  } else {
    json[kList] = nlohmann::ordered_json::array();
    for (const auto& feature : *data.Value) {
      json[kList].push_back({{"feature", static_cast<std::int32_t>(feature.Feature)},
                             {"status", feature.Status},
                             {"isEssential", feature.IsEssential},
                             {"value", feature.Value},
                             {"name", feature.Name},
                             {"isNotEmpty", feature.IsNotEmpty}});
    }
  }
  return json.dump();
}

FeatureAvailabilityData FeaturesCache::Read(std::string_view text) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw sys::FormatException("The consent data is not a JSON object.");
    const auto list = json.find(kList);
    if (list == json.end() || !list->is_array()) return FeatureAvailabilityData();
    std::vector<FeatureData> features;
    for (const auto& entry : *list) features.push_back(ReadEntry(entry));
    return FeatureAvailabilityData(std::move(features));
  } catch (const nlohmann::json::exception& error) {
    throw sys::FormatException(error.what());
  }
}

}  // namespace TovelGames::Framework::Services::ConsentManagement

#pragma once
// One AB-test instance of the player, as the back-end sends it and as it is kept on the device.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Base/OrderedMap.h"

namespace TovelGames::Framework::Services::ABTest {

class ABTestInstanceData {
 public:
  using VariantDictionary = sys::OrderedMap<std::string, nlohmann::ordered_json>;

  std::optional<std::string> testKey;
  std::optional<std::string> variantKey;
  // Shared between clones: the variant's data is never changed in place.
  std::shared_ptr<const nlohmann::ordered_json> variantData;
  std::optional<std::string> testStatus;
  std::optional<std::string> registerTimestamp;
  std::optional<std::string> leaveTimestamp;
  std::optional<std::string> testStartTimestamp;
  std::optional<std::string> testEndTimestamp;
  std::optional<std::string> testInstanceStatus;
  std::optional<std::string> registerAppVersion;
  std::optional<std::string> registerBuildNumber;
  std::optional<std::string> testSlug;

  std::optional<std::string> VariantDataAsStr() const;
  // None also when the variant data is not a JSON object.
  std::optional<VariantDictionary> VariantDataAsDict() const;
  ABTestInstanceData Clone() const { return *this; }

  // The twelve members in their order; absent ones as null.
  void WriteJsonMembers(nlohmann::ordered_json& json) const;
  // Missing or null members stay absent; a member of the wrong kind throws nlohmann's type_error.
  void ReadJsonMembers(const nlohmann::ordered_json& json);
};

}  // namespace TovelGames::Framework::Services::ABTest

/*
 * Converts an AB-test instance to JSON members and back, and gives out its variant data as text or
 * as a dictionary. Writer and reader use the same twelve keys, so a new member has to be added to
 * both. The variant data takes its own path in each, because it is arbitrary JSON held through a
 * shared pointer.
 */
#include "Source/Framework/Services/ABTest/ABTestInstanceData.h"

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::ABTest {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

std::optional<std::string> ABTestInstanceData::VariantDataAsStr() const {
  if (!variantData) return std::nullopt;
  // This is JSON text, so a variant that is the plain string red comes back with its quotes.
  return variantData->dump();
}

std::optional<ABTestInstanceData::VariantDictionary> ABTestInstanceData::VariantDataAsDict() const {
  // An array or a number gives no value, while an empty object gives an empty dictionary.
  if (!variantData || !variantData->is_object()) return std::nullopt;
  VariantDictionary dictionary;
  // Values are copied, so changing the dictionary does not touch the data shared between clones.
  for (const auto& [name, value] : variantData->items()) dictionary[name] = value;
  return dictionary;
}

void ABTestInstanceData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "testKey", testKey);
  WriteMember(json, "variantKey", variantKey);
  // Both arms must have the same type, hence the explicit JSON null.
  json["variantData"] = variantData ? *variantData : nlohmann::ordered_json(nullptr);
  WriteMember(json, "testStatus", testStatus);
  WriteMember(json, "registerTimestamp", registerTimestamp);
  WriteMember(json, "leaveTimestamp", leaveTimestamp);
  // The keys startDate and endDate differ from the field names and must match those in
  // ReadJsonMembers.
  WriteMember(json, "startDate", testStartTimestamp);
  WriteMember(json, "endDate", testEndTimestamp);
  WriteMember(json, "testInstanceStatus", testInstanceStatus);
  WriteMember(json, "registerAppVersion", registerAppVersion);
  WriteMember(json, "registerBuildNumber", registerBuildNumber);
  WriteMember(json, "testSlug", testSlug);
}

void ABTestInstanceData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  Core::Network::RequireJsonObject(json);
  ReadMemberIfPresent(json, "testKey", testKey);
  ReadMemberIfPresent(json, "variantKey", variantKey);
  const auto variant = json.find("variantData");
  if (variant != json.end()) {
    // Puts a new object in place of the old one, so clones holding the earlier pointer keep their
    // data. An explicit null clears the pointer, while a missing key leaves it as it was.
    variantData = variant->is_null() ? nullptr : std::make_shared<const nlohmann::ordered_json>(*variant);
  }
  ReadMemberIfPresent(json, "testStatus", testStatus);
  ReadMemberIfPresent(json, "registerTimestamp", registerTimestamp);
  ReadMemberIfPresent(json, "leaveTimestamp", leaveTimestamp);
  ReadMemberIfPresent(json, "startDate", testStartTimestamp);
  ReadMemberIfPresent(json, "endDate", testEndTimestamp);
  ReadMemberIfPresent(json, "testInstanceStatus", testInstanceStatus);
  ReadMemberIfPresent(json, "registerAppVersion", registerAppVersion);
  ReadMemberIfPresent(json, "registerBuildNumber", registerBuildNumber);
  ReadMemberIfPresent(json, "testSlug", testSlug);
}

}  // namespace TovelGames::Framework::Services::ABTest

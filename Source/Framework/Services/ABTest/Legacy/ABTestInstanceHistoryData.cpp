/*
 * Builds the record of a test the player has left and converts it to and from JSON. The
 * constructor joins the facts known at registration, copied from the instance, with those of the
 * moment of leaving, passed in by the caller. The writer and the reader must keep the same key
 * names, or records already stored lose members when read again.
 */
#include "Source/Framework/Services/ABTest/Legacy/ABTestInstanceHistoryData.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::ABTest {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

// The Text suffix keeps the parameters from hiding the members assigned in the body.
ABTestInstanceHistoryData::ABTestInstanceHistoryData(const std::optional<ABTestInstanceData>& instance,
                                                     std::string leaveTimestampText, std::string leaveAppVersionText,
                                                     std::string leaveBuildNumberText) {
  // Leaves before the leave facts are stored too, so no record holds a leave time without a test.
  if (!instance) return;
  testKey = instance->testKey;
  variantKey = instance->variantKey;
  registerTimestamp = instance->registerTimestamp;
  registerAppVersion = instance->registerAppVersion;
  registerBuildNumber = instance->registerBuildNumber;
  leaveTimestamp = std::move(leaveTimestampText);
  leaveAppVersion = std::move(leaveAppVersionText);
  leaveBuildNumber = std::move(leaveBuildNumberText);
  testSlug = instance->testSlug;
}

void ABTestInstanceHistoryData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "testKey", testKey);
  WriteMember(json, "variantKey", variantKey);
  WriteMember(json, "registerTimestamp", registerTimestamp);
  WriteMember(json, "registerAppVersion", registerAppVersion);
  WriteMember(json, "registerBuildNumber", registerBuildNumber);
  WriteMember(json, "leaveTimestamp", leaveTimestamp);
  WriteMember(json, "leaveAppVersion", leaveAppVersion);
  WriteMember(json, "leaveBuildNumber", leaveBuildNumber);
  WriteMember(json, "testSlug", testSlug);
}

// Members are assigned one by one, so a type error midway leaves the earlier ones changed: a bad
// "leaveTimestamp" throws after testKey to registerBuildNumber have been read. Discard the object
// when this throws.
void ABTestInstanceHistoryData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  Core::Network::RequireJsonObject(json);
  ReadMemberIfPresent(json, "testKey", testKey);
  ReadMemberIfPresent(json, "variantKey", variantKey);
  ReadMemberIfPresent(json, "registerTimestamp", registerTimestamp);
  ReadMemberIfPresent(json, "registerAppVersion", registerAppVersion);
  ReadMemberIfPresent(json, "registerBuildNumber", registerBuildNumber);
  ReadMemberIfPresent(json, "leaveTimestamp", leaveTimestamp);
  ReadMemberIfPresent(json, "leaveAppVersion", leaveAppVersion);
  ReadMemberIfPresent(json, "leaveBuildNumber", leaveBuildNumber);
  ReadMemberIfPresent(json, "testSlug", testSlug);
}

}  // namespace TovelGames::Framework::Services::ABTest

/*
 * Turns the register time stamp and the list of unconfirmed forced exits into JSON text and back.
 * Reading is all or nothing: the caller gets a complete record or none.
 */
#include "Source/Framework/Services/ABTest/Legacy/ABTestConfigData.h"

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::ABTest {

std::string ABTestConfigData::ToJson() const {
  nlohmann::ordered_json json;
  json["lastRegisterCalledTimestamp"] = lastRegisterCalledTimestamp;
  Core::Network::WriteMember(json, "forcedExitButNotNotifiedTestKeyList", forcedExitButNotNotifiedTestKeyList);
  return json.dump();
}

std::optional<ABTestConfigData> ABTestConfigData::FromJson(std::string_view text) {
  // The false turns parse exceptions off, so malformed text comes back as a discarded value. Text
  // such as "[1]" parses but is no object, and also gives none.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  ABTestConfigData data;
  // A member of the wrong type still throws; the catch then drops the half-filled record.
  try {
    Core::Network::ReadMemberIfPresent(json, "lastRegisterCalledTimestamp", data.lastRegisterCalledTimestamp);
    Core::Network::ReadMemberIfPresent(json, "forcedExitButNotNotifiedTestKeyList",
                                       data.forcedExitButNotNotifiedTestKeyList);
  } catch (const nlohmann::ordered_json::exception&) {
    return std::nullopt;
  }
  return data;
}

}  // namespace TovelGames::Framework::Services::ABTest

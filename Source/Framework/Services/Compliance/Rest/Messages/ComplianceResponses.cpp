/*
 * Reads and writes the compliance answers as JSON. Each override calls its parent first, so the
 * general response members, the compliance members and the answer's own are handled in that order.
 * Reader and writer must use the same member names, or a written answer would not read back.
 */
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::Compliance {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

void ComplianceResponseBase::WriteJsonMembers(nlohmann::ordered_json& json) const {
  URBaseResponse::WriteJsonMembers(json);
  json["responseTimestamp"] = ResponseTimestamp;
  WriteMember(json, "header", Header);
  WriteMember(json, "status", Status);
  WriteMember(json, "userdata", Userdata);
}

void ComplianceResponseBase::ReadJsonMembers(const nlohmann::ordered_json& json) {
  URBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "responseTimestamp", ResponseTimestamp);
  ReadMemberIfPresent(json, "header", Header);
  ReadMemberIfPresent(json, "status", Status);
  // The map keeps each value as JSON, so identity fields and other data can have different types.
  ReadMemberIfPresent(json, "userdata", Userdata);
}

void PostGetLastAmendedLegalResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ComplianceResponseBase::WriteJsonMembers(json);
  WriteMember(json, "version", Version);
}

void PostGetLastAmendedLegalResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ComplianceResponseBase::ReadJsonMembers(json);
  // Kept as text, without checking here that it is a number.
  ReadMemberIfPresent(json, "version", Version);
}

}  // namespace TovelGames::Framework::Services::Compliance

/*
 * Holds the part common to signed answers: the status rule and the JSON members. Concrete answers
 * supply the text to be signed.
 */
#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Core::Network {

RestBaseResponse::RestBaseResponse(std::string header, std::string status, std::optional<std::string> rawResponse)
    : header(std::move(header)), status(std::move(status)), rawResponse(std::move(rawResponse)) {}

// An empty status makes the signature check fail before any digest is computed.
bool RestBaseResponse::Validate() const { return !status.empty(); }

void RestBaseResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["responseTimestamp"] = responseTimestamp;
  json["header"] = header;
  json["status"] = status;
  WriteMember(json, "responseCode", responseCode);
}

// Called by from_json as a virtual method, so a concrete answer that overrides it must call this
// one to have the shared members filled.
void RestBaseResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RequireJsonObject(json);
  ReadMemberIfPresent(json, "responseTimestamp", responseTimestamp);
  ReadMemberIfPresent(json, "header", header);
  ReadMemberIfPresent(json, "status", status);
  ReadMemberIfPresent(json, "responseCode", responseCode);
}

}  // namespace TovelGames::Framework::Core::Network

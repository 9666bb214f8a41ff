/*
 * Turns the back-end's answers into typed values and back, and decides whether an answer is
 * complete. Reading and writing first run the base class's step and then handle the members added
 * here, so an override that drops that call loses the base's members. Validate and
 * CreateValidationString look at what has been read, so they mean something only after
 * ReadJsonMembers has run.
 */
#include "Source/Framework/Services/Brisquel/Api/BrisquelResponses.h"

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::Brisquel {

using Core::Network::ReadMemberIfPresent;
using Core::Network::RestBaseResponse;
using Core::Network::WriteMember;

std::optional<std::string> TimestampSignedResponse::CreateValidationString(const std::string& sharedSecret) const {
  return std::to_string(responseTimestamp) + "-" + sharedSecret;
}

// An empty state fails even when the base check passes. The expiry, reason and incident tag are
// not looked at, so an answer without them is complete.
bool StateResponse::Validate() const { return RestBaseResponse::Validate() && !state.empty(); }

std::optional<std::string> StateResponse::CreateValidationString(const std::string& sharedSecret) const {
  // Time stamp 1700, state "muted" and secret "s" give "1700-muted-s".
  return std::to_string(responseTimestamp) + "-" + state + "-" + sharedSecret;
}

void StateResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["state"] = state;
  WriteMember(json, "expireTimestamp", expireTimeStamp);
  WriteMember(json, "reasonId", reasonId);
  WriteMember(json, "incidentTag", incidentTag);
  json["isInformed"] = isInformed;
}

void StateResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "state", state);
  ReadMemberIfPresent(json, "expireTimestamp", expireTimeStamp);
  ReadMemberIfPresent(json, "reasonId", reasonId);
  ReadMemberIfPresent(json, "incidentTag", incidentTag);
  ReadMemberIfPresent(json, "isInformed", isInformed);
}

// Only the new state is required; an empty previousState passes.
bool InformedResponse::Validate() const { return RestBaseResponse::Validate() && !newState.empty(); }

void InformedResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  WriteMember(json, "incidentTag", incidentTag);
  json["previousState"] = previousState;
  json["newState"] = newState;
  WriteMember(json, "expireTimestamp", expireTimeStamp);
}

void InformedResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "incidentTag", incidentTag);
  ReadMemberIfPresent(json, "previousState", previousState);
  ReadMemberIfPresent(json, "newState", newState);
  ReadMemberIfPresent(json, "expireTimestamp", expireTimeStamp);
}

bool ReportCategoriesResponse::Validate() const {
  // The optional is tested before it is dereferenced, so an absent map and an empty one both fail.
  return RestBaseResponse::Validate() && categories && !categories->Empty();
}

std::optional<std::string> ReportCategoriesResponse::CreateValidationString(const std::string& /*sharedSecret*/) const {
  if (!categories || categories->Empty()) return std::nullopt;
  std::string text;
  // Nothing separates one entry from the next: 1 → "Spam" and 2 → "Abuse" give "1-Spam2-Abuse".
  // The text depends on the order of the entries, so the map has to keep the order of the answer.
  for (const auto& [id, name] : *categories) text += id + "-" + name;
  return text;
}

void ReportCategoriesResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  // An unset map is written as null, which ReadJsonMembers takes as absent, so "unset" survives a
  // round trip.
  json["categories"] = categories ? ToJsonObject(*categories) : nlohmann::ordered_json(nullptr);
}

void ReportCategoriesResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  const auto found = json.find("categories");
  // Returns before the conversion, which needs an object. The member keeps the value it had, and
  // if that is none, Validate fails.
  if (found == json.end() || found->is_null()) return;
  categories = FromJsonObject<std::string>(*found);
}

}  // namespace TovelGames::Framework::Services::Brisquel

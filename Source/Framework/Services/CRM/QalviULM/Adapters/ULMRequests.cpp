#include "Source/Framework/Services/CRM/QalviULM/Adapters/ULMRequests.h"

#include <utility>

#include "Base/DateTime.h"
#include "Base/Guid.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Request {

ULMBaseRequest::ULMBaseRequest(std::string appId, std::string environment, std::string clientId, std::string playerId,
                               std::string qid)
    : appId(std::move(appId)),
      environment(std::move(environment)),
      clientId(std::move(clientId)),
      playerId(std::move(playerId)),
      qalviId(std::move(qid)),
      requestKey(sys::Guid::NewGuid().ToString()),
      requestTimestamp(sys::DateTime::UtcNow().ToUnixMilliseconds() / 1000) {}

void ULMBaseRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["appId"] = appId;
  json["environment"] = environment;
  json["clientId"] = clientId;
  json["playerId"] = playerId;
  json["qid"] = qalviId;
}

ULMGetAssignmentsRequest::ULMGetAssignmentsRequest(std::string appId, std::string environment, std::string clientId,
                                                   std::string playerId, std::string qid,
                                                   std::optional<Attributes> attributes,
                                                   std::optional<Assignments> assignments)
    : ULMBaseRequest(std::move(appId), std::move(environment), std::move(clientId), std::move(playerId),
                     std::move(qid)),
      attributes(std::move(attributes)),
      assignments(std::move(assignments)) {}

void ULMGetAssignmentsRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ULMBaseRequest::WriteJsonMembers(json);
  Core::Network::WriteMember(json, "attributes", attributes);
  Core::Network::WriteMember(json, "assignments", assignments);
  json["includeGamewideExperiments"] = includeGamewideExperiments;
}

std::string ULMGetAssignmentsRequest::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  WriteJsonMembers(json);
  return json.dump();
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Request

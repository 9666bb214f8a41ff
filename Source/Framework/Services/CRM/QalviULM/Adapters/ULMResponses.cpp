#include "Source/Framework/Services/CRM/QalviULM/Adapters/ULMResponses.h"

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Response {

using Core::Network::ReadMemberIfPresent;
using Core::Network::RequireJsonObject;
using json = nlohmann::ordered_json;

void to_json(json& target, const ULMGetAssignmentsResponse& response) {
  target = json::object();
  Core::Network::WriteMember(target, "data", response.data);
}

void from_json(const json& source, ULMGetAssignmentsResponse& response) {
  RequireJsonObject(source);
  const auto found = source.find("data");
  if (found == source.end() || found->is_null()) return;
  response.data = found->get<std::vector<Data::ULMAssignmentsData>>();
}

void to_json(json& target, const ULMErrorResponse& response) {
  target = json{{"errorCode", response.errorCode}, {"errorMessage", response.errorMessage}};
}

void from_json(const json& source, ULMErrorResponse& response) {
  RequireJsonObject(source);
  ReadMemberIfPresent(source, "errorCode", response.errorCode);
  ReadMemberIfPresent(source, "errorMessage", response.errorMessage);
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Response

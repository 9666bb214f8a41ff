/*
 * Fills in what the segment call adds to the shared REST envelope: the SDK version on the request,
 * and the segment list and signed text on the answer. Writing and reading both let the base handle
 * its members first.
 */
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/UserSegmentsMessages.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters {

Request::FetchUserSegmentsRequest::FetchUserSegmentsRequest(std::string userId)
    : RestBaseRequest(std::move(userId), std::string(CRMServiceConsts::SdkVersion)) {}

std::optional<std::string> Response::FetchUserSegmentsResponse::CreateValidationString(
    const std::string& sharedSecret) const {
  // A missing list and an empty one both count as 0 and sign alike. A time stamp of 1700 with two
  // segments gives "1700-2-" followed by the secret.
  const std::size_t count = userSegments ? userSegments->size() : 0;
  return std::to_string(responseTimestamp) + "-" + std::to_string(count) + "-" + sharedSecret;
}

void Response::FetchUserSegmentsResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  Core::Network::WriteMember(json, "userSegments", userSegments);
}

void Response::FetchUserSegmentsResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  Core::Network::ReadMemberIfPresent(json, "userSegments", userSegments);
}

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters

#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Core::Network {

URBaseResponse::URBaseResponse(std::shared_ptr<URBaseRequest> request, std::optional<HttpBytes> rawResponse)
    : request_(std::move(request)), rawResponse_(std::move(rawResponse)) {}

void URBaseResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "responseCode", ResponseCode);
}

void URBaseResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RequireJsonObject(json);
  ReadMemberIfPresent(json, "responseCode", ResponseCode);
}

}  // namespace TovelGames::Framework::Core::Network

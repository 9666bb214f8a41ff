/*
 * Fills the JSON of the AB-test requests layer by layer. Each WriteJsonMembers calls its base
 * class's version first and then adds its own members, so the shared fields stay in front in the
 * ordered JSON.
 */
#include "Source/Framework/Services/ABTest/Api/ABTestRequests.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Services/ABTest/Api/ABTestServiceConsts.h"

namespace TovelGames::Framework::Services::ABTest {

ABTestRequest::ABTestRequest(std::string userId)
    : RestBaseRequest(std::move(userId), std::string(ABTestServiceConsts::SdkVersion)) {}

void ABTestRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  // Set after the base members, so null replaces any "header" written there while the key itself
  // stays present.
  json["header"] = nullptr;
}

// Inside std::move the name means the parameter, outside it the member.
RegisterRequest::RegisterRequest(std::string userId, std::string userType)
    : ABTestRequest(std::move(userId)), userType(std::move(userType)) {}

void RegisterRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ABTestRequest::WriteJsonMembers(json);
  json["type"] = userType;
}

NotifyStatusRequest::NotifyStatusRequest(std::string userId, std::optional<std::string> testKey,
                                         std::string testInstanceStatus, std::optional<std::string> reason)
    : ABTestRequest(std::move(userId)),
      testKey(std::move(testKey)),
      testInstanceStatus(std::move(testInstanceStatus)),
      reason(std::move(reason)) {}

void NotifyStatusRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ABTestRequest::WriteJsonMembers(json);
  json["testInstanceStatus"] = testInstanceStatus;
  Core::Network::WriteMember(json, "reason", reason);
}

// Has no WriteJsonMembers of its own, so the key never reaches the JSON and serves only to build
// the path.
GetTestStatusRequest::GetTestStatusRequest(std::string userId, std::optional<std::string> testKey)
    : ABTestRequest(std::move(userId)), testKey(std::move(testKey)) {}

}  // namespace TovelGames::Framework::Services::ABTest

/*
 * Converts the AB-test answers to and from JSON. Every override runs the BaseResponse call first,
 * so the common members are handled before the specific ones, and each reader uses the same key
 * names as its writer.
 */
#include "Source/Framework/Services/ABTest/Api/ABTestResponses.h"

#include "Base/Guid.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"

namespace TovelGames::Framework::Services::ABTest {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

BaseResponse::BaseResponse() : responseKey(sys::Guid::NewGuid().ToString()) {
  // Assigned in the body because the member is inherited, and an initialiser list cannot name it.
  responseTimestamp = Core::Time::DateTimeUtils::GetCurrentEpochSeconds();
}

// Returns a present value, not nullopt; neither the secret nor the response's fields take part in
// it.
std::optional<std::string> BaseResponse::CreateValidationString(const std::string& /*sharedSecret*/) const {
  return std::string();
}

void RegisterResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  BaseResponse::WriteJsonMembers(json);
  // The instance writes into the same object, so its members lie beside the common ones and not
  // under a key of their own.
  instance.WriteJsonMembers(json);
}

void RegisterResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  BaseResponse::ReadJsonMembers(json);
  instance.ReadJsonMembers(json);
}

void NotifyStatusResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  BaseResponse::WriteJsonMembers(json);
  WriteMember(json, "testKey", testKey);
  WriteMember(json, "testInstanceStatus", testInstanceStatus);
}

void NotifyStatusResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  BaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "testKey", testKey);
  ReadMemberIfPresent(json, "testInstanceStatus", testInstanceStatus);
}

void GetTestStatusResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  BaseResponse::WriteJsonMembers(json);
  WriteMember(json, "testStatus", testStatus);
}

void GetTestStatusResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  BaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "testStatus", testStatus);
}

}  // namespace TovelGames::Framework::Services::ABTest

#pragma once
// The three requests of the AB-test back-end. Nothing signs them: their "header" is sent as null.

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"

namespace TovelGames::Framework::Services::ABTest {

class ABTestRequest : public Core::Network::RestBaseRequest {
 public:
  explicit ABTestRequest(std::string userId);
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class RegisterRequest : public ABTestRequest {
 public:
  RegisterRequest(std::string userId, std::string userType);
  std::string userType;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class NotifyStatusRequest : public ABTestRequest {
 public:
  NotifyStatusRequest(std::string userId, std::optional<std::string> testKey, std::string testInstanceStatus,
                      std::optional<std::string> reason);
  // Goes into the path, not the body.
  std::optional<std::string> testKey;
  std::string testInstanceStatus;
  std::optional<std::string> reason;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class GetTestStatusRequest : public ABTestRequest {
 public:
  GetTestStatusRequest(std::string userId, std::optional<std::string> testKey);
  // Goes into the path.
  std::optional<std::string> testKey;
};

}  // namespace TovelGames::Framework::Services::ABTest

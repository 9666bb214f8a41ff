#pragma once
// The answers of the AB-test back-end. Their signatures are never checked (every call skips it).

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"
#include "Source/Framework/Services/ABTest/ABTestInstanceData.h"

namespace TovelGames::Framework::Services::ABTest {

class BaseResponse : public Core::Network::RestBaseResponse {
 public:
  // A fresh random key and the current Unix seconds as the time stamp.
  BaseResponse();
  // Not in JSON.
  std::string responseKey;
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
};

class RegisterResponse : public BaseResponse {
 public:
  ABTestInstanceData instance;
  ABTestInstanceData GetData() const { return instance.Clone(); }
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class NotifyStatusResponse : public BaseResponse {
 public:
  std::optional<std::string> testKey;
  std::optional<std::string> testInstanceStatus;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class GetTestStatusResponse : public BaseResponse {
 public:
  std::optional<std::string> testStatus;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::ABTest

#pragma once
// The request, body and response bases of every call to the maker's token proxy.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"

namespace TovelGames::Framework::Services::Common {

class TApiBaseRequest : public Core::Network::URBaseRequest {
 public:
  // With the proxy's 20-second time-out.
  TApiBaseRequest();
  // The proxy host for staging and production builds; empty (no host) for any other environment.
  std::string BaseUrl() const override;
};

class TApiBaseRequestData : public Core::Network::URBaseObject {
 public:
  // The timestamp only.
  TApiBaseRequestData();
  // App id, version and platform from the running application.
  TApiBaseRequestData(std::optional<std::string> userId, std::optional<std::string> sdkVersion,
                      std::optional<std::string> segments);
  TApiBaseRequestData(std::optional<std::string> appId, std::optional<std::string> appVersion,
                      std::optional<std::string> userId, std::optional<std::string> platform,
                      std::optional<std::string> sdkVersion, std::optional<std::string> segments);

  // Unix seconds when the object was built.
  std::int64_t RequestTimestamp;
  std::optional<std::string> Header;
  std::optional<std::string> AppId;
  std::optional<std::string> AppVersion;
  std::optional<std::string> UserId;
  std::optional<std::string> Platform;
  std::optional<std::string> Segments;
  std::optional<std::string> SdkVersion;

  // The first missing text of app id, version, user id, platform and SDK version.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseObject::Validate;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class TApiBaseResponse : public Core::Network::URBaseResponse {
 public:
  using URBaseResponse::URBaseResponse;
  std::optional<std::string> Status;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::Common

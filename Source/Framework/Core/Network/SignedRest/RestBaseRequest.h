#pragma once
// The JSON envelope of a signed REST request. The members are written in declaration order under
// their own names.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/TVObj.h"

namespace TovelGames::Framework::Core::Network {

class RestBaseRequest : public Infra::TVObj {
 public:
  // Only the time stamp.
  RestBaseRequest();
  // The application's id and version, and the platform of REST requests ("android").
  RestBaseRequest(std::string userId, std::string sdkVersion, std::optional<std::string> segments = std::nullopt);
  RestBaseRequest(std::string appId, std::string appVersion, std::string userId, std::string platform,
                  std::string sdkVersion, std::optional<std::string> segments = std::nullopt);

  // Unix time in seconds when the object was created.
  std::int64_t requestTimestamp;
  // The request signature, filled by the caller (RestUtils::CreateHeaderHash).
  std::string header;
  std::string appId;
  std::string appVersion;
  std::string userId;
  std::string platform;
  std::optional<std::string> segments;
  std::string sdkVersion;

  // The five identifying texts are non-empty.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Core::Network

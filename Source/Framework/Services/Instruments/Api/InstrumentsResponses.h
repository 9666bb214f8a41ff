#pragma once
// The instrument back-ends' answers. The service skips their signature check; the validation texts
// are what the back-ends sign.

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"

namespace TovelGames::Framework::Services::Instruments {

class GetPublicIpResponse : public Core::Network::RestBaseResponse {
 public:
  std::string ipAddress;
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class GetPublicIpAndLocationResponse : public Core::Network::RestBaseResponse {
 public:
  std::string ipAddress;
  std::string country;
  std::string city;
  std::string location;
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class GetServerTimestampResponse : public Core::Network::RestBaseResponse {
 public:
  // The envelope's timestamp reads as 0 when the member is missing, which is no server time at all.
  bool carriesTimestamp = false;
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::Instruments

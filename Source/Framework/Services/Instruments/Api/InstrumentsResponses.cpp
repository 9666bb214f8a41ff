#include "Source/Framework/Services/Instruments/Api/InstrumentsResponses.h"

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::Instruments {

using Core::Network::ReadMemberIfPresent;

std::optional<std::string> GetPublicIpResponse::CreateValidationString(const std::string& sharedSecret) const {
  return std::to_string(responseTimestamp) + "-" + ipAddress + "-" + sharedSecret;
}

void GetPublicIpResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["ipAddress"] = ipAddress;
}

void GetPublicIpResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "ipAddress", ipAddress);
}

std::optional<std::string> GetPublicIpAndLocationResponse::CreateValidationString(
    const std::string& sharedSecret) const {
  return std::to_string(responseTimestamp) + "-" + ipAddress + "-" + country + "-" + city + "-" + location + "-" +
         sharedSecret;
}

void GetPublicIpAndLocationResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["ipAddress"] = ipAddress;
  json["country"] = country;
  json["city"] = city;
  json["location"] = location;
}

void GetPublicIpAndLocationResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "ipAddress", ipAddress);
  ReadMemberIfPresent(json, "country", country);
  ReadMemberIfPresent(json, "city", city);
  ReadMemberIfPresent(json, "location", location);
}

std::optional<std::string> GetServerTimestampResponse::CreateValidationString(const std::string& sharedSecret) const {
  return std::to_string(responseTimestamp) + "-" + sharedSecret;
}

void GetServerTimestampResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  const auto member = json.find("responseTimestamp");
  carriesTimestamp = member != json.end() && !member->is_null();
}

}  // namespace TovelGames::Framework::Services::Instruments

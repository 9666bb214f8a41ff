#include "Source/Framework/Services/QApi/Responses/QApiResponses.h"

#include <utility>

#include "Base/Format.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::QApi {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

std::string QApiErrorDetails::ToString() const {
  return sys::Format("QApiErrorDetails(Code={0}, Category={1}, Message={2})", Code, Category.value_or(""),
                     Message.value_or(""));
}

void QApiErrorDetails::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["code"] = Code;
  WriteMember(json, "category", Category);
  WriteMember(json, "msg", Message);
}

void QApiErrorDetails::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "code", Code);
  ReadMemberIfPresent(json, "category", Category);
  ReadMemberIfPresent(json, "msg", Message);
}

bool QApiEnvelopeValidation::Validate(std::int32_t statusCode, const std::optional<QApiErrorDetails>& errorData,
                                      std::optional<std::string>& errorMessage) {
  if (statusCode != static_cast<std::int32_t>(Common::QStatusCode::Error)) return true;
  Core::Logging::Logger::Factory::Create<QApiEnvelopeValidation>().Error(
      "Response validation failed because Server rejected the request. Details: " +
      (errorData ? errorData->ToString() : std::string("N/A")));
  errorMessage = "Response validation failed because Server rejected the request.";
  return false;
}

void QGetLocationResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  QApiBaseResponse::WriteJsonMembers(json);
  WriteMember(json, "countryCode", CountryCode);
  WriteMember(json, "ip", Ip);
  WriteMember(json, "areaCode", AreaCode);
  WriteMember(json, "city", City);
  json["isEEA"] = IsEea;
  json["isEU"] = IsEu;
  WriteMember(json, "latitude", Latitude);
  WriteMember(json, "longitude", Longitude);
  WriteMember(json, "metroCode", MetroCode);
  WriteMember(json, "postalCode", PostalCode);
  WriteMember(json, "region", Region);
}

void QGetLocationResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  QApiBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "countryCode", CountryCode);
  ReadMemberIfPresent(json, "ip", Ip);
  ReadMemberIfPresent(json, "areaCode", AreaCode);
  ReadMemberIfPresent(json, "city", City);
  ReadMemberIfPresent(json, "isEEA", IsEea);
  ReadMemberIfPresent(json, "isEU", IsEu);
  ReadMemberIfPresent(json, "latitude", Latitude);
  ReadMemberIfPresent(json, "longitude", Longitude);
  ReadMemberIfPresent(json, "metroCode", MetroCode);
  ReadMemberIfPresent(json, "postalCode", PostalCode);
  ReadMemberIfPresent(json, "region", Region);
}

bool QPostQidsMapResponse::PopulateFromJson(std::string_view json) {
  const auto& logger = Core::Logging::Logger::Factory::Create<QPostQidsMapResponse>();
  nlohmann::ordered_json root;
  try {
    root = nlohmann::ordered_json::parse(json);
  } catch (const nlohmann::json::exception&) {
    root = nullptr;
  }
  if (!root.is_object()) {
    logger.Error("Json deserialization failed with an exception.");
    return false;
  }
  std::vector<QApi::UserIdMap> users;
  for (const auto& [userId, networks] : root.items()) {
    QApi::UserIdMap& user = users.emplace_back(QApi::UserIdMap{userId, std::nullopt});
    if (!networks.is_object()) {
      logger.Error("Json data format cannot handle this implementation. It should be NetworkId -> ID mapped Json "
                   "Object: {0}",
                   nlohmann::ordered_json{{userId, networks}}.dump());
      continue;
    }
    for (const auto& [networkId, id] : networks.items()) {
      if (!id.is_string()) {
        logger.Error("Json data format cannot handle this implementation. It should be NetworkId (string) -> ID "
                     "(string) mapped Json Object: {0}",
                     nlohmann::ordered_json{{userId, networks}}.dump());
        continue;
      }
      if (!user.NetworkIdMap) user.NetworkIdMap.emplace();
      user.NetworkIdMap->push_back(QApi::NetworkIdMap{networkId, id.get<std::string>()});
    }
  }
  if (users.empty()) {
    logger.Error("Json data is empty.");
    return false;
  }
  UserIdMap = std::move(users);
  return true;
}

std::string QPostQidsMapResponse::DumpExport() const {
  std::string text = " -- Begin QPostQidsMapResponse Dump -- \n";
  if (!UserIdMap) {
    text += "     No data    \n";
  } else {
    for (const QApi::UserIdMap& user : *UserIdMap) {
      text += "    UserId=" + user.UserId + " {\n";
      for (const QApi::NetworkIdMap& network : user.NetworkIdMap.value_or(std::vector<QApi::NetworkIdMap>{})) {
        text += "        NetworkId=" + network.NetworkId + " Id=" + network.Id + "\n";
      }
      text += "    }\n";
    }
  }
  return text + " -- End of QPostQidsMapResponse Dump -- \n";
}

QidsMapRequestData::QidsMapRequestData(std::int32_t fromNetwork, std::vector<std::string> userIds)
    : FromNetwork(fromNetwork), UserIds(std::move(userIds)) {}

void QidsMapRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["fromNetwork"] = FromNetwork;
  WriteMember(json, "uids", UserIds);
}

void QidsMapRequestData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "fromNetwork", FromNetwork);
  ReadMemberIfPresent(json, "uids", UserIds);
}

}  // namespace TovelGames::Framework::Services::QApi

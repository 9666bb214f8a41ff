#include "Source/Framework/Services/CRM/Data/RedeemedCodeData.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::CRM::Data {

using Core::Network::ReadMemberIfPresent;

RedeemedCodeData::RedeemedCodeData(std::string code, std::int32_t amount, std::string product, std::string appId,
                                   std::string platform)
    : code(std::move(code)), amount(amount), product(std::move(product)), appId(std::move(appId)),
      platform(std::move(platform)) {}

bool RedeemedCodeData::Validate() const {
  return !code.empty() && !product.empty() && !appId.empty() && !platform.empty();
}

void RedeemedCodeData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["value"] = code;
  json["amount"] = amount;
  json["product"] = product;
  json["appId"] = appId;
  json["platform"] = platform;
  json["sourceType"] = sourceType;
  json["messageId"] = messageId;
}

void RedeemedCodeData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  Core::Network::RequireJsonObject(json);
  ReadMemberIfPresent(json, "value", code);
  ReadMemberIfPresent(json, "amount", amount);
  ReadMemberIfPresent(json, "product", product);
  ReadMemberIfPresent(json, "appId", appId);
  ReadMemberIfPresent(json, "platform", platform);
  ReadMemberIfPresent(json, "sourceType", sourceType);
  ReadMemberIfPresent(json, "messageId", messageId);
}

}  // namespace TovelGames::Framework::Services::CRM::Data

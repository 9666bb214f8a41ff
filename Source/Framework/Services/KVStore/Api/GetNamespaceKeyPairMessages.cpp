#include "Source/Framework/Services/KVStore/Api/GetNamespaceKeyPairMessages.h"

#include <utility>

namespace TovelGames::Framework::Services::KVStore {

GetNamespaceKeyPairRequest::GetNamespaceKeyPairRequest(std::string userId, std::string sdkVersion,
                                                       std::string contextNamespace, std::string variantKey,
                                                       std::string key)
    : RestBaseRequest(std::move(userId), std::move(sdkVersion)),
      contextNamespace(std::move(contextNamespace)),
      variantKey(std::move(variantKey)),
      key(std::move(key)) {}

void GetNamespaceKeyPairRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  if (header.empty()) json["header"] = nullptr;
  json["namespace"] = contextNamespace;
  json["variantKey"] = variantKey;
  json["key"] = key;
}

std::optional<std::string> GetNamespaceKeyPairResponse::CreateValidationString(
    const std::string& sharedSecret) const {
  return std::to_string(responseTimestamp) + "-" + sharedSecret;
}

void GetNamespaceKeyPairResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [name, entry] : value) values[name] = entry;
  json["value"] = std::move(values);
}

void GetNamespaceKeyPairResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  const auto found = json.find("value");
  if (found == json.end() || found->is_null()) return;
  if (!found->is_object()) {
    throw nlohmann::ordered_json::type_error::create(302, "\"value\" is not an object", nullptr);
  }
  for (const auto& [name, entry] : found->items()) value.Set(name, entry);
}

}  // namespace TovelGames::Framework::Services::KVStore

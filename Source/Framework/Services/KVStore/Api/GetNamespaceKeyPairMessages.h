#pragma once
// The one request of the key-value store and its answer.

#include <string>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"
#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"

namespace TovelGames::Framework::Services::KVStore {

using KVStoreValueMap = sys::OrderedMap<std::string, nlohmann::ordered_json>;

// Not signed by the API route: "header" and "segments" are sent as null.
class GetNamespaceKeyPairRequest : public Core::Network::RestBaseRequest {
 public:
  GetNamespaceKeyPairRequest(std::string userId, std::string sdkVersion, std::string contextNamespace,
                             std::string variantKey, std::string key);
  std::string contextNamespace;
  std::string variantKey;
  std::string key;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class GetNamespaceKeyPairResponse : public Core::Network::RestBaseResponse {
 public:
  KVStoreValueMap value;
  // The decimal time stamp, "-", the secret.
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  // A "value" that is not an object throws nlohmann's type_error, so the answer counts as unreadable.
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::KVStore

/*
 * Offers access to an answer's value map and builders for log text; it keeps no state.
 */
#pragma once
// Small helpers of the key-value store client.

#include <string>
#include <string_view>

#include "Source/Framework/Services/KVStore/Api/GetNamespaceKeyPairMessages.h"

namespace TovelGames::Framework::Services::KVStore {

struct Utils {
  // Returns a reference into the response, not a copy. It is valid only while the response lives,
  // so do not keep it from a temporary.
  static const KVStoreValueMap& GetKeyPairData(const GetNamespaceKeyPairResponse& response) { return response.value; }
  // Four neighbouring parameters are string views, so the compiler will not notice a wrong order.
  static std::string CreateRequestLogString(std::string_view serviceName, std::string_view httpMethod,
                                            std::string_view contextNamespace, std::string_view variantKey,
                                            std::string_view key, std::string_view sdkVersion);
  static std::string CreateResponseLogString(std::string_view serviceName, std::string_view httpMethod,
                                             std::string_view responseData, std::string_view sdkVersion);
};

}  // namespace TovelGames::Framework::Services::KVStore

#pragma once
// One value of the maker's key-value store, addressed by namespace, variant key and key. Calls
// return at once; a given callback runs later on the main thread, a missing one is skipped.

#include <cstdint>
#include <functional>
#include <string>

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/KVStore/KVStoreData.h"

namespace TovelGames::Framework::Services::KVStore {

class IKVStoreService : public virtual Core::IService {
 public:
  using SuccessCallback = std::function<void(const KVStoreData& data)>;
  using ErrorCallback = std::function<void(std::int32_t errorCode)>;

  // Through the API. Throws TVException 60400018 when the environment has no base URL.
  virtual void GetValueForNamespaceKeyPair(const std::string& contextNamespace, const std::string& variantKey,
                                           const std::string& key, SuccessCallback successCallback,
                                           ErrorCallback errorCallback) = 0;
  // The same through the content-delivery network.
  virtual void GetValueForNamespaceKeyPairFromCdn(const std::string& contextNamespace, const std::string& variantKey,
                                                  const std::string& key, SuccessCallback successCallback,
                                                  ErrorCallback errorCallback) = 0;
};

}  // namespace TovelGames::Framework::Services::KVStore

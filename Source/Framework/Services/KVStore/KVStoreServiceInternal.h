/*
 * Declares the client that holds the settings, the user service and the two adapters. It is
 * created idle, then given a user service and initialized, after which the getters can run.
 */
#pragma once
// The key-value store client's workings behind the service.

#include <memory>

#include "Source/Framework/Services/KVStore/Api/KVStoreAdapters.h"
#include "Source/Framework/Services/KVStore/IKVStoreService.h"
#include "Source/Framework/Services/KVStore/KVStoreServiceConsts.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::KVStore {

class KVStoreServiceInternal {
 public:
  explicit KVStoreServiceInternal(KVStoreServiceSettings settings);

  // Initialize does not check this member, but the getters do, so a null user service is noticed
  // at the first call.
  void SetUserService(std::shared_ptr<User::IUserService> userService) { _userService = std::move(userService); }
  // Picks the environment's secret and builds both adapters; TVException 60400004 without a
  // registered user-id service.
  void Initialize();

  void GetValueForNamespaceKeyPair(const std::string& contextNamespace, const std::string& variantKey,
                                   const std::string& key, IKVStoreService::SuccessCallback successCallback,
                                   IKVStoreService::ErrorCallback errorCallback);
  void GetValueForNamespaceKeyPairFromCdn(const std::string& contextNamespace, const std::string& variantKey,
                                          const std::string& key, IKVStoreService::SuccessCallback successCallback,
                                          IKVStoreService::ErrorCallback errorCallback);

 private:
  GetNamespaceKeyPairRequest NewRequest(const std::string& contextNamespace, const std::string& variantKey,
                                        const std::string& key) const;
  // sys::InvalidOperationException before Initialize.
  void RequireInitialized() const;

  KVStoreServiceSettings settings_;
  // Shared ownership keeps the user service alive for as long as this client may ask it for an id.
  std::shared_ptr<User::IUserService> _userService;
  // Both adapters are null until Initialize succeeds, which is how RequireInitialized recognizes a
  // client that is not ready. They are held through their interfaces, whose virtual destructors
  // make deletion correct.
  std::unique_ptr<IKVStoreApiAdapter> _apiAdapter;
  std::unique_ptr<IKVStoreCdnAdapter> _cdnAdapter;
};

}  // namespace TovelGames::Framework::Services::KVStore

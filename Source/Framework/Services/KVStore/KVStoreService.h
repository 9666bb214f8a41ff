/*
 * Declares the service that games reach through IKVStoreService, with its settings, its dependency
 * on the user service and the inner client that does the work.
 */
#pragma once
// The key-value store client as a framework service; needs the install's user id.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/KVStore/IKVStoreService.h"
#include "Source/Framework/Services/KVStore/KVStoreServiceInternal.h"

namespace TovelGames::Framework::Services::KVStore {

class KVStoreService final : public Core::AbstractService, public IKVStoreService {
 public:
  // The default argument is evaluated at each construction, so context hosts and deployed secrets
  // must be in place before the service is created, not merely before it starts.
  explicit KVStoreService(KVStoreServiceSettings settings = KVStoreServiceSettings::Default());

  void GetValueForNamespaceKeyPair(const std::string& contextNamespace, const std::string& variantKey,
                                   const std::string& key, SuccessCallback successCallback,
                                   ErrorCallback errorCallback) override;
  void GetValueForNamespaceKeyPairFromCdn(const std::string& contextNamespace, const std::string& variantKey,
                                          const std::string& key, SuccessCallback successCallback,
                                          ErrorCallback errorCallback) override;

  void Awake() override;
  void Start() override;
  // Hands out the address of the member that Start later reads with Get().
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_userService}; }

 private:
  KVStoreServiceSettings settings_;
  Core::ServiceDependency<User::IUserService> _userService;
  // Null until Awake; both getters test it before use.
  std::unique_ptr<KVStoreServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::KVStore

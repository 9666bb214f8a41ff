/*
 * Puts the client behind the framework's service life cycle and forwards calls to it. Awake
 * creates the inner client, Start gives it the user service and builds its adapters, and only then
 * do the two getters work. Before Awake they throw here; between Awake and Start the inner client
 * throws the same exception type.
 */
#include "Source/Framework/Services/KVStore/KVStoreService.h"

#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::KVStore {

KVStoreService::KVStoreService(KVStoreServiceSettings settings) : settings_(std::move(settings)) {}

// Passes a copy of the settings. No adapter exists yet, so a missing secret shows up in Start and
// not here.
void KVStoreService::Awake() { _internal = std::make_unique<KVStoreServiceInternal>(settings_); }

// Needs the object made by Awake, since _internal is used without a check.
void KVStoreService::Start() {
  _internal->SetUserService(_userService.Get());
  _internal->Initialize();
}

void KVStoreService::GetValueForNamespaceKeyPair(const std::string& contextNamespace, const std::string& variantKey,
                                                 const std::string& key, SuccessCallback successCallback,
                                                 ErrorCallback errorCallback) {
  if (!_internal) throw sys::InvalidOperationException("The key-value store client has not started.");
  _internal->GetValueForNamespaceKeyPair(contextNamespace, variantKey, key, std::move(successCallback),
                                         std::move(errorCallback));
}

void KVStoreService::GetValueForNamespaceKeyPairFromCdn(const std::string& contextNamespace,
                                                        const std::string& variantKey, const std::string& key,
                                                        SuccessCallback successCallback, ErrorCallback errorCallback) {
  if (!_internal) throw sys::InvalidOperationException("The key-value store client has not started.");
  _internal->GetValueForNamespaceKeyPairFromCdn(contextNamespace, variantKey, key, std::move(successCallback),
                                                std::move(errorCallback));
}

}  // namespace TovelGames::Framework::Services::KVStore

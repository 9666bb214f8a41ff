/*
 * Prepares the two adapters for the current environment and turns each service call into a request
 * with wrapped callbacks. Initialize picks the secret and creates the adapters; SetUserService
 * must also have run before a getter is used. A getter then checks that state, builds the request
 * with the current user id and passes it to its adapter. The wrappers translate the REST answer or
 * error into the plain data or code that the game receives.
 */
#include "Source/Framework/Services/KVStore/KVStoreServiceInternal.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"

namespace TovelGames::Framework::Services::KVStore {
namespace {

using Consts = KVStoreServiceConsts;

// Takes the map by value, so the settings keep their own copy when a member is passed in.
Core::Network::RestAdapterData AdapterData(const std::string& secret,
                                           std::map<Core::Infra::Environment, std::string> urlMappings) {
  return Core::Network::RestAdapterData(std::string(Consts::ServiceModuleName), std::string(Consts::SdkVersion),
                                        secret, std::move(urlMappings), false);
}

// Tests the callback because calling an empty std::function throws std::bad_function_call. The
// handler owns the callback, which therefore outlives the getter's return.
RestConsts::InternalSuccessHandler<GetNamespaceKeyPairResponse> Success(IKVStoreService::SuccessCallback callback) {
  return [callback = std::move(callback)](std::shared_ptr<GetNamespaceKeyPairResponse> response) {
    if (callback && response) callback(KVStoreData{response->value});
  };
}

RestConsts::InternalErrorHandler Failure(IKVStoreService::ErrorCallback callback) {
  return [callback = std::move(callback)](std::shared_ptr<Core::Network::RestErrorResponse> error) {
    // An error object that is absent still reaches the caller, as the Unknown code.
    if (callback) callback(error ? error->errorCode : RestConsts::RemoteCoreErrorCodes::Unknown);
  };
}

}  // namespace

KVStoreServiceInternal::KVStoreServiceInternal(KVStoreServiceSettings settings) : settings_(std::move(settings)) {}

// The checks come before the first adapter is made, so a missing secret leaves both adapters null
// and the getters keep throwing.
void KVStoreServiceInternal::Initialize() {
  const bool production = Core::Infra::ApplicationInfo::Environment() == Core::Infra::Environment::Production;
  // In Staging this is SharedSecret, in Production ProductionSharedSecret. Environment::Unknown
  // also takes SharedSecret.
  const std::string& secret = production ? settings_.ProductionSharedSecret : settings_.SharedSecret;
  Core::ServiceUtils::CheckPreloadedDependency<User::IUserService>();
  // The CDN query is signed with the production secret in every environment.
  if (secret.empty() || settings_.ProductionSharedSecret.empty()) {
    // Names one missing secret in the exception. In Staging with both empty it names the
    // production secret; the shared one is named only when the production secret is present.
    throw Core::TVExceptionHelper::CreateException(
        Core::TVCoreErrors::SdkNotConfiguredProperlyToRun, &typeid(KVStoreServiceInternal),
        {std::string(production || settings_.ProductionSharedSecret.empty() ? Consts::Api::ProductionSharedSecretName
                                                                            : Consts::Api::SharedSecretName)});
  }
  _apiAdapter = std::make_unique<KVStoreApiAdapter>(AdapterData(secret, settings_.UrlMappings));
  Core::ServiceUtils::CheckPreloadedDependency<User::IUserService>();
  // Gets the environment's secret for the adapter data and the production secret for the query. If
  // anything throws between the two assignments, RequireInitialized still refuses calls, as it
  // wants both adapters.
  _cdnAdapter = std::make_unique<KVStoreCdnAdapter>(AdapterData(secret, settings_.CdnUrlMappings),
                                                    settings_.ProductionSharedSecret);
}

void KVStoreServiceInternal::RequireInitialized() const {
  if (!_apiAdapter || !_cdnAdapter || !_userService) {
    throw sys::InvalidOperationException("The key-value store client has not started.");
  }
}

// Reads the user id anew for each request. The constructor takes the variant key before the key,
// the reverse of the CDN path; all are strings, so a swap would compile.
GetNamespaceKeyPairRequest KVStoreServiceInternal::NewRequest(const std::string& contextNamespace,
                                                              const std::string& variantKey,
                                                              const std::string& key) const {
  return GetNamespaceKeyPairRequest(_userService->GetUserId(), std::string(Consts::SdkVersion), contextNamespace,
                                    variantKey, key);
}

void KVStoreServiceInternal::GetValueForNamespaceKeyPair(const std::string& contextNamespace,
                                                         const std::string& variantKey, const std::string& key,
                                                         IKVStoreService::SuccessCallback successCallback,
                                                         IKVStoreService::ErrorCallback errorCallback) {
  // Must come first: NewRequest and the adapter call dereference these pointers unchecked.
  RequireInitialized();
  _apiAdapter->GetValueForNamespaceKeyPair(NewRequest(contextNamespace, variantKey, key),
                                           Success(std::move(successCallback)), Failure(std::move(errorCallback)),
                                           false);
}

void KVStoreServiceInternal::GetValueForNamespaceKeyPairFromCdn(const std::string& contextNamespace,
                                                                const std::string& variantKey, const std::string& key,
                                                                IKVStoreService::SuccessCallback successCallback,
                                                                IKVStoreService::ErrorCallback errorCallback) {
  RequireInitialized();
  _cdnAdapter->GetValueForNamespaceKeyPairFromCdn(NewRequest(contextNamespace, variantKey, key),
                                                  Success(std::move(successCallback)),
                                                  Failure(std::move(errorCallback)), false);
}

}  // namespace TovelGames::Framework::Services::KVStore

#pragma once
// The key-value store's two routes: the API (a POST of the envelope) and the CDN (a GET signed in its
// query). Each adapter has its own web-request transport with a 15 s time-out.

#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Services/KVStore/Api/GetNamespaceKeyPairMessages.h"

namespace TovelGames::Framework::Services::KVStore {

using Core::Network::RestConsts;

class IKVStoreApiAdapter {
 public:
  virtual ~IKVStoreApiAdapter() = default;
  virtual void GetValueForNamespaceKeyPair(const GetNamespaceKeyPairRequest& request,
                                           RestConsts::InternalSuccessHandler<GetNamespaceKeyPairResponse> success,
                                           RestConsts::InternalErrorHandler error, bool skipValidation) = 0;
};

class IKVStoreCdnAdapter {
 public:
  virtual ~IKVStoreCdnAdapter() = default;
  virtual void GetValueForNamespaceKeyPairFromCdn(
      const GetNamespaceKeyPairRequest& request, RestConsts::InternalSuccessHandler<GetNamespaceKeyPairResponse> success,
      RestConsts::InternalErrorHandler error, bool skipValidation) = 0;
};

class KVStoreApiAdapter final : public Core::Network::AbstractApiAdapter, public IKVStoreApiAdapter {
 public:
  explicit KVStoreApiAdapter(Core::Network::RestAdapterData adapterData);
  void GetValueForNamespaceKeyPair(const GetNamespaceKeyPairRequest& request,
                                   RestConsts::InternalSuccessHandler<GetNamespaceKeyPairResponse> success,
                                   RestConsts::InternalErrorHandler error, bool skipValidation) override;
};

class KVStoreCdnAdapter final : public Core::Network::AbstractApiAdapter, public IKVStoreCdnAdapter {
 public:
  // The query's signature uses querySigningSecret (the production secret) in every environment.
  KVStoreCdnAdapter(Core::Network::RestAdapterData adapterData, std::string querySigningSecret);
  void GetValueForNamespaceKeyPairFromCdn(const GetNamespaceKeyPairRequest& request,
                                          RestConsts::InternalSuccessHandler<GetNamespaceKeyPairResponse> success,
                                          RestConsts::InternalErrorHandler error, bool skipValidation) override;

 private:
  std::string querySigningSecret_;
};

}  // namespace TovelGames::Framework::Services::KVStore

/*
 * Sends a key-value request along one of two routes and hands the outcome to the caller's
 * handlers. The API route posts the request to a fixed path, so the names travel in the body. The
 * CDN route puts the names in the path and the user id, versions and a hash in the query. Sending
 * and reading the answer is left to the shared REST base; the secret for the query hash stays in
 * the CDN adapter and is not passed to that base.
 */
#include "Source/Framework/Services/KVStore/Api/KVStoreAdapters.h"

#include <memory>
#include <utility>

#include "Base/Format.h"
#include "Base/PercentEncoding.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"
#include "Source/Framework/Services/KVStore/KVStoreServiceConsts.h"

namespace TovelGames::Framework::Services::KVStore {
namespace {

// Makes a new coroutine controller along with the transport, so the two adapters share neither.
std::shared_ptr<Core::Network::IHttpAdapter> NewTransport() {
  return std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(std::make_shared<Core::CoroutineController>(),
                                                                     KVStoreServiceConsts::Api::HttpTimeout);
}

}  // namespace

KVStoreApiAdapter::KVStoreApiAdapter(Core::Network::RestAdapterData adapterData)
    : AbstractApiAdapter(typeid(KVStoreApiAdapter), std::move(adapterData), NewTransport()) {}

void KVStoreApiAdapter::GetValueForNamespaceKeyPair(
    const GetNamespaceKeyPairRequest& request, RestConsts::InternalSuccessHandler<GetNamespaceKeyPairResponse> success,
    RestConsts::InternalErrorHandler error, bool skipValidation) {
  Post<GetNamespaceKeyPairRequest, GetNamespaceKeyPairResponse>(
      request, KVStoreServiceConsts::Api::EndpointGetNamespaceKeyPair, std::move(success), std::move(error),
      skipValidation);
}

// Takes two secrets because they can differ: in Staging adapterData holds the shared secret while
// querySigningSecret is still the production one.
KVStoreCdnAdapter::KVStoreCdnAdapter(Core::Network::RestAdapterData adapterData, std::string querySigningSecret)
    : AbstractApiAdapter(typeid(KVStoreCdnAdapter), std::move(adapterData), NewTransport()),
      querySigningSecret_(std::move(querySigningSecret)) {}

void KVStoreCdnAdapter::GetValueForNamespaceKeyPairFromCdn(
    const GetNamespaceKeyPairRequest& request, RestConsts::InternalSuccessHandler<GetNamespaceKeyPairResponse> success,
    RestConsts::InternalErrorHandler error, bool skipValidation) {
  // The key comes before the variant key in the path and in the signature; each is one segment of the
  // path (percent-encoded), while the signature covers the texts themselves.
  const std::string path = sys::Format(KVStoreServiceConsts::Api::EndpointGetFromCdn,
                                       {sys::PercentEncodePathSegment(request.contextNamespace),
                                        sys::PercentEncodePathSegment(request.key),
                                        sys::PercentEncodePathSegment(request.variantKey)});
  QueryParameters query;
  // The hash takes its four texts in a fixed order and leaves out the two versions. With no hash
  // to give, "h" is sent empty.
  query["h"] = Core::Network::RestUtils::CreateHeaderHash(
                   querySigningSecret_, {request.userId, request.contextNamespace, request.key, request.variantKey})
                   .value_or("");
  // Must be the same user id that went into the hash, or the two no longer match.
  query["u"] = request.userId;
  query["av"] = request.appVersion;
  query["sv"] = request.sdkVersion;
  Get<GetNamespaceKeyPairResponse>(path, query, std::move(success), std::move(error), skipValidation);
}

}  // namespace TovelGames::Framework::Services::KVStore

#pragma once
// The publisher-migration service's legacy REST client: the token call, then the two transfer calls
// sent with that token as bearer token, whose answers must carry the signature of their transfers
// under the shared secret. Its settings (base URLs, secret) are the deployment's, read from the
// "ctx/applesignin" context when it is made; logs show neither the token nor the secret. Main thread;
// it owns its web-request transport.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/IPublisherMigrationServiceAdapter.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

class PublisherMigrationServiceAdapter final : public Core::Network::AbstractApiAdapter,
                                               public IPublisherMigrationServiceAdapter {
 public:
  // From the settings context; a missing setting is logged and left empty (calls then fail).
  PublisherMigrationServiceAdapter();
  explicit PublisherMigrationServiceAdapter(Core::Network::RestAdapterData adapterData);

  // "SocialNetworkService", "4.9.0", the context's secret, the sandbox URL for every environment but
  // Production, validation on.
  static Core::Network::RestAdapterData SettingsFromContext();

  void Authenticate(const AuthenticateRequest& request,
                    RestConsts::InternalSuccessHandler<AuthenticateResponse> successHandler,
                    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void GetSIWATransfersForUser(const GetSIWATransfersRequest& request,
                               RestConsts::InternalSuccessHandler<GetSIWATransfersResponse> successHandler,
                               RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void CompleteSIWATransfersForUser(const CompleteSIWATransfersRequest& request,
                                    RestConsts::InternalSuccessHandler<CompleteSIWATransfersResponse> successHandler,
                                    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;

  // A POST with "Authorization: Bearer <token>" when there is a token. An empty path throws
  // TVException 60400019.
  template <class TRequest, class TResponse>
  void PostWithAuthentication(const std::optional<std::string>& token, const TRequest& request, std::string_view path,
                              RestConsts::InternalSuccessHandler<TResponse> successHandler,
                              RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
    Core::Network::HttpHeaders headers;
    if (token) headers.Set("Authorization", "Bearer " + *token);
    PostWithHeaders<TRequest, TResponse>(request, path, std::move(headers), std::move(successHandler),
                                         std::move(errorHandler), skipValidation);
  }
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn

#pragma once
// The client of the maker's publisher-migration service, as the Sign in with Apple service uses it.
// Every call ends in one of its two handlers (each may be empty), on the main thread.

#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationMessages.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

using Core::Network::RestConsts;

class IPublisherMigrationServiceAdapter {
 public:
  virtual ~IPublisherMigrationServiceAdapter() = default;

  // A bearer token for the player.
  virtual void Authenticate(const AuthenticateRequest& request,
                            RestConsts::InternalSuccessHandler<AuthenticateResponse> successHandler,
                            RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  // Both sent with the request's token as bearer token.
  virtual void GetSIWATransfersForUser(const GetSIWATransfersRequest& request,
                                       RestConsts::InternalSuccessHandler<GetSIWATransfersResponse> successHandler,
                                       RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void CompleteSIWATransfersForUser(
      const CompleteSIWATransfersRequest& request,
      RestConsts::InternalSuccessHandler<CompleteSIWATransfersResponse> successHandler,
      RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn

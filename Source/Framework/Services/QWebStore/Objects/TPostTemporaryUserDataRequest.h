#pragma once
// The proxy's "/users": the temporary copy of the player, sent with the maker's JWT as bearer token
// within the proxy's 20 seconds.

#include <string>

#include "Source/Framework/Services/Common/Pavix/TApiBase.h"

namespace TovelGames::Framework::Services::QWebStore::Objects {

class TPostTemporaryUserDataRequest final : public Common::TApiBaseRequest {
 public:
  std::string UrlPath() const override { return "/users"; }
};

class TTemporaryUserResponse final : public Common::TApiBaseResponse {
 public:
  using TApiBaseResponse::TApiBaseResponse;
};

}  // namespace TovelGames::Framework::Services::QWebStore::Objects

#pragma once
// The event-tracking calls of the gateway.

#include <string>

#include "Source/Framework/Services/QApi/Requests/QApiRequests.h"

namespace TovelGames::Framework::Services::QApi {

class QPostTrackEventsRequest final : public QApiBaseRequest {
 public:
  std::string UrlPath() const override;
};

class QPostTrackLogEncryptAssociateRequest final : public QApiBaseRequest {
 public:
  std::string UrlPath() const override;
};

}  // namespace TovelGames::Framework::Services::QApi

#pragma once
// The three e-mail channel calls of the messaging back end, made for one app and player.

#include <optional>
#include <string>

#include "Source/Framework/Services/QApi/Requests/QApiRequests.h"

namespace TovelGames::Framework::Services::QApi {

// Every messaging call names the player, even the consent call whose path has no "${qid}".
class QApiMessagingRequest : public QApiInternalBaseRequest {
 public:
  using QApiInternalBaseRequest::QApiInternalBaseRequest;

  // The app id check first, then "Qid is missing." for a missing or empty Qid.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseRequest::Validate;
};

class QPutMessagingChannelEmailRequest final : public QApiMessagingRequest {
 public:
  using QApiMessagingRequest::QApiMessagingRequest;
  std::string UrlPath() const override;
};

class QPostMessagingChannelEmailConsentV2Request final : public QApiMessagingRequest {
 public:
  using QApiMessagingRequest::QApiMessagingRequest;
  std::string UrlPath() const override;
};

class QPostMessagingChannelEmailOptOutsRequest final : public QApiMessagingRequest {
 public:
  using QApiMessagingRequest::QApiMessagingRequest;
  std::string UrlPath() const override;
};

}  // namespace TovelGames::Framework::Services::QApi

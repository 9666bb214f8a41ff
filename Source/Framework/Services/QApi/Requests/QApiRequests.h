#pragma once
// The gateway's request bases and the location and Qid-mapping requests.

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"

namespace TovelGames::Framework::Services::QApi {

class QApiBaseRequest : public Core::Network::URBaseRequest {
 public:
  // With the gateway's 20-second time-out.
  QApiBaseRequest();
  // One host for every environment; a setting so other deployments (and tests) can point elsewhere.
  std::string BaseUrl() const override;
};

// The base of calls made on behalf of one app and player: "${app-id}" and "${qid}" in the path.
class QApiInternalBaseRequest : public QApiBaseRequest {
 public:
  QApiInternalBaseRequest() = default;
  QApiInternalBaseRequest(std::optional<std::string> qAppId, std::optional<std::string> qid);

  std::optional<std::string> QAppId;
  std::optional<std::string> Qid;
  std::string AuthType = "app";

  // Refuses a missing or empty app id.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseRequest::Validate;
  std::vector<Core::Network::URRequestProperty> MarkedProperties() const override;
};

class QGetLocationRequest : public QApiBaseRequest {
 public:
  std::optional<std::string> Address;
  std::optional<std::string> Field;

  std::string UrlPath() const override;
  // An empty (not absent) address or field is refused.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseRequest::Validate;
  std::vector<Core::Network::URRequestProperty> MarkedProperties() const override;
};

class QPostQidsMapRequest : public QApiBaseRequest {
 public:
  std::string UrlPath() const override;
};

}  // namespace TovelGames::Framework::Services::QApi

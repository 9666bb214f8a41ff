#pragma once
// The CRM back end's user-segmentation call: the signed REST envelope for the install's user, and the
// segments the player belongs to, signed over the answer's time stamp and the number of segments.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"
#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters::Request {

// "/user-segmentation/segments": no members of its own.
class FetchUserSegmentsRequest : public Core::Network::RestBaseRequest {
 public:
  explicit FetchUserSegmentsRequest(std::string userId);
};

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters::Request

namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters::Response {

class FetchUserSegmentsResponse : public Core::Network::RestBaseResponse {
 public:
  std::optional<std::vector<std::string>> userSegments;  // "userSegments"

  // The time stamp, the number of segments (0 without a list) and the secret, joined by "-".
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters::Response

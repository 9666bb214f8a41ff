#pragma once
// The CRM back end's requests, each the signed REST envelope built for the install's user with the SDK
// version "4.7.0", and its own members in this order.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"

namespace TovelGames::Framework::Services::CRM {

// "/redeem/gift": the waiting gifts of the given sources (all sources when none).
class RedeemGiftRequest : public Core::Network::RestBaseRequest {
 public:
  // The bulk-gift flag is the context's at construction.
  RedeemGiftRequest(std::string userId, std::optional<std::vector<std::string>> sourceTypes);

  std::optional<std::vector<std::string>> sourceType;
  bool marketingBulkGiftEnabled;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

}  // namespace TovelGames::Framework::Services::CRM

namespace TovelGames::Framework::Services::CRM::Adapters::Request {

// "/redeem/code".
class RedeemCodeRequest : public Core::Network::RestBaseRequest {
 public:
  RedeemCodeRequest(std::string userId, std::string code);

  std::string code;  // "value"

  // The envelope's check and a code.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

// "/promo/claim".
class ClaimPromoCodeRequest : public Core::Network::RestBaseRequest {
 public:
  ClaimPromoCodeRequest(std::string userId, std::string code, std::string sourceType, nlohmann::ordered_json payload);

  std::string code;
  std::string sourceType;
  nlohmann::ordered_json payload;

  // The envelope's check and a code.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

// "/redeem/gift/status": the gifts the game has granted.
class RedeemGiftValidationRequest : public Core::Network::RestBaseRequest {
 public:
  RedeemGiftValidationRequest(std::string userId, std::vector<std::string> ids);

  std::vector<std::string> ids;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

// "/user-attributes".
class GetUserAttributesRequest : public Core::Network::RestBaseRequest {
 public:
  GetUserAttributesRequest(std::string userId, nlohmann::ordered_json payload);

  nlohmann::ordered_json payload;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

}  // namespace TovelGames::Framework::Services::CRM::Adapters::Request

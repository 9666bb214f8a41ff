#pragma once
// The CRM back end's success answers. Each says which of its values, joined by "-" with the shared
// secret last, make the text whose digest its "header" must carry; an answer without the record it
// signs has no text, so it never passes.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"
#include "Source/Framework/Services/CRM/Data/RedeemGiftData.h"
#include "Source/Framework/Services/CRM/Data/RedeemedCodeData.h"

namespace TovelGames::Framework::Services::CRM::Adapters::Response {

class RedeemCodeResponse : public Core::Network::RestBaseResponse {
 public:
  std::optional<Data::RedeemedCodeData> code;

  // The envelope's check and a valid code.
  bool Validate() const override;
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class ClaimPromoCodeResponse : public Core::Network::RestBaseResponse {
 public:
  std::optional<Data::RedeemGiftData> gift;
  bool isPayloadSignature = false;

  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// The answer of both "/redeem/gift" and "/redeem/gift/status".
class RedeemGiftResponse : public Core::Network::RestBaseResponse {
 public:
  std::optional<std::vector<Data::RedeemGiftData>> gifts;
  bool isPayloadSignature = false;

  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class GetUserAttributesResponse : public Core::Network::RestBaseResponse {
 public:
  // An object of names and any JSON values.
  std::optional<nlohmann::ordered_json> data;

  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::CRM::Adapters::Response

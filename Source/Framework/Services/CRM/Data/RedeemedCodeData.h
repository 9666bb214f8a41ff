#pragma once
// A redeemed code as the CRM back end reports it, handed to the game's handler of its product.

#include <cstdint>
#include <string>

#include "Source/Framework/Core/Infra/JsonMembers.h"

namespace TovelGames::Framework::Services::CRM::Data {

class RedeemedCodeData : public Core::Infra::JsonMembers {
 public:
  RedeemedCodeData() = default;
  RedeemedCodeData(std::string code, std::int32_t amount, std::string product, std::string appId, std::string platform);

  std::string code;  // "value"
  std::int32_t amount = 0;
  std::string product;
  std::string appId;
  std::string platform;
  std::string sourceType;
  std::string messageId;

  // Code, product, app id and platform are all non-empty.
  bool Validate() const;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::CRM::Data

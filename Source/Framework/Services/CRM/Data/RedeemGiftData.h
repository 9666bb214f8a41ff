#pragma once
// A gift the CRM back end holds for the player (or one the web store makes of a purchase), handed to
// the game's gift handler, with the entries of its content.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Infra/JsonMembers.h"

namespace TovelGames::Framework::Services::CRM::Data {

enum class RedeemNotifyType : std::int32_t { Auto = 0, Manual = 1 };

// A value: copied, never shared.
struct CRMRedeemPayloadData {
  std::string id;
  std::int32_t amount = 0;
  std::string target;

  // "id: <id>, amount: <amount>, target: <target>".
  std::string ToString() const;
};

class RedeemGiftData : public Core::Infra::JsonMembers {
 public:
  RedeemGiftData() = default;
  RedeemGiftData(std::string id, std::int32_t amount, std::string product, std::string status,
                 std::optional<std::string> sourceType = std::nullopt,
                 std::optional<std::string> messageId = std::nullopt,
                 std::optional<std::string> extraPayload = std::nullopt);

  std::string id;
  std::int32_t amount = 0;
  std::string product;
  std::string status;
  RedeemNotifyType redeemNotifyType = RedeemNotifyType::Auto;  // "redeemNotifType"
  std::vector<CRMRedeemPayloadData> payloads;                  // "payload"
  std::optional<std::string> sourceType;
  std::optional<std::string> messageId;
  std::optional<std::string> extraPayload;

  // Id, product and status are all non-empty.
  bool Validate() const;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::CRM::Data

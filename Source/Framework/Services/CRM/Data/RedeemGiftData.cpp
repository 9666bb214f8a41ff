#include "Source/Framework/Services/CRM/Data/RedeemGiftData.h"

#include <utility>

#include "Base/Format.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::CRM::Data {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

std::string CRMRedeemPayloadData::ToString() const {
  return sys::Format("{0}: {1}, {2}: {3}, {4}: {5}", {"id", id, "amount", amount, "target", target});
}

RedeemGiftData::RedeemGiftData(std::string id, std::int32_t amount, std::string product, std::string status,
                               std::optional<std::string> sourceType, std::optional<std::string> messageId,
                               std::optional<std::string> extraPayload)
    : id(std::move(id)),
      amount(amount),
      product(std::move(product)),
      status(std::move(status)),
      sourceType(std::move(sourceType)),
      messageId(std::move(messageId)),
      extraPayload(std::move(extraPayload)) {}

bool RedeemGiftData::Validate() const { return !id.empty() && !product.empty() && !status.empty(); }

void RedeemGiftData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["id"] = id;
  json["amount"] = amount;
  json["product"] = product;
  json["status"] = status;
  json["redeemNotifType"] = static_cast<std::int32_t>(redeemNotifyType);
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const CRMRedeemPayloadData& entry : payloads) {
    entries.push_back({{"id", entry.id}, {"amount", entry.amount}, {"target", entry.target}});
  }
  json["payload"] = std::move(entries);
  WriteMember(json, "sourceType", sourceType);
  WriteMember(json, "messageId", messageId);
  WriteMember(json, "extraPayload", extraPayload);
}

void RedeemGiftData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  Core::Network::RequireJsonObject(json);
  ReadMemberIfPresent(json, "id", id);
  ReadMemberIfPresent(json, "amount", amount);
  ReadMemberIfPresent(json, "product", product);
  ReadMemberIfPresent(json, "status", status);
  std::int32_t notifyType = static_cast<std::int32_t>(redeemNotifyType);
  ReadMemberIfPresent(json, "redeemNotifType", notifyType);
  redeemNotifyType = static_cast<RedeemNotifyType>(notifyType);
  payloads.clear();
  if (const auto entries = json.find("payload"); entries != json.end() && !entries->is_null()) {
    for (const nlohmann::ordered_json& entry : entries->get_ref<const nlohmann::ordered_json::array_t&>()) {
      Core::Network::RequireJsonObject(entry);
      CRMRedeemPayloadData payload;
      ReadMemberIfPresent(entry, "id", payload.id);
      ReadMemberIfPresent(entry, "amount", payload.amount);
      ReadMemberIfPresent(entry, "target", payload.target);
      payloads.push_back(std::move(payload));
    }
  }
  ReadMemberIfPresent(json, "sourceType", sourceType);
  ReadMemberIfPresent(json, "messageId", messageId);
  ReadMemberIfPresent(json, "extraPayload", extraPayload);
}

}  // namespace TovelGames::Framework::Services::CRM::Data

#include "Source/Framework/Services/CRM/Adapters/CRMResponses.h"

#include <cstddef>
#include <type_traits>
#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::CRM::Adapters::Response {
namespace {

using Core::Network::ReadMemberIfPresent;

// The parts joined by "-".
class SignedText {
 public:
  template <class T>
  SignedText& Add(const T& part) {
    if (parts_ > 0) text_ += '-';
    if constexpr (std::is_same_v<T, std::string>) {
      text_ += part;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      text_ += part.value_or("");
    } else {
      text_ += std::to_string(part);
    }
    ++parts_;
    return *this;
  }
  SignedText& AddEntries(const std::vector<Data::CRMRedeemPayloadData>& entries) {
    for (const Data::CRMRedeemPayloadData& entry : entries) Add(entry.id).Add(entry.amount).Add(entry.target);
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::size_t parts_ = 0;
};

template <class T>
void ReadRecord(const nlohmann::ordered_json& json, std::string_view name, std::optional<T>& record) {
  const auto found = json.find(name);
  if (found == json.end() || found->is_null()) return;
  record.emplace().ReadJsonMembers(*found);
}

}  // namespace

bool RedeemCodeResponse::Validate() const { return RestBaseResponse::Validate() && code && code->Validate(); }

std::optional<std::string> RedeemCodeResponse::CreateValidationString(const std::string& sharedSecret) const {
  if (!code) return std::nullopt;
  return SignedText()
      .Add(responseTimestamp)
      .Add(code->amount)
      .Add(code->appId)
      .Add(code->platform)
      .Add(code->product)
      .Add(code->code)
      .Add(sharedSecret)
      .Text();
}

void RedeemCodeResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["code"] = code ? nlohmann::ordered_json(*code) : nlohmann::ordered_json(nullptr);
}

void RedeemCodeResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadRecord(json, "code", code);
}

std::optional<std::string> ClaimPromoCodeResponse::CreateValidationString(const std::string& sharedSecret) const {
  if (!gift) return std::nullopt;
  SignedText text;
  text.Add(responseTimestamp);
  if (isPayloadSignature) {
    text.Add(gift->id).Add(gift->product).Add(gift->amount).Add(gift->sourceType).AddEntries(gift->payloads);
  } else {
    text.Add(gift->product);
  }
  return text.Add(sharedSecret).Text();
}

void ClaimPromoCodeResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["gift"] = gift ? nlohmann::ordered_json(*gift) : nlohmann::ordered_json(nullptr);
  json["isPayloadSignature"] = isPayloadSignature;
}

void ClaimPromoCodeResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadRecord(json, "gift", gift);
  ReadMemberIfPresent(json, "isPayloadSignature", isPayloadSignature);
}

std::optional<std::string> RedeemGiftResponse::CreateValidationString(const std::string& sharedSecret) const {
  if (!gifts) return std::nullopt;
  SignedText text;
  text.Add(responseTimestamp);
  if (isPayloadSignature) {
    for (const Data::RedeemGiftData& gift : *gifts) {
      text.Add(gift.id).Add(gift.product).Add(gift.amount).Add(gift.sourceType).AddEntries(gift.payloads);
    }
  } else {
    text.Add(gifts->size());
  }
  return text.Add(sharedSecret).Text();
}

void RedeemGiftResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  if (gifts) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Data::RedeemGiftData& gift : *gifts) list.push_back(gift);
    json["gifts"] = std::move(list);
  } else {
    json["gifts"] = nullptr;
  }
  json["isPayloadSignature"] = isPayloadSignature;
}

void RedeemGiftResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  if (const auto found = json.find("gifts"); found != json.end() && !found->is_null()) {
    std::vector<Data::RedeemGiftData> list;
    for (const nlohmann::ordered_json& entry : found->get_ref<const nlohmann::ordered_json::array_t&>()) {
      list.emplace_back().ReadJsonMembers(entry);
    }
    gifts = std::move(list);
  }
  ReadMemberIfPresent(json, "isPayloadSignature", isPayloadSignature);
}

std::optional<std::string> GetUserAttributesResponse::CreateValidationString(const std::string& sharedSecret) const {
  return SignedText().Add(responseTimestamp).Add(data ? data->size() : std::size_t{0}).Add(sharedSecret).Text();
}

void GetUserAttributesResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["data"] = data ? *data : nlohmann::ordered_json(nullptr);
}

void GetUserAttributesResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  if (const auto found = json.find("data"); found != json.end() && !found->is_null()) {
    Core::Network::RequireJsonObject(*found);
    data = *found;
  }
}

}  // namespace TovelGames::Framework::Services::CRM::Adapters::Response

#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationMessages.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

using Core::Network::ReadMemberIfPresent;
using Core::Network::RequireJsonObject;

AuthenticateRequest::AuthenticateRequest(std::string userId, std::string sdkVersion, std::vector<std::string> audience)
    : RestBaseRequest(std::move(userId), std::move(sdkVersion)), Audience(std::move(audience)) {}

void AuthenticateRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["audience"] = Audience;
}

AuthorizedMigrationRequest::AuthorizedMigrationRequest(std::string userId, std::string sdkVersion,
                                                       std::string authToken, std::vector<std::string> audience)
    : RestBaseRequest(std::move(userId), std::move(sdkVersion)),
      AuthToken(std::move(authToken)),
      Audience(std::move(audience)) {}

void AuthorizedMigrationRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["audience"] = Audience;
}

std::optional<std::string> AuthenticateResponse::CreateValidationString(const std::string&) const {
  return std::string();
}

void AuthenticateResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["token"] = Token;
}

void AuthenticateResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "token", Token);
}

std::optional<std::string> SIWATransfersResponse::CreateValidationString(const std::string& sharedSecret) const {
  std::string text = std::to_string(responseTimestamp);
  for (const SIWATransfer& transfer : Transfers.value_or(std::vector<SIWATransfer>{})) {
    text += "-" + transfer.OldSiwaId + "-" + transfer.NewSiwaId + "-" + transfer.Status;
  }
  return text + "-" + sharedSecret;
}

void SIWATransfersResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  if (!Transfers) {
    json["transfers"] = nullptr;
    return;
  }
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SIWATransfer& transfer : *Transfers) {
    list.push_back({{"oldSIWAId", transfer.OldSiwaId}, {"newSIWAId", transfer.NewSiwaId}, {"status", transfer.Status}});
  }
  json["transfers"] = std::move(list);
}

void SIWATransfersResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  const auto found = json.find("transfers");
  if (found == json.end() || found->is_null()) return;
  if (!found->is_array()) {
    throw nlohmann::ordered_json::type_error::create(302, "\"transfers\" is not a list", nullptr);
  }
  std::vector<SIWATransfer> transfers;
  for (const auto& entry : *found) {
    RequireJsonObject(entry);
    SIWATransfer transfer;
    ReadMemberIfPresent(entry, "oldSIWAId", transfer.OldSiwaId);
    ReadMemberIfPresent(entry, "newSIWAId", transfer.NewSiwaId);
    ReadMemberIfPresent(entry, "status", transfer.Status);
    transfers.push_back(std::move(transfer));
  }
  Transfers = std::move(transfers);
}

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn

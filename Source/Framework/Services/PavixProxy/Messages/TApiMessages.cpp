/*
 * Builds the JSON bodies of the token proxy calls and reads their answers back. A request body
 * writes its base members first and then its own; where it carries a payload, the payload's
 * virtual writer fills a nested object. Two of the answers take their members from JSON that is
 * already parsed, while the integration token answer parses the text itself and can refuse it at
 * that stage. The Validate overrides report a missing or empty token through an error message and
 * do not throw.
 */
#include "Source/Framework/Services/PavixProxy/Messages/TApiMessages.h"

#include <utility>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::PavixProxy {

using Common::TPavixCommonConsts;
using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

std::string TPostGetAuthTokenRequest::UrlPath() const {
  return std::string(TPavixCommonConsts::TApi::PathPostGetAuthToken);
}
std::string TPostGetIntegrationAuthTokenRequest::UrlPath() const {
  return std::string(TPavixCommonConsts::TApi::PathPostGetIntegrationAuthToken);
}
std::string TPostIAPScreenRequest::UrlPath() const { return std::string(TPavixCommonConsts::TApi::PathPostIAPScreen); }

void QIntegrationPayload::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "appId", AppId);
  // Assigned directly, so the key is in the body even when NetworkId is an empty string.
  json["networkId"] = NetworkId;
}

void TIAPScreenRequestPayload::WriteJsonMembers(nlohmann::ordered_json& json) const {
  // The qualified call runs the base writer, which adds appId and networkId before qid;
  // unqualified, it would call this override again without end.
  QIntegrationPayload::WriteJsonMembers(json);
  WriteMember(json, "qid", Qid);
}

namespace {
nlohmann::ordered_json PayloadJson(const IntegrationPayloadAbstract& payload) {
  // Starting from an explicit object gives {} when a payload writes nothing; a default-constructed
  // value would be serialized as null.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  payload.WriteJsonMembers(json);
  return json;
}
}  // namespace

TAuthTokenRequestData::TAuthTokenRequestData(std::string userId, std::vector<std::string> target)
    : TApiBaseRequestData(std::move(userId), std::string(TPavixCommonConsts::SdkVersion), std::nullopt),
      Target(std::move(target)) {}

void TAuthTokenRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  // ordered_json keeps insertion order, so the base members come before target in the body.
  TApiBaseRequestData::WriteJsonMembers(json);
  json["target"] = Target;
}

TIntegrationAuthTokenRequestData::TIntegrationAuthTokenRequestData(std::string userId, QIntegrationPayload payload,
                                                                   std::vector<std::string> target)
    : TApiBaseRequestData(std::move(userId), std::string(TPavixCommonConsts::SdkVersion), std::nullopt),
      Payload(std::move(payload)),
      Target(std::move(target)) {}

void TIntegrationAuthTokenRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  TApiBaseRequestData::WriteJsonMembers(json);
  json["payload"] = PayloadJson(Payload);
  json["target"] = Target;
}

// Unlike the two token bodies, this one takes no target list from the caller: Target holds the
// single studio-generic entry.
TIAPScreenRequestData::TIAPScreenRequestData(std::string userId, TIAPScreenRequestPayload payload)
    : TApiBaseRequestData(std::move(userId), std::string(TPavixCommonConsts::SdkVersion), std::nullopt),
      Payload(std::move(payload)),
      Target{std::string(TPavixCommonConsts::TApi::TargetStudioGeneric)} {}

void TIAPScreenRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  TApiBaseRequestData::WriteJsonMembers(json);
  json["target"] = Target;
  json["payload"] = PayloadJson(Payload);
}

bool TPostGetAuthTokenResponse::Validate(std::optional<std::string>& errorMessage) const {
  // An unset token and a zero-length one are refused alike. errorMessage is written only on
  // refusal, so a caller must go by the returned bool.
  if (AuthToken && !AuthToken->empty()) return true;
  errorMessage = "Auth token is either empty or not provided in response.";
  return false;
}

void TPostGetAuthTokenResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  TApiBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "authToken", AuthToken);
}

bool TPostGetIntegrationAuthTokenResponse::PopulateFromJson(std::string_view json) {
  const auto& logger = Core::Logging::Logger::Factory::Create<TPostGetIntegrationAuthTokenResponse>();
  if (json.empty()) {
    logger.Error("Json data is empty.");
    return false;
  }
  nlohmann::ordered_json root;
  try {
    root = nlohmann::ordered_json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    logger.Error(std::string("Json deserialization have failed: ") + e.what());
    return false;
  }
  // Valid JSON that is not an object, such as [1], has no members to look up and ends in the same
  // error as an object without the key.
  const auto found = root.is_object() ? root.find("integrationAuthToken") : root.end();
  if (!root.is_object() || found == root.end()) {
    logger.Error("Json data does not contains integrationAuthToken.");
    return false;
  }
  // A value of another type, such as null or a number, becomes an empty string here and is refused
  // by the emptiness check below, so get never throws on it.
  std::string token = found->is_string() ? found->get<std::string>() : std::string();
  // The prefix goes before the emptiness check: "JWT.abc" becomes "abc", while a bare "JWT."
  // becomes empty and is refused.
  if (token.starts_with("JWT.")) token.erase(0, 4);
  if (token.empty()) {
    logger.Error("Integration auth token is empty.");
    return false;
  }
  // Set only once every check has passed, so a failed read leaves the member as it was.
  IntegrationAuthToken = std::move(token);
  return true;
}

bool TPostGetIntegrationAuthTokenResponse::Validate(std::optional<std::string>& errorMessage) const {
  if (IntegrationAuthToken && !IntegrationAuthToken->empty()) return true;
  errorMessage = "Integration Auth token is either empty or not provided in response.";
  return false;
}

void TPostIAPScreenResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  TApiBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "screenResult", ScreenResult);
  ReadMemberIfPresent(json, "blockedFeatures", BlockedFeatures);
}

}  // namespace TovelGames::Framework::Services::PavixProxy

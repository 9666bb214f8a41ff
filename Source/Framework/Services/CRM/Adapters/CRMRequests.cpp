/*
 * Fills the JSON bodies of the CRM requests. Each constructor hands the user id and the SDK
 * version to the base and moves its own values in; WriteJsonMembers then lets the base write first
 * and adds the request's members after it. The two requests that carry a code also refuse an empty
 * one in Validate.
 */
#include "Source/Framework/Services/CRM/Adapters/CRMRequests.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"

namespace TovelGames::Framework::Services::CRM {
namespace {

std::string Version() { return std::string(CRMServiceConsts::SdkVersion); }

}  // namespace

// The bulk gift setting is read once, here, so a later change of the configuration does not reach
// a request already built.
RedeemGiftRequest::RedeemGiftRequest(std::string userId, std::optional<std::vector<std::string>> sourceTypes)
    : RestBaseRequest(std::move(userId), Version()),
      sourceType(std::move(sourceTypes)),
      marketingBulkGiftEnabled(CRMServiceConsts::Config::MarketingBulkGiftEnabled()) {}

void RedeemGiftRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  // The list is optional, so it goes through WriteMember and not a plain assignment.
  Core::Network::WriteMember(json, "sourceType", sourceType);
  json["marketingBulkGiftEnabled"] = marketingBulkGiftEnabled;
}

namespace Adapters::Request {

RedeemCodeRequest::RedeemCodeRequest(std::string userId, std::string code)
    : RestBaseRequest(std::move(userId), Version()), code(std::move(code)) {}

// Only an empty code is refused here; a code of blanks passes.
bool RedeemCodeRequest::Validate() const { return RestBaseRequest::Validate() && !code.empty(); }

void RedeemCodeRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  // The code travels as "value" here but as "code" in ClaimPromoCodeRequest, so the two names are
  // not interchangeable.
  json["value"] = code;
}

ClaimPromoCodeRequest::ClaimPromoCodeRequest(std::string userId, std::string code, std::string sourceType,
                                             nlohmann::ordered_json payload)
    : RestBaseRequest(std::move(userId), Version()),
      code(std::move(code)),
      sourceType(std::move(sourceType)),
      payload(std::move(payload)) {}

// The source type and payload are not checked here, so an empty source type passes.
bool ClaimPromoCodeRequest::Validate() const { return RestBaseRequest::Validate() && !code.empty(); }

void ClaimPromoCodeRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["code"] = code;
  json["sourceType"] = sourceType;
  json["payload"] = payload;
}

RedeemGiftValidationRequest::RedeemGiftValidationRequest(std::string userId, std::vector<std::string> ids)
    : RestBaseRequest(std::move(userId), Version()), ids(std::move(ids)) {}

void RedeemGiftValidationRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  // An empty list is written as [], not left out.
  json["ids"] = ids;
}

GetUserAttributesRequest::GetUserAttributesRequest(std::string userId, nlohmann::ordered_json payload)
    : RestBaseRequest(std::move(userId), Version()), payload(std::move(payload)) {}

void GetUserAttributesRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  // The payload stays nested under its own name, so its keys cannot overwrite the base's members.
  json["payload"] = payload;
}

}  // namespace Adapters::Request
}  // namespace TovelGames::Framework::Services::CRM

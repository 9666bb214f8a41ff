/*
 * Gives a failed signed call the shape of a response: the base part with the error status, plus a
 * code, a message and a payload that go to and from JSON. Reading and writing both run the base's
 * step first and use the same three keys. The HTTP error kind stays out of the JSON, so code that
 * reads an error from text has to set it afterwards.
 */
#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"

namespace TovelGames::Framework::Core::Network {

RestErrorResponse::RestErrorResponse(std::int32_t errorCode, std::string errorMessage, std::string additionalPayload,
                                     HttpError errorType, std::string header, std::optional<std::string> rawResponse)
    : RestBaseResponse(std::move(header), std::string(RestConsts::StatusError), std::move(rawResponse)),
      errorCode(errorCode),
      errorMessage(std::move(errorMessage)),
      additionalPayload(std::move(additionalPayload)),
      errorType(errorType) {}

// A default-made error fails here for its empty message, although its code 0 passes; -1 would not.
bool RestErrorResponse::Validate() const { return !status.empty() && errorCode >= 0 && !errorMessage.empty(); }

std::optional<std::string> RestErrorResponse::CreateValidationString(const std::string&) const { return std::nullopt; }

void RestErrorResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseResponse::WriteJsonMembers(json);
  json["errorCode"] = errorCode;
  json["errorMessage"] = errorMessage;
  json["additionalPayload"] = additionalPayload;
}

void RestErrorResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RestBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "errorCode", errorCode);
  ReadMemberIfPresent(json, "errorMessage", errorMessage);
  ReadMemberIfPresent(json, "additionalPayload", additionalPayload);
}

}  // namespace TovelGames::Framework::Core::Network

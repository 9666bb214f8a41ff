/*
 * Carries a failed call's error kind and message on top of the base response; of the two, only the
 * message joins the base members in JSON.
 */
#include "Source/Framework/Core/Network/UnifiedRest/URErrorResponse.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Core::Network {

URErrorResponse::URErrorResponse(std::shared_ptr<URBaseRequest> request, HttpError errorType,
                                 std::optional<std::string> errorMessage, std::optional<HttpBytes> rawResponse)
    : URBaseResponse(std::move(request), std::move(rawResponse)), ErrorMessage(std::move(errorMessage)),
      ErrorType(errorType) {}

bool URErrorResponse::Validate(std::optional<std::string>& errorMessage) const {
  // ResponseCode is optional, and an empty optional compares unequal to 200, so an error without a
  // body code still passes this part.
  return URBaseResponse::Validate(errorMessage) && ResponseCode != 200 && ErrorType != HttpError::None;
}

void URErrorResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  URBaseResponse::WriteJsonMembers(json);
  WriteMember(json, "errorMessage", ErrorMessage);
}

void URErrorResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  URBaseResponse::ReadJsonMembers(json);
  // ErrorType is not touched here, so a default-constructed object filled from JSON keeps
  // HttpError::Unknown.
  ReadMemberIfPresent(json, "errorMessage", ErrorMessage);
}

}  // namespace TovelGames::Framework::Core::Network

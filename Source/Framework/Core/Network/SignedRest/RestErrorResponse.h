#pragma once
// The error answer of a signed REST call, and the value every failed call hands to its error handler.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"

namespace TovelGames::Framework::Core::Network {

class RestErrorResponse : public RestBaseResponse {
 public:
  RestErrorResponse() = default;
  // Status "error".
  RestErrorResponse(std::int32_t errorCode, std::string errorMessage, std::string additionalPayload,
                    HttpError errorType, std::string header = {}, std::optional<std::string> rawResponse = std::nullopt);

  std::int32_t errorCode = 0;
  std::string errorMessage;
  std::string additionalPayload;
  // Not in JSON.
  HttpError errorType = HttpError::Unknown;

  // A status, a code that is not negative and a message.
  bool Validate() const override;
  // An error answer's signature is never tested.
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Core::Network

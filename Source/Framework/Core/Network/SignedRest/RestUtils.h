#pragma once
// Request signatures, the error values of failed signed REST calls and the calls' log texts.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"

namespace TovelGames::Framework::Core::Network {

struct RestUtils {
  // None for None. An error body in JSON becomes that error (raw text and kind filled in); an empty,
  // unreadable or null body gives the generic error with errorMessage.
  static std::shared_ptr<RestErrorResponse> ParseErrorResponse(const std::optional<std::string>& errorMessage,
                                                               HttpError httpError,
                                                               const std::optional<std::string>& responseBody);
  // Code 10000, kind Unknown, no header; the message or "Cannot parse error response" when empty.
  static std::shared_ptr<RestErrorResponse> CreateGenericResponseParseError(
      const std::optional<std::string>& errorMessage);

  static std::string CreateCallLogString(std::string_view serviceName, std::string_view httpMethod,
                                         std::string_view apiEndpoint, std::string_view endpointUrl,
                                         std::string_view requestData, std::string_view sdkVersion);
  static std::string CreateResponseLogString(std::string_view serviceName, std::string_view apiEndpoint,
                                             std::string_view endpointUrl, std::string_view responseData,
                                             HttpError httpError, std::string_view errorPayload);

  // Base64 of the lower-case MD5 digits of each argument's text followed by "-", then the secret; an
  // absent argument adds only its "-". None for no arguments.
  static std::optional<std::string> CreateHeaderHash(std::string_view sharedSecret,
                                                     const std::vector<sys::Object>& args);
};

}  // namespace TovelGames::Framework::Core::Network

/*
 * Turns the outcome of a signed call into an error object, and builds header hashes and log texts.
 * An error body is parsed first; where that gives nothing usable the generic error steps in, so a
 * failure kind yields an object and HttpError::None yields null. The functions keep no state
 * between calls.
 */
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Network/RestCommon/RestLogText.h"
#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"
#include "Source/Framework/Core/Network/SignedRest/SignatureDigest.h"

namespace TovelGames::Framework::Core::Network {

std::shared_ptr<RestErrorResponse> RestUtils::ParseErrorResponse(const std::optional<std::string>& errorMessage,
                                                                 HttpError httpError,
                                                                 const std::optional<std::string>& responseBody) {
  if (httpError == HttpError::None) return nullptr;
  // On this path the error keeps kind Unknown and has no raw text; httpError is not carried over.
  if (!responseBody || responseBody->empty()) return CreateGenericResponseParseError(errorMessage);
  std::shared_ptr<RestErrorResponse> error;
  try {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*responseBody);
    // The text null is valid JSON, so parse does not throw for it and it needs its own test.
    if (json.is_null()) {
      error = CreateGenericResponseParseError(errorMessage);
    } else {
      error = std::make_shared<RestErrorResponse>();
      error->ReadJsonMembers(json);
    }
  } catch (...) {
    // Covers text that is not JSON as well as members that fail to read; a half-filled error is
    // dropped.
    return CreateGenericResponseParseError(errorMessage);
  }
  // A JSON null also arrives here, so its generic error gets the real kind and the raw text after
  // all.
  error->rawResponse = responseBody;
  error->errorType = httpError;
  return error;
}

std::shared_ptr<RestErrorResponse> RestUtils::CreateGenericResponseParseError(
    const std::optional<std::string>& errorMessage) {
  const std::string message =
      errorMessage && !errorMessage->empty() ? *errorMessage : std::string("Cannot parse error response");
  return std::make_shared<RestErrorResponse>(RestConsts::RemoteCoreErrorCodes::Unknown, message, std::string(),
                                             HttpError::Unknown);
}

std::string RestUtils::CreateCallLogString(std::string_view serviceName, std::string_view httpMethod,
                                           std::string_view apiEndpoint, std::string_view endpointUrl,
                                           std::string_view requestData, std::string_view sdkVersion) {
  return CallLogText(serviceName, httpMethod, apiEndpoint, endpointUrl, requestData, sdkVersion);
}

std::string RestUtils::CreateResponseLogString(std::string_view serviceName, std::string_view apiEndpoint,
                                               std::string_view endpointUrl, std::string_view responseData,
                                               HttpError httpError, std::string_view errorPayload) {
  return ResponseLogHead(serviceName, apiEndpoint, endpointUrl, responseData, httpError) +
         LogLine("-- ErrorPayload : ", errorPayload);
}

std::optional<std::string> RestUtils::CreateHeaderHash(std::string_view sharedSecret,
                                                       const std::vector<sys::Object>& args) {
  // Without arguments no hash is made, not even one of the secret alone.
  if (args.empty()) return std::nullopt;
  std::string text;
  for (const sys::Object& arg : args) text += arg.ToString() + "-";
  // The arguments "a" and "b" with the secret "s" give the text "a-b-s", so the order of the
  // arguments matters.
  text += sharedSecret;
  return SignatureDigest(text);
}

}  // namespace TovelGames::Framework::Core::Network

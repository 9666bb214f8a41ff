#pragma once
// Filling a request's URL template, query and headers from its marked properties, and the builders
// of the pipeline's error responses.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"
#include "Source/Framework/Core/Network/UnifiedRest/URErrorResponse.h"

namespace TovelGames::Framework::Core::Network {

// The reason a URL could not be built.
struct URUrlInjectionFailure {
  std::string message;
};

struct URApiUtils {
  using Members = std::vector<URRequestProperty>;

  // Placeholders, the leftover check, the absolute-URL check, then the query; the failure's message is
  // the error text the pipeline reports. A placeholder value that is "", "." or ".." (which a URL parser
  // would resolve, moving the path) is refused first, as an invalid URL.
  static std::variant<std::string, URUrlInjectionFailure> InjectParametersToUrl(const URBaseRequest& request,
                                                                                 std::string_view url);
  // Every "${name}" of each URL mark replaced by the value; an absent value removes the placeholder.
  static std::string InjectIncompleteUrlParametersToUrl(const Members& members, std::string url);
  // Each present value under each of its query marks; the URL must be absolute.
  static std::variant<std::string, URUrlInjectionFailure> InjectUrlQueryParametersToUrl(const Members& members,
                                                                                         std::string_view url);

  // Headers from the marks that ask for them: URL marks, then query marks, then header marks.
  static void SetHeaderParameters(const URBaseRequest& request, HttpHeaders& headers);
  static void SetHeaderParameters(const Members& members, HttpHeaders& headers);
  // Sets the entry, with a Warn first when it replaces one.
  static void AppendHeaderParameter(HttpHeaders& headers, const std::string& name,
                                    const std::string& value);

  // The signed REST call text, then "-- Cached Request   : " (True/False), "-- Timeout   : " (or
  // "Default") and one "-- Header: name=value" line per header; the value of "Authorization" is left out.
  static std::string CreateCallLogString(std::string_view serviceName, std::string_view httpMethod,
                                         std::string_view apiEndpoint, std::string_view endpointUrl,
                                         std::string_view requestData, std::string_view sdkVersion, bool isCached,
                                         const HttpHeaders& headers, std::optional<float> timeout);
  // The signed REST answer text ending in "-- ErrorMessage : " and "-- Cached Request : " lines.
  static std::string CreateResponseLogString(std::string_view serviceName, std::string_view apiEndpoint,
                                             std::string_view endpointUrl, std::string_view responseData,
                                             HttpError httpError, std::string_view errorMessage, bool isCached);

  // None for None; else the generic error with that kind and message.
  static std::shared_ptr<URErrorResponse> ParseErrorResponse(std::shared_ptr<URBaseRequest> request,
                                                             HttpError httpError,
                                                             std::optional<std::string> errorMessage);
  // Kind Unknown; the message, or "Cannot parse error response" when absent.
  static std::shared_ptr<URErrorResponse> CreateGenericResponseParseError(std::shared_ptr<URBaseRequest> request,
                                                                          std::optional<std::string> errorMessage);
};

}  // namespace TovelGames::Framework::Core::Network

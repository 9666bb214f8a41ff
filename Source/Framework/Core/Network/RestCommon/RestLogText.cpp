#include "Source/Framework/Core/Network/RestCommon/RestLogText.h"

#include <optional>

#include "Base/LogRedaction.h"
#include "Source/Framework/Core/Network/RestCommon/HttpErrorName.h"

namespace TovelGames::Framework::Core::Network {
namespace {

std::string EndpointWords(std::string_view apiEndpoint) {
  return " endpoint path \"" + std::string(apiEndpoint) + "\"";
}

}  // namespace

std::string LogLine(std::string_view label, std::string_view value) {
  return "\n\t" + std::string(label) + std::string(value);
}

std::string CallLogText(std::string_view serviceName, std::string_view httpMethod, std::string_view apiEndpoint,
                        std::string_view endpointUrl, std::string_view requestData, std::string_view sdkVersion) {
  return "Calling service " + std::string(serviceName) + EndpointWords(apiEndpoint) +
         LogLine("-- URL Path     : ", apiEndpoint) + LogLine("-- URL          : ", endpointUrl) +
         LogLine("-- HTTP Method  :  ", httpMethod) + LogLine("-- RequestData  : ", requestData) +
         LogLine("-- SDKVersion   : ", sdkVersion);
}

std::string ResponseLogHead(std::string_view serviceName, std::string_view apiEndpoint, std::string_view endpointUrl,
                            std::string_view responseData, HttpError httpError) {
  return "Response to service " + std::string(serviceName) + EndpointWords(apiEndpoint) +
         LogLine("-- URL Path     : ", apiEndpoint) + LogLine("-- URL          : ", endpointUrl) +
         LogLine("-- ResponseData : ", responseData) + LogLine("-- HTTPError    : ", ToString(httpError));
}

std::string CallSummaryText(std::string_view serviceName, std::string_view httpMethod, std::string_view endpointUrl,
                            std::size_t requestBytes, std::string_view sdkVersion) {
  return "Calling service " + std::string(serviceName) + ": " + std::string(httpMethod) + " " +
         std::string(sys::LogRedaction::PathOf(endpointUrl)) + ", request " + std::to_string(requestBytes) + " bytes" +
         LogLine("-- SDKVersion   : ", sdkVersion);
}

std::string ResponseSummaryText(std::string_view serviceName, std::string_view httpMethod, std::string_view endpointUrl,
                                std::size_t requestBytes, const ResponseData& response) {
  const std::optional<long> status =
      response.StatusCode == 0 ? std::nullopt : std::optional<long>(static_cast<long>(response.StatusCode));
  return "Response received from service " + std::string(serviceName) + ": " +
         sys::LogRedaction::Summary({httpMethod, endpointUrl, status, requestBytes, response.Body}) +
         LogLine("-- HTTPError    : ", ToString(response.ErrorType));
}

}  // namespace TovelGames::Framework::Core::Network

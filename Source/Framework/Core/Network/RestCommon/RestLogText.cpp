#include "Source/Framework/Core/Network/RestCommon/RestLogText.h"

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

}  // namespace TovelGames::Framework::Core::Network

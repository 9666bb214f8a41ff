#pragma once
// The pieces of the REST layers' multi-line call and answer log texts.

#include <string>
#include <string_view>

#include "Source/Framework/Core/Network/Http/HttpError.h"

namespace TovelGames::Framework::Core::Network {

// A new line, a tab, the label and the value.
std::string LogLine(std::string_view label, std::string_view value);

// "Calling service …" with the endpoint and its URL, method, request data and SDK version lines.
std::string CallLogText(std::string_view serviceName, std::string_view httpMethod, std::string_view apiEndpoint,
                        std::string_view endpointUrl, std::string_view requestData, std::string_view sdkVersion);

// "Response to service …" with the endpoint and its URL, response data and error kind lines.
std::string ResponseLogHead(std::string_view serviceName, std::string_view apiEndpoint, std::string_view endpointUrl,
                            std::string_view responseData, HttpError httpError);

}  // namespace TovelGames::Framework::Core::Network

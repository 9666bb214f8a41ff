#pragma once
// The pieces of the REST layers' multi-line call and answer log texts.

#include <cstddef>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/Http/ResponseData.h"

namespace TovelGames::Framework::Core::Network {

// A new line, a tab, the label and the value.
std::string LogLine(std::string_view label, std::string_view value);

// "Calling service …" with the endpoint and its URL, method, request data and SDK version lines.
std::string CallLogText(std::string_view serviceName, std::string_view httpMethod, std::string_view apiEndpoint,
                        std::string_view endpointUrl, std::string_view requestData, std::string_view sdkVersion);

// "Response to service …" with the endpoint and its URL, response data and error kind lines.
std::string ResponseLogHead(std::string_view serviceName, std::string_view apiEndpoint, std::string_view endpointUrl,
                            std::string_view responseData, HttpError httpError);

// The bodies stay out of the log (they carry the player's ids, tokens and purchases): a call and its
// answer are shown by method, path, sizes, status and the answer's fingerprint (sys::LogRedaction).
// "Calling service <name>: POST /path, request <n> bytes" and the SDK version line.
std::string CallSummaryText(std::string_view serviceName, std::string_view httpMethod, std::string_view endpointUrl,
                            std::size_t requestBytes, std::string_view sdkVersion);
// "Response received from service <name>: " with the exchange's summary and the error kind line.
std::string ResponseSummaryText(std::string_view serviceName, std::string_view httpMethod, std::string_view endpointUrl,
                                std::size_t requestBytes, const ResponseData& response);

}  // namespace TovelGames::Framework::Core::Network

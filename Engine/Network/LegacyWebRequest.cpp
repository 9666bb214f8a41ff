/*
 * Runs a whole WebRequest from within the constructor, so an object exists only with its transfer
 * begun; the accessors then read that one request's state.
 */
#include "Engine/Network/LegacyWebRequest.h"

#include <utility>

namespace stavo {

LegacyWebRequest::LegacyWebRequest(std::string url, std::optional<std::vector<std::uint8_t>> body,
                                   const WebHeaders& headers, int timeoutSeconds)
    : request_(body ? WebRequest::PostRaw(std::move(url), std::move(*body)) : WebRequest::Get(std::move(url))) {
  // Headers and time-out go in before the send, as the request's setters throw once it is sent.
  for (const auto& [name, value] : headers) request_->SetRequestHeader(name, value);
  request_->SetTimeout(timeoutSeconds);
  request_->SendWebRequest();
}

WebHeaders LegacyWebRequest::responseHeaders() const {
  WebHeaders headers;
  if (!request_->statusLine().empty()) headers.Set("STATUS", request_->statusLine());
  for (const auto& [name, value] : request_->GetResponseHeaders()) headers.Set(name, value);
  return headers;
}

}  // namespace stavo

#include "Sdk/Core/Net/WebClientNoOp.h"

#include "Sdk/Core/Net/WebRequestManual.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Net {

std::shared_ptr<WebRequestBase> WebClientNoOp::CreateRequest(WebMethod method, const std::string& url,
                                                             std::optional<ByteArray> payload) {
  auto request = std::make_shared<WebRequestManual>(method, url, std::move(payload));
  ForwardEvents(*request, &QLogger::Log<WebClientNoOp>::Instance());
  request->SetError(false, WebError::NoInternet, std::string(FailureMessage));
  return request;
}

std::shared_ptr<WebRequestBase> WebClientNoOp::CreateRequest(const std::string& url,
                                                             const std::optional<StringMap>& parameters) {
  auto request = CreateRequest(WebMethod::Post, url, std::nullopt);
  if (parameters) {
    request->SetParameters(parameters);
    std::string text;
    for (const auto& [name, value] : *parameters) text += (text.empty() ? "" : "&") + name + "=" + value;
    request->SetBytes(Utf8Bytes(text));
    request->SetText(std::move(text));
    request->Headers().Set("Content-Type", "application/x-www-form-urlencoded");
  }
  return request;
}

}  // namespace Qalvi::Core::Net

#include "Sdk/Core/Net/StavoWebClient.h"

#include "Sdk/Core/Net/FormEncoding.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Net {

using ErrorHandling::Preconditions;

StavoWebClient::StavoWebClient(NetSettings settings, std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher)
    : settings_(std::move(settings)), threadDispatcher_(std::move(threadDispatcher)) {}

std::shared_ptr<WebRequestBase> StavoWebClient::CreateRequest(WebMethod method, const std::string& url,
                                                              std::optional<ByteArray> payload) {
  QLogger::Log<StavoWebClient>::Trace("Creating request for url: {0}, method: {1}, payload size: {2}", url,
                                      std::string(WebMethodName(method)),
                                      static_cast<std::int32_t>(payload ? payload->size() : 0));
  if (!Preconditions::False(disposed_, "disposed")) return nullptr;
  auto request = std::make_shared<StavoWebRequest>(rewriteHook_, settings_, threadDispatcher_, CreateStavoWebRequestProxy);
  request->SetMethod(method);
  request->SetUrl(url);
  request->SetBytes(std::move(payload));
  request->SetHoldCompletion(holdCompletion_);
  ForwardEvents(*request);
  return request;
}

std::shared_ptr<WebRequestBase> StavoWebClient::CreateRequest(const std::string& url,
                                                              const std::optional<StringMap>& parameters) {
  if (!Preconditions::False(disposed_, "disposed")) return nullptr;
  auto request = CreateRequest(WebMethod::Post, url, std::nullopt);
  if (parameters) {
    request->SetParameters(parameters);
    request->SetBytes(Utf8Bytes(FormUrlEncode(*parameters)));
    request->Headers().Set("Content-Type", std::string(kFormContentType));
  }
  return request;
}

void StavoWebClient::Dispose(bool disposing) {
  if (disposed_) return;
  disposed_ = true;
  if (disposing) ClearEvents();
}

}  // namespace Qalvi::Core::Net

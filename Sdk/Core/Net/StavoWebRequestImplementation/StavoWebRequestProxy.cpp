#include "Sdk/Core/Net/StavoWebRequestImplementation/StavoWebRequestProxy.h"

#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Net::StavoWebRequestImplementation {

void StavoWebRequestProxy::InitializeStavoWebRequestProxy(const std::string& url, const std::string& methodVerb) {
  request_ = std::make_unique<stavo::WebRequest>(url, methodVerb);
}

void StavoWebRequestProxy::SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw> handler) {
  if (request_) request_->SetUploadHandler(std::move(handler));
}

void StavoWebRequestProxy::SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer> handler) {
  if (request_) request_->SetDownloadHandler(std::move(handler));
}

const stavo::DownloadHandlerBuffer* StavoWebRequestProxy::downloadHandler() const {
  return request_ ? request_->downloadHandler() : nullptr;
}

float StavoWebRequestProxy::uploadProgress() const { return request_ ? request_->uploadProgress() : 0.0f; }
float StavoWebRequestProxy::downloadProgress() const { return request_ ? request_->downloadProgress() : 0.0f; }
std::int64_t StavoWebRequestProxy::responseCode() const { return request_ ? request_->responseCode() : 0; }

std::optional<std::string> StavoWebRequestProxy::error() const {
  return request_ ? request_->error() : std::nullopt;
}

stavo::WebRequestError StavoWebRequestProxy::requestError() {
  if (!requestError_) {
    try {
      requestError_ = request_ ? request_->GetError() : stavo::WebRequestError::Unknown;
    } catch (const std::exception& e) {
      QLogger::Log<StavoWebRequestProxy>::Error("Unexpected exception while getting the web request error: " +
                                                std::string(e.what()));
      requestError_ = stavo::WebRequestError::Unknown;
    }
  }
  return *requestError_;
}

bool StavoWebRequestProxy::isDone() const { return request_ && request_->isDone(); }

StringMap StavoWebRequestProxy::GetResponseHeaders() const {
  return request_ ? request_->GetResponseHeaders() : StringMap();
}

void StavoWebRequestProxy::Send() {
  isSent_ = true;
  sendDateTime_ = sys::DateTime::Now();
  if (request_) request_->SendWebRequest();
}

void StavoWebRequestProxy::SetRequestHeader(const std::string& name, const std::string& value) {
  if (request_) request_->SetRequestHeader(name, value);
}

std::int32_t StavoWebRequestProxy::timeout() const { return request_ ? request_->timeout() : 0; }

void StavoWebRequestProxy::SetTimeout(std::int32_t seconds) {
  if (request_) request_->SetTimeout(seconds);
}

bool StavoWebRequestProxy::IsTimedOut() const {
  if (!isSent_ || !request_ || request_->timeout() <= 0) return false;
  const double elapsed = (sys::DateTime::Now() - sendDateTime_).TotalSeconds();
  return elapsed > request_->timeout() && request_->isDone() && request_->error() == "Request timeout";
}

}  // namespace Qalvi::Core::Net::StavoWebRequestImplementation

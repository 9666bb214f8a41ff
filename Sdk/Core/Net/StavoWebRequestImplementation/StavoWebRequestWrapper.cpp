#include "Sdk/Core/Net/StavoWebRequestImplementation/StavoWebRequestWrapper.h"

#include <vector>

#include "Engine/Core/Time.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"

namespace Qalvi::Core::Net::StavoWebRequestImplementation {

using ErrorHandling::Preconditions;

namespace {

bool Live(bool disposed) { return Preconditions::False(disposed, "disposed"); }

}  // namespace

StavoWebRequestWrapper::StavoWebRequestWrapper(const std::string& url, WebMethod method, const StringMap& headers,
                                               const std::optional<ByteArray>& bytesToUpload,
                                               const StavoWebRequestProxyFactory& proxyFactory)
    : url_(url),
      proxy_(proxyFactory ? proxyFactory() : StavoWebRequestProxy::CreateProxy()),
      lastProgressChangeTime_(stavo::Time::realtimeSinceStartup()) {
  proxy_->InitializeStavoWebRequestProxy(url, WebMethodVerb(method));
  if (bytesToUpload && !bytesToUpload->empty()) {
    proxy_->SetUploadHandler(std::make_unique<stavo::UploadHandlerRaw>(*bytesToUpload));
  }
  proxy_->SetDownloadHandler(std::make_unique<stavo::DownloadHandlerBuffer>());
  for (const auto& [name, value] : headers) proxy_->SetRequestHeader(name, value);
}

StavoWebRequestWrapper::~StavoWebRequestWrapper() { Dispose(); }

sys::Task<bool> StavoWebRequestWrapper::Run() {
  if (disposed_) co_return false;
  const auto self = shared_from_this();
  taskSource_.emplace();
  const sys::Task<bool> faked = taskSource_->GetTask();
  const sys::Task<> routine = Tasks::StavoTaskUtil::RunStavoCoroutine(Routine(self));
  // Named, since g++ 12 miscompiles a braced list inside a co_await.
  std::vector<sys::Task<>> racers{routine, faked};
  const sys::Task<> first = co_await sys::Task<>::WhenAny(std::move(racers));
  if (first == faked) co_return faked.Result();
  // A canceled or faulted routine ends the attempt the same way.
  co_await routine;
  co_return self->IsDone() && !self->holdCompletion_;
}

Tasks::StavoCoroutine StavoWebRequestWrapper::Routine(std::shared_ptr<StavoWebRequestWrapper> self) {
  self->proxy_->Send();
  while (!self->ShouldStop()) {
    co_yield nullptr;
    if (self->disposed_) co_return;
    const float progress = self->GetProgress();
    if (progress != self->lastProgress_) {
      self->lastProgress_ = progress;
      self->lastProgressChangeTime_ = stavo::Time::realtimeSinceStartup();
    }
  }
}

bool StavoWebRequestWrapper::ShouldStop() const {
  return IsWebRequestTimedOut() || IsWebRequestProgressTimedOut() || (IsDone() && !holdCompletion_);
}

bool StavoWebRequestWrapper::IsWebRequestTimedOut() const { return fakeTimeout_ || (proxy_ && proxy_->IsTimedOut()); }

bool StavoWebRequestWrapper::IsWebRequestProgressTimedOut() const {
  return progressTimeout_ != 0.0f && stavo::Time::realtimeSinceStartup() - lastProgressChangeTime_ > progressTimeout_;
}

float StavoWebRequestWrapper::GetProgress() const {
  if (FakeProgress) return *FakeProgress;
  return DownloadProgress() + UploadProgress();
}

std::int64_t StavoWebRequestWrapper::ResponseCode() const { return Live(disposed_) ? proxy_->responseCode() : 0; }

std::optional<StringMap> StavoWebRequestWrapper::ResponseHeaders() const {
  if (!Live(disposed_)) return std::nullopt;
  if (fakeResponseHeaders_) return fakeResponseHeaders_;
  return proxy_->GetResponseHeaders();
}

std::optional<std::string> StavoWebRequestWrapper::Error() const {
  if (!Live(disposed_)) return std::nullopt;
  return fakeError_ ? fakeError_ : proxy_->error();
}

std::optional<std::string> StavoWebRequestWrapper::DownloadedText() const {
  if (!Live(disposed_)) return std::nullopt;
  if (fakeText_) return fakeText_;
  const auto* handler = proxy_->downloadHandler();
  return handler ? std::optional<std::string>(handler->text()) : std::nullopt;
}

std::optional<ByteArray> StavoWebRequestWrapper::DownloadedBytes() const {
  if (!Live(disposed_)) return std::nullopt;
  if (fakeText_) return Utf8Bytes(*fakeText_);
  const auto* handler = proxy_->downloadHandler();
  return handler ? std::optional<ByteArray>(handler->data()) : std::nullopt;
}

float StavoWebRequestWrapper::DownloadProgress() const { return Live(disposed_) ? proxy_->downloadProgress() : 0.0f; }
float StavoWebRequestWrapper::UploadProgress() const { return Live(disposed_) ? proxy_->uploadProgress() : 0.0f; }

stavo::WebRequestError StavoWebRequestWrapper::RequestError() {
  return Live(disposed_) ? proxy_->requestError() : stavo::WebRequestError::Unknown;
}

std::int32_t StavoWebRequestWrapper::RequestTimeout() const { return Live(disposed_) ? proxy_->timeout() : 0; }

void StavoWebRequestWrapper::SetRequestTimeout(std::int32_t seconds) {
  if (Live(disposed_)) proxy_->SetTimeout(seconds);
}

bool StavoWebRequestWrapper::IsDone() const { return !disposed_ && proxy_->isDone(); }

void StavoWebRequestWrapper::FakeResponse(std::optional<std::string> error, std::optional<StringMap> responseHeaders,
                                          std::optional<std::string> text) {
  if (disposed_) return;
  fakeError_ = std::move(error);
  fakeResponseHeaders_ = std::move(responseHeaders);
  fakeText_ = std::move(text);
  if (taskSource_) taskSource_->TrySetResult(true);
}

void StavoWebRequestWrapper::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (proxy_) proxy_->Dispose();
}

}  // namespace Qalvi::Core::Net::StavoWebRequestImplementation

#include "Sdk/Core/Net/WebRequestManual.h"

#include "Sdk/Core/Time/TimeUtil.h"

namespace Qalvi::Core::Net {

WebRequestManual::WebRequestManual(WebMethod method, std::string url, std::optional<ByteArray> bytes)
    : url_(std::move(url)), method_(method), bytes_(std::move(bytes)) {
  if (bytes_) text_ = Utf8Text(*bytes_);
}

sys::TimeSpan WebRequestManual::AgeTimeSpan() const {
  return sys::TimeSpan::FromSeconds(Util::TimeUtil::CurrentTime() - sentTime_);
}

float WebRequestManual::Progress() const {
  return HasSent() && sendTcs_ && sendTcs_->GetTask().IsCompleted() ? 1.0f : 0.0f;
}

sys::Task<WebResult> WebRequestManual::Send() {
  sendTcs_.emplace();
  const sys::Task<WebResult> task = sendTcs_->GetTask();
  // The request is held weakly: its task must not keep it alive.
  const std::weak_ptr<WebRequestBase> weakSelf = weak_from_this();
  task.ContinueWith([weakSelf](const sys::Task<WebResult>& ended) {
    if (const auto self = std::static_pointer_cast<WebRequestManual>(weakSelf.lock()); self && ended.IsCompletedSuccessfully()) {
      self->RaiseCompletion(ended.Result());
    }
  }, sys::TaskContinuationOptions::ExecuteSynchronously);
  OnRequestStarted().Raise(*this, WebRequestEventArgs(std::nullopt, shared_from_this()));
  sent_ = true;
  sentTime_ = Util::TimeUtil::CurrentTime();
  if (result_) sendTcs_->TrySetResult(*result_);
  return task;
}

void WebRequestManual::Complete(const WebResult& result) {
  result_ = result;
  if (sendTcs_) sendTcs_->TrySetResult(result);
}

void WebRequestManual::SetSuccess(std::shared_ptr<const IWebResponse> response) {
  Complete(WebResult::Success(shared_from_this(), std::move(response)));
}

void WebRequestManual::SetError(bool isRetryable, WebError error, std::string message) {
  Complete(WebResult::Failure(shared_from_this(), nullptr, isRetryable, error, std::move(message)));
}

void WebRequestManual::Dispose(bool disposing) {
  if (!disposing || disposed_) return;
  disposed_ = true;
  SetError(false, WebError::Canceled, "disposing");
}

}  // namespace Qalvi::Core::Net

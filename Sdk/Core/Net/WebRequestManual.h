#pragma once
// A request that sends nothing and is completed by hand with SetSuccess or SetError; the time-outs
// and the hold flag are stored only.

#include <optional>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Net/WebRequestBase.h"

namespace Qalvi::Core::Net {

class WebRequestManual final : public WebRequestBase {
 public:
  // Dispose() as well as the overridden Dispose(bool).
  using WebRequestBase::Dispose;
  WebRequestManual(WebMethod method, std::string url, std::optional<ByteArray> bytes);

  void SetSuccess(std::shared_ptr<const IWebResponse> response);
  void SetError(bool isRetryable, WebError error, std::string message);

  std::string Url() const override { return url_; }
  void SetUrl(std::string url) override { url_ = std::move(url); }
  WebMethod Method() const override { return method_; }
  void SetMethod(WebMethod method) override { method_ = method; }
  StringMap& Headers() override { return headers_; }
  sys::TimeSpan AgeTimeSpan() const override;
  sys::TimeSpan TimeoutTimeSpan() const override { return timeout_; }
  void SetTimeoutTimeSpan(sys::TimeSpan timeout) override { timeout_ = timeout; }
  sys::TimeSpan ProgressTimeoutTimeSpan() const override { return progressTimeout_; }
  void SetProgressTimeoutTimeSpan(sys::TimeSpan timeout) override { progressTimeout_ = timeout; }
  std::optional<ByteArray> Bytes() const override { return bytes_; }
  void SetBytes(std::optional<ByteArray> bytes) override { bytes_ = std::move(bytes); }
  std::optional<std::string> Text() const override { return text_; }
  void SetText(std::optional<std::string> text) override { text_ = std::move(text); }
  bool HoldCompletion() const override { return holdCompletion_; }
  void SetHoldCompletion(bool hold) override { holdCompletion_ = hold; }
  sys::Task<WebResult> Send() override;
  bool HasSent() const override { return sent_; }
  float Progress() const override;
  float UploadProgress() const override { return HasSent() ? 1.0f : 0.0f; }

 protected:
  void Dispose(bool disposing) override;

 private:
  void Complete(const WebResult& result);

  std::optional<sys::TaskCompletionSource<WebResult>> sendTcs_;
  bool sent_ = false;
  float sentTime_ = 0.0f;
  std::optional<WebResult> result_;
  bool disposed_ = false;
  std::string url_;
  WebMethod method_;
  StringMap headers_;
  sys::TimeSpan timeout_;
  sys::TimeSpan progressTimeout_;
  std::optional<ByteArray> bytes_;
  std::optional<std::string> text_;
  bool holdCompletion_ = false;
};

}  // namespace Qalvi::Core::Net

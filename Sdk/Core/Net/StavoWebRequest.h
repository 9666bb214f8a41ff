#pragma once
// A request over the engine's web requests. On top of the engine: a total time-out measured from Send
// across all attempts, a progress time-out, immediate new attempts after low-level network failures,
// the classification of the engine's error texts, a retry flag on the result, and completion events
// raised on the main thread. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Core/Net/NetSettings.h"
#include "Sdk/Core/Net/StavoWebRequestImplementation/StavoWebRequestWrapper.h"
#include "Sdk/Core/Net/WebClientBase.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

namespace Qalvi::Core::Net {

class InternalWebErrorEventArgs {
 public:
  InternalWebErrorEventArgs(std::shared_ptr<WebRequestBase> request, std::string error, bool willRetry)
      : request_(std::move(request)), error_(std::move(error)), willRetry_(willRetry) {}
  const std::shared_ptr<WebRequestBase>& Request() const { return request_; }
  const std::string& Error() const { return error_; }
  bool WillRetry() const { return willRetry_; }

 private:
  std::shared_ptr<WebRequestBase> request_;
  std::string error_;
  bool willRetry_;
};

class StavoWebRequest final : public WebRequestBase {
 public:
  // Dispose() as well as the overridden Dispose(bool).
  using WebRequestBase::Dispose;
  using Wrapper = StavoWebRequestImplementation::StavoWebRequestWrapper;
  using ProxyFactory = StavoWebRequestImplementation::StavoWebRequestProxyFactory;
  using InternalWebErrorEvent = sys::Event<WebRequestBase&, const InternalWebErrorEventArgs&>;

  StavoWebRequest(WebClientBase::RewriteHookFunc rewriteHook, const NetSettings& settings,
                  std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher, ProxyFactory proxyFactory);
  ~StavoWebRequest() override;

  // Raised before each decision about a new attempt after a low-level failure.
  InternalWebErrorEvent& OnInternalWebError() { return onInternalWebError_; }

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
  std::optional<std::string> Text() const override;
  void SetText(std::optional<std::string> text) override;
  bool HoldCompletion() const override;
  void SetHoldCompletion(bool hold) override;
  sys::Task<WebResult> Send() override;
  bool HasSent() const override { return sent_ && !disposed_; }
  float Progress() const override;
  float UploadProgress() const override;
  std::string ToString() const override;

  // The current attempt (none between attempts, after completion and once disposed): its test
  // overrides.
  std::shared_ptr<Wrapper> WrappedRequest() const;

 protected:
  void Dispose(bool disposing) override;

 private:
  struct Remaining {
    sys::TimeSpan time;
    bool usedUp = false;
  };

  sys::Task<WebResult> SendAttempts(std::shared_ptr<StavoWebRequest> self);
  Remaining CheckTaskTimedOut() const;
  WebResult GetResult(Wrapper& attempt);
  WebResult Failed(WebError error, std::string message);
  std::string TotalTimeoutMessage() const;
  void ReleaseAttempt();

  InternalWebErrorEvent onInternalWebError_;
  std::string url_;
  WebMethod method_ = WebMethod::Get;
  StringMap headers_;
  sys::TimeSpan timeout_;
  sys::TimeSpan progressTimeout_;
  std::optional<ByteArray> bytes_;
  bool disposed_ = false;
  float sentTime_ = 0.0f;
  WebClientBase::RewriteHookFunc rewriteHook_;
  std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher_;
  bool sent_ = false;
  std::int32_t maxRetries_;
  bool holdCompletion_ = false;
  std::shared_ptr<Wrapper> attempt_;
  ProxyFactory proxyFactory_;
};

}  // namespace Qalvi::Core::Net

#pragma once
// One HTTP request of the SDK: create it from a client, set headers, body and time-outs, Send once,
// wait for the task, read the WebResult, Dispose. Transport failures are results, never faults of the
// task. Requests are owned through std::shared_ptr.

#include <memory>
#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Net/WebRequestEvent.h"
#include "Sdk/Core/Net/WebResult.h"
#include "Sdk/Core/Net/WebTypes.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Net {

class WebRequestBase : public Util::IDisposable, public std::enable_shared_from_this<WebRequestBase> {
 public:
  using Event = WebRequestEvent<WebRequestBase>;

  WebRequestBase() = default;
  WebRequestBase(const WebRequestBase&) = delete;
  WebRequestBase& operator=(const WebRequestBase&) = delete;
  ~WebRequestBase() override = default;

  void Dispose() final { Dispose(true); }

  Event& OnRequestStarted() { return onRequestStarted_; }
  Event& OnError() { return onError_; }
  Event& OnSuccess() { return onSuccess_; }

  virtual std::string Url() const = 0;
  virtual void SetUrl(std::string url) = 0;
  virtual WebMethod Method() const = 0;
  virtual void SetMethod(WebMethod method) = 0;
  // May be changed until Send.
  virtual StringMap& Headers() = 0;
  const std::optional<StringMap>& Parameters() const { return parameters_; }
  void SetParameters(std::optional<StringMap> parameters) { parameters_ = std::move(parameters); }
  // Since Send recorded its start.
  virtual sys::TimeSpan AgeTimeSpan() const = 0;
  virtual sys::TimeSpan TimeoutTimeSpan() const = 0;
  virtual void SetTimeoutTimeSpan(sys::TimeSpan timeout) = 0;
  virtual sys::TimeSpan ProgressTimeoutTimeSpan() const = 0;
  virtual void SetProgressTimeoutTimeSpan(sys::TimeSpan timeout) = 0;
  virtual std::optional<ByteArray> Bytes() const = 0;
  virtual void SetBytes(std::optional<ByteArray> bytes) = 0;
  // The body as UTF-8 text.
  virtual std::optional<std::string> Text() const = 0;
  virtual void SetText(std::optional<std::string> text) = 0;
  virtual bool HoldCompletion() const = 0;
  virtual void SetHoldCompletion(bool hold) = 0;
  // Once.
  virtual sys::Task<WebResult> Send() = 0;
  virtual bool HasSent() const = 0;
  // 0 to 1.
  virtual float Progress() const = 0;
  virtual float UploadProgress() const = 0;
  // For logs.
  virtual std::string ToString() const { return std::string(WebMethodName(Method())) + " " + Url(); }

 protected:
  virtual void Dispose(bool /*disposing*/) {}
  void ClearEvents() {
    onRequestStarted_.Clear();
    onError_.Clear();
    onSuccess_.Clear();
  }
  // The completion event of a result: OnSuccess or OnError.
  void RaiseCompletion(const WebResult& result) {
    Event& event = result.PeekSuccessful() ? onSuccess_ : onError_;
    if (event.Count() > 0) event.Raise(*this, WebRequestEventArgs(result, shared_from_this()));
  }

 private:
  Event onRequestStarted_;
  Event onError_;
  Event onSuccess_;
  std::optional<StringMap> parameters_;
};

}  // namespace Qalvi::Core::Net

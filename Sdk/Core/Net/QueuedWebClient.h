#pragma once
// A client decorator that queues requests and sends them only while the network status says online,
// at most MaxConcurrentRequests at a time; queued requests fail when the device stays offline. Meant
// for the thread on which the wrapped client completes its requests.

#include <deque>
#include <functional>
#include <memory>

#include "Sdk/Core/Net/NetSettings.h"
#include "Sdk/Core/Net/NetStatusBase.h"
#include "Sdk/Core/Net/WebClientBase.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

namespace Qalvi::Core::Net {

class QueuedWebClient final : public WebClientBase {
 public:
  static constexpr std::size_t MaxRequestQueueSize = 256;
  // Work for its turn in the queue (false) or for a purge (true).
  using DelayedWebRequest = std::function<void(bool failure)>;
  class QueuedRequest;

  QueuedWebClient(std::shared_ptr<WebClientBase> wrappedClient, std::shared_ptr<NetStatusBase> netStatus,
                  std::shared_ptr<const NetSettings> settings,
                  std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher);
  ~QueuedWebClient() override;
  using WebClientBase::Dispose;

  RewriteHookFunc RewriteHook() const override;
  void SetRewriteHook(RewriteHookFunc hook) override;
  bool HoldCompletion() const override { return holdCompletion_; }
  void SetHoldCompletion(bool hold) override { holdCompletion_ = hold; }
  std::shared_ptr<WebRequestBase> CreateRequest(const std::string& url,
                                                const std::optional<StringMap>& parameters) override;
  std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::string& url,
                                                std::optional<ByteArray> payload) override;
  void QueueDelayedRequest(DelayedWebRequest requestFunc);

 protected:
  void Dispose(bool disposing) override;

 private:
  struct RequestQueueItem {
    std::shared_ptr<QueuedRequest> request;
    DelayedWebRequest requestFunc;
  };

  std::shared_ptr<WebRequestBase> Wrap(std::shared_ptr<WebRequestBase> wrapped);
  bool ScheduleRequest(RequestQueueItem item);
  void PumpQueue();
  void WaitForInternet();
  void DoActualSend(const std::shared_ptr<QueuedRequest>& request);
  void CompleteRequest(const std::shared_ptr<QueuedRequest>& request);
  void PurgeRequests(const std::string& reason);

  std::deque<RequestQueueItem> requestQueue_;
  std::int32_t activeRequests_ = 0;
  bool waitingForInternet_ = false;
  bool pumpingQueue_ = false;
  bool disposed_ = false;
  std::shared_ptr<NetStatusBase> netStatus_;
  std::shared_ptr<const NetSettings> settings_;
  std::shared_ptr<WebClientBase> wrappedClient_;
  std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher_;
  bool holdCompletion_ = false;
};

// The request the queue hands out: every property passes through to the wrapped client's request.
class QueuedWebClient::QueuedRequest final : public WebRequestBase {
 public:
  QueuedRequest(std::weak_ptr<QueuedWebClient> webClient, std::shared_ptr<WebRequestBase> request);
  ~QueuedRequest() override;
  using WebRequestBase::Dispose;

  const std::shared_ptr<WebRequestBase>& WrappedRequest() const { return wrapped_; }

  std::string Url() const override { return wrapped_->Url(); }
  void SetUrl(std::string url) override { wrapped_->SetUrl(std::move(url)); }
  WebMethod Method() const override { return wrapped_->Method(); }
  void SetMethod(WebMethod method) override { wrapped_->SetMethod(method); }
  StringMap& Headers() override { return wrapped_->Headers(); }
  sys::TimeSpan AgeTimeSpan() const override { return wrapped_->AgeTimeSpan(); }
  sys::TimeSpan TimeoutTimeSpan() const override { return wrapped_->TimeoutTimeSpan(); }
  void SetTimeoutTimeSpan(sys::TimeSpan timeout) override { wrapped_->SetTimeoutTimeSpan(timeout); }
  sys::TimeSpan ProgressTimeoutTimeSpan() const override { return wrapped_->ProgressTimeoutTimeSpan(); }
  void SetProgressTimeoutTimeSpan(sys::TimeSpan timeout) override { wrapped_->SetProgressTimeoutTimeSpan(timeout); }
  std::optional<ByteArray> Bytes() const override { return wrapped_->Bytes(); }
  void SetBytes(std::optional<ByteArray> bytes) override { wrapped_->SetBytes(std::move(bytes)); }
  std::optional<std::string> Text() const override { return wrapped_->Text(); }
  void SetText(std::optional<std::string> text) override { wrapped_->SetText(std::move(text)); }
  bool HoldCompletion() const override { return wrapped_->HoldCompletion(); }
  void SetHoldCompletion(bool hold) override { wrapped_->SetHoldCompletion(hold); }
  sys::Task<WebResult> Send() override;
  bool HasSent() const override { return wrapped_->HasSent(); }
  float Progress() const override { return wrapped_->Progress(); }
  float UploadProgress() const override { return wrapped_->UploadProgress(); }
  std::string ToString() const override { return wrapped_->ToString(); }

 protected:
  void Dispose(bool disposing) override;

 private:
  friend class QueuedWebClient;

  void Reraise(Event& own, const WebRequestEventArgs& args);
  void Fail(const std::string& message);

  std::weak_ptr<QueuedWebClient> webClient_;
  sys::TaskCompletionSource<WebResult> sendTaskSrc_;
  bool failed_ = false;
  bool disposed_ = false;
  std::shared_ptr<WebRequestBase> wrapped_;
  sys::SubscriptionId started_{};
  sys::SubscriptionId succeeded_{};
  sys::SubscriptionId erred_{};
};

}  // namespace Qalvi::Core::Net

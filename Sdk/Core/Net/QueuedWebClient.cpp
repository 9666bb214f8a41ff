#include "Sdk/Core/Net/QueuedWebClient.h"

#include "Sdk/Core/Net/NetStatus.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Results/ResultHelper.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Core/Tasks/TimeSpanText.h"

namespace Qalvi::Core::Net {

using ErrorHandling::Preconditions;
using QueuedWebClientLog = QLogger::Log<QueuedWebClient>;

QueuedWebClient::QueuedWebClient(std::shared_ptr<WebClientBase> wrappedClient, std::shared_ptr<NetStatusBase> netStatus,
                                 std::shared_ptr<const NetSettings> settings,
                                 std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher) {
  const bool hasStatus = Preconditions::NotNull(netStatus, "netStatus");
  const bool hasSettings = Preconditions::NotNull(settings, "settings");
  const bool hasClient = Preconditions::NotNull(wrappedClient, "wrappedClient");
  if (!hasStatus || !hasSettings || !hasClient) {
    disposed_ = true;  // nothing to queue for
    return;
  }
  netStatus_ = std::move(netStatus);
  settings_ = std::move(settings);
  wrappedClient_ = std::move(wrappedClient);
  threadDispatcher_ = std::move(threadDispatcher);
  const NetStatusBase& status = *netStatus_;
  if (typeid(status) == typeid(NetStatus)) {
    QueuedWebClientLog::Info(
        "QueuedWebClient configured with the default NetStatus.  Requests will only be sent if some other process sets "
        "NetStatus.IsOnline.");
  }
}

QueuedWebClient::~QueuedWebClient() { Dispose(true); }

WebClientBase::RewriteHookFunc QueuedWebClient::RewriteHook() const {
  return wrappedClient_ ? wrappedClient_->RewriteHook() : nullptr;
}

void QueuedWebClient::SetRewriteHook(RewriteHookFunc hook) {
  if (wrappedClient_) wrappedClient_->SetRewriteHook(std::move(hook));
}

std::shared_ptr<WebRequestBase> QueuedWebClient::Wrap(std::shared_ptr<WebRequestBase> wrapped) {
  if (!wrapped) return nullptr;
  wrapped->SetHoldCompletion(holdCompletion_);
  auto queued = std::make_shared<QueuedRequest>(std::static_pointer_cast<QueuedWebClient>(shared_from_this()),
                                                std::move(wrapped));
  ForwardEvents(*queued);
  return queued;
}

std::shared_ptr<WebRequestBase> QueuedWebClient::CreateRequest(const std::string& url,
                                                               const std::optional<StringMap>& parameters) {
  if (!Preconditions::False(disposed_, "disposed")) return nullptr;
  return Wrap(wrappedClient_->CreateRequest(url, parameters));
}

std::shared_ptr<WebRequestBase> QueuedWebClient::CreateRequest(WebMethod method, const std::string& url,
                                                               std::optional<ByteArray> payload) {
  if (!Preconditions::False(disposed_, "disposed")) return nullptr;
  return Wrap(wrappedClient_->CreateRequest(method, url, std::move(payload)));
}

void QueuedWebClient::QueueDelayedRequest(DelayedWebRequest requestFunc) {
  if (!Preconditions::False(disposed_, "disposed") || !Preconditions::True(static_cast<bool>(requestFunc), "requestFunc")) {
    return;
  }
  QueuedWebClientLog::Info("Scheduling delayed request: {0}.{1} with {2} in the queue", "QueuedWebClient", "DelayedWebRequest",
            static_cast<std::int32_t>(requestQueue_.size()));
  // A delayed item that finds the queue full is dropped without being called.
  ScheduleRequest({nullptr, std::move(requestFunc)});
}

bool QueuedWebClient::ScheduleRequest(RequestQueueItem item) {
  const bool appended = requestQueue_.size() < MaxRequestQueueSize;
  if (appended) requestQueue_.push_back(std::move(item));
  PumpQueue();
  return appended;
}

void QueuedWebClient::PumpQueue() {
  if (pumpingQueue_ || disposed_) return;
  QueuedWebClientLog::Trace("Pumping queued web requests.");
  if (netStatus_->IsOnline()) {
    pumpingQueue_ = true;
    while (activeRequests_ < settings_->MaxConcurrentRequests() && netStatus_->IsOnline() && !requestQueue_.empty()) {
      RequestQueueItem item = std::move(requestQueue_.front());
      requestQueue_.pop_front();
      if (item.requestFunc) {
        item.requestFunc(false);
      } else {
        ++activeRequests_;
        DoActualSend(item.request);
      }
    }
    pumpingQueue_ = false;
  } else if (!waitingForInternet_) {
    WaitForInternet();
  }
}

void QueuedWebClient::WaitForInternet() {
  const sys::TimeSpan wait = settings_->WebQueueWaitForInternetTimeoutTimeSpan();
  if (wait == sys::TimeSpan()) {
    QueuedWebClientLog::Warn("No Internet connection.  Purging all pending requests.");
    return PurgeRequests("No Internet connection, failing immediately.");
  }
  waitingForInternet_ = true;
  const std::weak_ptr<QueuedWebClient> weakSelf = std::static_pointer_cast<QueuedWebClient>(shared_from_this());
  Tasks::QTaskExtensions::CallbackWithTimeout(
      netStatus_->WaitUntilOnline(),
      [weakSelf, wait](const sys::Task<bool>&, bool) {
        const auto self = weakSelf.lock();
        if (!self || self->disposed_) return;
        self->waitingForInternet_ = false;
        if (self->netStatus_->IsOnline()) return self->PumpQueue();
        const std::string waited = Tasks::TimeSpanText(wait);
        QueuedWebClientLog::Warn("No Internet connection available after {0} seconds.  Purging all pending requests.", waited);
        self->PurgeRequests("No Internet connection after " + waited);
      },
      wait, threadDispatcher_);
}

void QueuedWebClient::DoActualSend(const std::shared_ptr<QueuedRequest>& request) {
  if (request->disposed_) return CompleteRequest(request);
  if (request->failed_) {
    QueuedWebClientLog::Info("Attempting to actually send a queued request after it was already marked as failed.  Completing and "
              "continuing.");
    return CompleteRequest(request);
  }
  const std::weak_ptr<QueuedWebClient> weakSelf = std::static_pointer_cast<QueuedWebClient>(shared_from_this());
  request->wrapped_->Send().ContinueWith(
      [weakSelf, request](const sys::Task<WebResult>& sent) {
        if (sent.IsCompletedSuccessfully()) {
          request->sendTaskSrc_.TrySetResult(Util::ResultHelper::DropErrors(sent.Result().Retargeted(request)));
        } else if (sent.IsFaulted()) {
          request->sendTaskSrc_.TrySetException(sent.FirstException());
        } else {
          request->sendTaskSrc_.TrySetCanceled();
        }
        if (const auto self = weakSelf.lock()) self->CompleteRequest(request);
      },
      sys::TaskContinuationOptions::ExecuteSynchronously);
}

void QueuedWebClient::CompleteRequest(const std::shared_ptr<QueuedRequest>& request) {
  QueuedWebClientLog::Trace("Request completed, {0} still queued.", static_cast<std::int32_t>(requestQueue_.size()));
  --activeRequests_;
  request->Dispose();
  PumpQueue();
}

void QueuedWebClient::PurgeRequests(const std::string& reason) {
  QueuedWebClientLog::Info("Purging all request for reason: {0}", reason);
  std::deque<RequestQueueItem> purged;
  purged.swap(requestQueue_);
  for (auto& item : purged) {
    if (item.requestFunc) {
      item.requestFunc(true);
    } else {
      item.request->Fail("Purging all web requests: " + reason);
      item.request->Dispose();
    }
  }
}

void QueuedWebClient::Dispose(bool disposing) {
  if (disposed_ && !wrappedClient_) return;
  const bool wasLive = !disposed_;
  disposed_ = true;
  if (disposing && wasLive) PurgeRequests("The QueuedWebClient is being disposed.");
  wrappedClient_.reset();
}

QueuedWebClient::QueuedRequest::QueuedRequest(std::weak_ptr<QueuedWebClient> webClient,
                                              std::shared_ptr<WebRequestBase> request)
    : webClient_(std::move(webClient)), wrapped_(std::move(request)) {
  // Unsubscribed on disposal and destruction, so the raw pointer never outlives the request.
  started_ = wrapped_->OnRequestStarted().Subscribe(
      [this](WebRequestBase&, const WebRequestEventArgs& args) { Reraise(OnRequestStarted(), args); });
  succeeded_ = wrapped_->OnSuccess().Subscribe(
      [this](WebRequestBase&, const WebRequestEventArgs& args) { Reraise(OnSuccess(), args); });
  erred_ = wrapped_->OnError().Subscribe(
      [this](WebRequestBase&, const WebRequestEventArgs& args) { Reraise(OnError(), args); });
}

QueuedWebClient::QueuedRequest::~QueuedRequest() {
  wrapped_->OnRequestStarted().Unsubscribe(started_);
  wrapped_->OnSuccess().Unsubscribe(succeeded_);
  wrapped_->OnError().Unsubscribe(erred_);
}

void QueuedWebClient::QueuedRequest::Reraise(Event& own, const WebRequestEventArgs& args) {
  const auto self = shared_from_this();
  std::optional<WebResult> result;
  if (args.Result()) result = Util::ResultHelper::DropErrors(args.Result()->Retargeted(self));
  own.Raise(*this, WebRequestEventArgs(std::move(result), self));
}

sys::Task<WebResult> QueuedWebClient::QueuedRequest::Send() {
  const auto self = shared_from_this();
  if (!Preconditions::False(disposed_, "disposed")) {
    return sys::Task<>::FromResult(WebResult::Failure(self, nullptr, true, WebError::UnknownError, "QueuedRequest is disposed"));
  }
  if (failed_) return sendTaskSrc_.GetTask();
  const auto client = webClient_.lock();
  if (!client || client->disposed_) {
    return sys::Task<>::FromResult(WebResult::Failure(self, nullptr, true, WebError::UnknownError, "QueuedRequest is disposed"));
  }
  QueuedWebClientLog::Info("Scheduling request to: {0} with {1} items in the queue.", Url(),
            static_cast<std::int32_t>(client->requestQueue_.size()));
  if (!client->ScheduleRequest({std::static_pointer_cast<QueuedRequest>(self), nullptr})) {
    return sys::Task<>::FromResult(
        WebResult::Failure(self, nullptr, true, WebError::UnknownError, "QueuedRequest is overflown"));
  }
  return sendTaskSrc_.GetTask();
}

void QueuedWebClient::QueuedRequest::Fail(const std::string& message) {
  if (disposed_) return;
  QueuedWebClientLog::Info("Marking request to {0} with a failure for reason: {1}", Url(), message);
  if (wrapped_->HasSent()) return;
  failed_ = true;
  sendTaskSrc_.TrySetResult(WebResult::Failure(shared_from_this(), nullptr, true, WebError::UnknownError, message));
}

void QueuedWebClient::QueuedRequest::Dispose(bool disposing) {
  if (!disposing || disposed_) return;
  disposed_ = true;
  wrapped_->OnRequestStarted().Unsubscribe(started_);
  wrapped_->OnSuccess().Unsubscribe(succeeded_);
  wrapped_->OnError().Unsubscribe(erred_);
  wrapped_->Dispose();
}

}  // namespace Qalvi::Core::Net

/*
 * Turns the outcomes of a web client's requests into online and offline state, and probes one
 * HTTPS address on demand. The constructor subscribes three handlers to the client's events; they
 * sort the outcomes and pass them to the notify methods inherited from NetStatusCommon, which
 * holds the state. ActiveCheck runs Probe, which sends a GET of its own through the same client
 * and sets the state directly. Disposal first goes offline, then marks the object disposed, then
 * drops the subscriptions.
 */
#include "Sdk/Core/Net/NetStatus.h"

#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Net {

using ErrorHandling::Preconditions;
using NetStatusLog = QLogger::Log<NetStatus>;

namespace {

// Changes a to z alone, whatever the locale, so "ab-1z" becomes "AB-1Z"; host names compare
// without regard to case.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

NetStatus::NetStatus(std::shared_ptr<WebClientBase> webClient,
                     std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher,
                     std::shared_ptr<const NetSettings> settings)
    : NetStatusCommon(settings, threadDispatcher) {
  // Both checks run before the test below, so a missing client does not hide a missing dispatcher.
  // The arguments are still usable here because the base constructor was given copies.
  const bool hasClient = Preconditions::NotNull(webClient, "webClient");
  const bool hasDispatcher = Preconditions::NotNull(threadDispatcher, "threadDispatcher");
  // The base constructor has already checked settings. Leaving here keeps webClient_ null, which
  // Probe and Unsubscribe test for.
  if (!hasClient || !hasDispatcher || !settings) return;
  webClient_ = std::move(webClient);
  // Unsubscribed on disposal and destruction, so the raw pointer never outlives the status.
  onError_ = webClient_->OnError().Subscribe([this](WebClientBase&, const WebRequestEventArgs& a) { HandleOnError(a); });
  onSuccess_ =
      webClient_->OnSuccess().Subscribe([this](WebClientBase&, const WebRequestEventArgs& a) { HandleOnSuccess(a); });
  onRequestStarted_ = webClient_->OnRequestStarted().Subscribe(
      [this](WebClientBase&, const WebRequestEventArgs& a) { HandleOnRequestStarted(a); });
  testConnectUrl_ = "https://" + UpperAscii(Settings().ActiveCheckUrl()) + "/";
}

NetStatus::~NetStatus() { Unsubscribe(); }

void NetStatus::HandleOnRequestStarted(const WebRequestEventArgs& args) {
  NotifyRequestStarted(args.Request() ? args.Request()->TimeoutTimeSpan() : sys::TimeSpan());
}

void NetStatus::HandleOnSuccess(const WebRequestEventArgs& args) { NotifyRequestSuccess(args); }

// An error event need not mean offline: UnknownError with "No Internet Connection" in its message
// ends in NotifyRequestError, while UnknownError with other text ends in NotifyRequestSuccess.
void NetStatus::HandleOnError(const WebRequestEventArgs& args) {
  const auto& result = args.Result();
  if (!result || result->PeekSuccessful()) return NotifyRequestSuccess(args);
  const WebError error = result->PeekError();
  const std::string& message = result->ErrorInfo()->Message();
  const bool networkFailure = error == WebError::NoInternet || error == WebError::NoDns || error == WebError::Timeout ||
                              error == WebError::ProgressTimeout || error == WebError::SslError ||
                              (error == WebError::UnknownError &&
                               (message.find("Cannot connect to destination host") != std::string::npos ||
                                message.find("No Internet Connection") != std::string::npos));
  // Any other failure is still an answer from the network.
  if (networkFailure) return NotifyRequestError();
  NotifyRequestSuccess(args);
}

sys::Task<> NetStatus::ActiveCheck() {
  // The coroutine's parameter owns the object, which therefore outlives the wait in Probe.
  // shared_from_this throws unless a shared_ptr owns the status.
  return Probe(std::static_pointer_cast<NetStatus>(shared_from_this()));
}

sys::Task<> NetStatus::Probe(std::shared_ptr<NetStatus> self) {
  NetStatusLog::Trace("Started active check");
  if (self->IsDisposed() || !self->webClient_) {
    NetStatusLog::Debug("NetStatus is disposed, IsOnline: {0}", self->IsOnline() ? "True" : "False");
    co_return;
  }
  bool reachable = false;
  try {
    const auto request = self->webClient_->CreateRequest(self->testConnectUrl_, std::nullopt);
    if (request) {
      request->SetMethod(WebMethod::Get);
      request->SetTimeoutTimeSpan(self->Settings().ActiveCheckTimeoutTimeSpan());
      const WebResult result = co_await request->Send();
      request->Dispose();
      const auto& response = result.Response();
      // Stricter than HandleOnError: an answer with another status counts as unreachable here.
      reachable = result.IsSuccessful() && response &&
                  (response->HtmlStatus() == HtmlStatus::Ok || response->HtmlStatus() == HtmlStatus::Empty);
    }
  } catch (...) {
    NetStatusLog::Debug(std::current_exception(), "TestConnect thrown an exception: ");
    reachable = false;
  }
  // The status may have been disposed during the wait, and SetIsOnline would then be refused.
  if (self->IsDisposed()) {
    NetStatusLog::Debug("NetStatus is disposed, IsOnline: {0}", self->IsOnline() ? "True" : "False");
    co_return;
  }
  const bool online = reachable && !self->ForceFailPeriodicCheck;
  self->SetIsOnline(online);
  NetStatusLog::Debug("Active check finished, IsOnline: {0}", online ? "True" : "False");
}

void NetStatus::Unsubscribe() {
  if (!webClient_) return;
  webClient_->OnError().Unsubscribe(onError_);
  webClient_->OnSuccess().Unsubscribe(onSuccess_);
  webClient_->OnRequestStarted().Unsubscribe(onRequestStarted_);
}

void NetStatus::Dispose(bool disposing) {
  if (IsDisposed()) return;
  // Must come before the base call: once disposed_ is set, SetIsOnline returns early and listeners
  // would not hear WentOffline.
  SetIsOnline(false);
  NetStatusCommon::Dispose(disposing);
  if (disposing) Unsubscribe();
}

}  // namespace Qalvi::Core::Net

#include "Sdk/Core/Net/StavoWebRequest.h"

#include <cmath>
#include <vector>

#include "Base/Base64.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/Net/AbsoluteUri.h"
#include "Sdk/Core/Net/BasicWebResponse.h"
#include "Sdk/Core/Net/StavoWebRequestImplementation/StavoWebErrors.h"
#include "Sdk/Core/Preconditions/MultiPreconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Time/TimeUtil.h"

namespace Qalvi::Core::Net {

using namespace StavoWebRequestImplementation;
using StavoWebRequestLog = QLogger::Log<StavoWebRequest>;

namespace {

std::string OutcomeText(const WebResult& result) {
  const std::string status = result.Response() ? ", status " + std::to_string(result.Response()->Status()) : "";
  return (result.PeekSuccessful() ? "Success" : "Error") + status;
}

std::string Seconds(sys::TimeSpan span) { return Util::StringUtil::ToStringInvariant(span.TotalSeconds()); }

// "HTTP/1.1 200 OK" and the like: the number after the last blank that follows "HTTP".
std::optional<std::string> StatusFromLine(const std::string& line) {
  const auto http = line.find("HTTP");
  if (http == std::string::npos) return std::nullopt;
  // Greedy as the pattern "HTTP.* ([0-9]+)": the last blank followed by digits.
  for (auto blank = line.rfind(' '); blank != std::string::npos && blank > http; blank = line.rfind(' ', blank - 1)) {
    std::size_t end = blank + 1;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    if (end > blank + 1) return line.substr(blank + 1, end - blank - 1);
  }
  return std::nullopt;
}

}  // namespace

StavoWebRequest::StavoWebRequest(WebClientBase::RewriteHookFunc rewriteHook, const NetSettings& settings,
                                 std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher,
                                 ProxyFactory proxyFactory)
    : timeout_(settings.DefaultTimeoutTimeSpan()),
      progressTimeout_(settings.DefaultProgressTimeoutTimeSpan()),
      rewriteHook_(std::move(rewriteHook)),
      threadDispatcher_(std::move(threadDispatcher)),
      maxRetries_(settings.MaxInternalErrorRetries()),
      proxyFactory_(std::move(proxyFactory)) {}

StavoWebRequest::~StavoWebRequest() { Dispose(true); }

sys::TimeSpan StavoWebRequest::AgeTimeSpan() const {
  return sys::TimeSpan::FromSeconds(Util::TimeUtil::CurrentTime() - sentTime_);
}

std::optional<std::string> StavoWebRequest::Text() const {
  if (disposed_ || !bytes_) return std::nullopt;
  return Utf8Text(*bytes_);
}

void StavoWebRequest::SetText(std::optional<std::string> text) {
  if (disposed_) return;
  bytes_ = text ? std::optional<ByteArray>(Utf8Bytes(*text)) : std::nullopt;
}

bool StavoWebRequest::HoldCompletion() const { return !disposed_ && holdCompletion_; }

void StavoWebRequest::SetHoldCompletion(bool hold) {
  if (disposed_) return;
  holdCompletion_ = hold;
  // Releases a held transfer at once.
  if (attempt_) attempt_->SetHoldCompletion(hold);
}

float StavoWebRequest::Progress() const { return disposed_ || !attempt_ ? 0.0f : attempt_->DownloadProgress(); }
float StavoWebRequest::UploadProgress() const { return disposed_ || !attempt_ ? 0.0f : attempt_->UploadProgress(); }

std::shared_ptr<StavoWebRequest::Wrapper> StavoWebRequest::WrappedRequest() const {
  return disposed_ ? nullptr : attempt_;
}

std::string StavoWebRequest::ToString() const {
  std::string text = std::string(WebMethodName(method_)) + " " + url_;
  if (bytes_) {
    text += headers_.Contains("Content-Encoding") ? "  Encoded Payload: " + sys::ToBase64(std::span<const std::uint8_t>(*bytes_))
                                                   : "  Payload: " + Utf8Text(*bytes_);
  }
  text += "\n";
  for (const auto& [name, value] : headers_) {
    text += "request.header: " + name + " = " + (name == "Authorization" ? std::string("[Redacted]") : value) + "\n";
  }
  return text;
}

WebResult StavoWebRequest::Failed(WebError error, std::string message) {
  return WebResult::Failure(shared_from_this(), nullptr, true, error, std::move(message));
}

std::string StavoWebRequest::TotalTimeoutMessage() const {
  return "Request timed out after " + Seconds(timeout_) + " seconds.";
}

StavoWebRequest::Remaining StavoWebRequest::CheckTaskTimedOut() const {
  if (timeout_ == sys::TimeSpan()) return {};
  const sys::TimeSpan remaining = timeout_ - AgeTimeSpan();
  return {remaining, remaining <= sys::TimeSpan()};
}

void StavoWebRequest::ReleaseAttempt() {
  if (attempt_) attempt_->Dispose();
  attempt_.reset();
}

sys::Task<WebResult> StavoWebRequest::Send() {
  auto self = std::static_pointer_cast<StavoWebRequest>(shared_from_this());
  ErrorHandling::MultiPreconditions checks;
  checks.False(disposed_, "disposed");
  checks.False(sent_, "sent");
  checks.NotNullOrEmpty(url_, "No URL specified for web request.");
  if (!checks.IsSuccessful()) co_return Failed(WebError::UnknownError, checks.ErrorMessage());
  StavoWebRequestLog::Trace("Sending HTTP request.");
  sent_ = true;
  if (rewriteHook_) rewriteHook_(*this);
  sentTime_ = Util::TimeUtil::CurrentTime();
  try {
    ParseAbsoluteUri(url_);
  } catch (const UriFormatException& e) {
    co_return Failed(WebError::UnknownError, "The URL given was not valid: " + url_ + ".  Exception: " + e.ToString());
  }
  OnRequestStarted().Raise(*this, WebRequestEventArgs(std::nullopt, self));
  co_return co_await SendAttempts(self);
}

sys::Task<WebResult> StavoWebRequest::SendAttempts(std::shared_ptr<StavoWebRequest> self) {
  for (std::int32_t retriesLeft = maxRetries_;; --retriesLeft) {
    auto attempt = std::make_shared<Wrapper>(url_, method_, headers_, bytes_, proxyFactory_);
    attempt->SetHoldCompletion(holdCompletion_);
    attempt_ = attempt;
    const Remaining remaining = CheckTaskTimedOut();
    if (remaining.usedUp) {
      StavoWebRequestLog::Info("Request timed out before it could be sent: {0}", url_);
      // Whoever followed the start (the network status's lag watch) must see the end too.
      const WebResult timedOut = Failed(WebError::Timeout, TotalTimeoutMessage());
      RaiseCompletion(timedOut);
      co_return timedOut;
    }
    attempt->SetRequestTimeout(timeout_ == sys::TimeSpan() ? 0
                                                           : static_cast<std::int32_t>(std::ceil(remaining.time.TotalSeconds())));
    attempt->SetProgressTimeout(static_cast<float>(progressTimeout_.TotalSeconds()));
    const sys::Task<bool> run = attempt->Run();
    std::vector<sys::Task<>> racers{run};
    co_await sys::Task<>::WhenAny(std::move(racers));
    if (run.IsFaulted()) co_await run;

    std::optional<WebResult> result;
    if (attempt->IsWebRequestTimedOut()) {
      StavoWebRequestLog::Info("Request timed out: {0}", url_);
      result = Failed(WebError::Timeout, TotalTimeoutMessage());
    } else if (run.IsCanceled() || disposed_) {
      StavoWebRequestLog::Info("Request canceled for: {0}", url_);
      result = Failed(WebError::Canceled, "Request canceled.");
    } else if (run.Result()) {
      if (IsRetryableLowLevelNetworkError(attempt->Error(), attempt->RequestError())) {
        const std::string errorText = attempt->Error().value_or("");
        StavoWebRequestLog::Info("Detected low-level network error, retries left: {0}", retriesLeft);
        if (onInternalWebError_.Count() > 0) {
          onInternalWebError_.Raise(*this, InternalWebErrorEventArgs(self, errorText, retriesLeft > 0));
        }
        if (retriesLeft > 0) {
          ReleaseAttempt();
          continue;
        }
        const std::string message = "Gave up retrying after low-level network error: " + errorText;
        StavoWebRequestLog::Warn("{0}", message);
        // The last attempt stays current until the request is disposed.
        const WebResult gaveUp = Failed(GetWebError(attempt->Error()), message);
        RaiseCompletion(gaveUp);
        co_return gaveUp;
      }
      result = GetResult(*attempt);
      // Only the outcome: request and answer texts carry tokens and secrets.
      StavoWebRequestLog::Trace("Request to {0} finished, result: {1}", url_, OutcomeText(*result));
    } else {
      const std::string seconds = Seconds(progressTimeout_);
      StavoWebRequestLog::Info("Request made no progress for {0} seconds and timed out: {1}", seconds, url_);
      result = Failed(WebError::ProgressTimeout, "Request made no progress for " + seconds + " seconds and timed out.");
    }
    ReleaseAttempt();
    RaiseCompletion(*result);
    co_return *result;
  }
}

WebResult StavoWebRequest::GetResult(Wrapper& attempt) {
  const std::optional<std::string> errorText = attempt.Error();
  const std::optional<StringMap> headers = attempt.ResponseHeaders();
  auto code = static_cast<std::int32_t>(attempt.ResponseCode());
  if (code <= 0) {
    const std::string* statusHeader = headers ? headers->Find("STATUS") : nullptr;
    std::optional<std::string> codeText;
    if (statusHeader != nullptr) {
      codeText = StatusFromLine(*statusHeader).value_or(*statusHeader);
    } else if (errorText && errorText->size() >= 5 && (*errorText)[3] == ':') {
      codeText = errorText->substr(0, 3);
    }
    std::int32_t parsed = 0;
    if (codeText && Util::StringUtil::TryParseInvariant(*codeText, parsed)) code = parsed;
  }
  std::optional<std::string> text;
  std::optional<ByteArray> bytes;
  if (code > 399 || !errorText) {
    text = attempt.DownloadedText();
    bytes = attempt.DownloadedBytes();
  }
  WebError error = GetWebError(errorText);
  const std::int32_t status = code < 0 ? 0 : code;
  const HtmlStatus st = HtmlStatusUtils::ToHtmlStatus(status);
  const HtmlStatusCategory category = HtmlStatusUtils::ToHtmlStatusCategory(status);
  if (error == WebError::UnknownError || category == HtmlStatusCategory::ServerError ||
      category == HtmlStatusCategory::ClientError) {
    if (st != HtmlStatus::Ok && st != HtmlStatus::Empty) {
      error = WebError::Status;
    } else if (error == WebError::UnknownError && CheckTaskTimedOut().usedUp) {
      error = WebError::Timeout;
    }
  }
  const bool retryable = HtmlStatusUtils::IsRetryable(st) || error == WebError::NetworkingError ||
                         error == WebError::ProgressTimeout || error == WebError::Timeout || error == WebError::NoDns ||
                         error == WebError::NoInternet;
  auto response = std::make_shared<const BasicWebResponse>(status, std::move(text), std::move(bytes), headers);
  if (error == WebError::None) return WebResult::Success(shared_from_this(), std::move(response));
  return WebResult::Failure(shared_from_this(), std::move(response), retryable, error, errorText);
}

void StavoWebRequest::Dispose(bool disposing) {
  if (!disposing || disposed_) return;
  disposed_ = true;
  if (attempt_) attempt_->Dispose();
  ClearEvents();
  onInternalWebError_.Clear();
}

}  // namespace Qalvi::Core::Net

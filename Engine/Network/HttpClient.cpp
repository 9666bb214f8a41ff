/*
 * Runs HTTP exchanges on the thread pool and reports each through a task. SendAsync checks and
 * gathers everything into an Exchange on the caller's thread, then queues Run, which blocks a pool
 * thread until curl is done and settles the task. The queued job holds the exchange and the
 * completion source but nothing of the client, so the client may be destroyed before the job runs.
 * Only the default headers are shared between callers, under mutex_.
 */
#include "Engine/Network/HttpClient.h"

#include <memory>
#include <utility>

#include "Base/Tasks/TaskCompletionSource.h"
#include "Base/Tasks/ThreadPool.h"
#include "Engine/Network/CurlTransfer.h"
#include "Engine/Network/HeaderNames.h"

namespace stavo {
namespace {

// CurlTransfer joins name and value into one line as they stand, so both are checked before they
// are stored. A name with a space or a value with a line break throws.
void RequireSendable(const std::string& name, const std::string& value) {
  if (!IsHttpToken(name)) throw sys::ArgumentException("The header name is empty or has invalid characters.");
  if (!IsHeaderValue(value)) throw sys::ArgumentException("The header value has invalid characters.");
}

// What one exchange sends, fixed when it is handed to the pool.
struct Exchange {
  std::string method;
  std::string url;
  WebHeaders headers;
  std::optional<UploadHandlerRaw> upload;
  int timeoutSeconds;
};

// The status line's text after the code ("HTTP/1.1 404 Not Found" gives "Not Found").
std::string ReasonPhrase(const std::string& statusLine) {
  // In "HTTP/1.1 404 Not Found" the spaces found are at 8 and 12, so the text starts at 13.
  // "HTTP/2 200" has no second space and gives an empty phrase.
  const auto code = statusLine.find(' ');
  const auto reason = code == std::string::npos ? std::string::npos : statusLine.find(' ', code + 1);
  return reason == std::string::npos ? std::string() : statusLine.substr(reason + 1);
}

void Run(const Exchange& exchange, sys::TaskCompletionSource<HttpResponseMessage>& source) {
  // Declared before the transfer, which writes into it, so that it is destroyed after it.
  DownloadHandlerBuffer download;
  // The spec holds references and pointers into the exchange, which must therefore live until the
  // transfer is gone. Its size limit is left at the default.
  CurlTransfer transfer(TransferSpec{exchange.url, exchange.method, exchange.headers,
                                     exchange.upload ? &*exchange.upload : nullptr, &download,
                                     exchange.timeoutSeconds, TransferSpec::kDefaultRedirectLimit});
  transfer.Complete(transfer.SetupFailure().value_or(curl_easy_perform(transfer.Easy())));
  const WebRequestResult result = transfer.Result();
  // A protocol error is a complete answer with a status of 400 or more, so it goes on to become a
  // message with its headers and body.
  if (result != WebRequestResult::Success && result != WebRequestResult::ProtocolError) {
    source.TrySetException(std::make_exception_ptr(HttpRequestException(transfer.Error().value_or("Unknown Error"))));
    return;
  }
  HttpResponseMessage message;
  message.statusCode = transfer.ResponseCode();
  message.reasonPhrase = ReasonPhrase(transfer.StatusLine());
  message.headers = transfer.ResponseHeaders();
  message.content = download.data();
  source.TrySetResult(std::move(message));
}

}  // namespace

// A negative time-out becomes 0, which means none.
HttpClient::HttpClient(int timeoutSeconds) : timeoutSeconds_(timeoutSeconds < 0 ? 0 : timeoutSeconds) {}

void HttpClient::ClearDefaultRequestHeaders() {
  const std::lock_guard lock(mutex_);
  defaultHeaders_.Clear();
}

void HttpClient::AddDefaultRequestHeader(const std::string& name, const std::string& value) {
  RequireSendable(name, value);
  const std::lock_guard lock(mutex_);
  defaultHeaders_.Set(name, value);
}

sys::Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request) {
  sys::TaskCompletionSource<HttpResponseMessage> source;
  auto exchange = std::make_shared<Exchange>();
  exchange->method = std::move(request.method);
  exchange->url = std::move(request.url);
  exchange->timeoutSeconds = timeoutSeconds_;
  try {
    if (!IsHttpToken(exchange->method)) throw sys::ArgumentException("The HTTP method is not a valid token.");
    {
      // The lock covers only this copy; defaults changed later do not affect an exchange already
      // made. They were checked when they were added.
      const std::lock_guard lock(mutex_);
      exchange->headers = defaultHeaders_;
    }
    for (const auto& [name, value] : request.headers) {
      RequireSendable(name, value);
      exchange->headers.Set(name, value);
    }
    // A content with no bytes still sets the upload, whereas no content leaves it unset; a POST
    // says "Content-Length: 0" either way.
    if (request.content) {
      for (const auto& [name, value] : request.content->headers) {
        RequireSendable(name, value);
        exchange->headers.Set(name, value);
      }
      exchange->upload.emplace(std::move(request.content->data));
    }
  } catch (const sys::ArgumentException&) {
    // Nothing has been queued yet, so a refused method or header opens no connection, and the
    // caller learns of it from the task instead of a throw.
    source.TrySetException(std::current_exception());
    return source.GetTask();
  }
  sys::ThreadPool::Queue([exchange, source]() mutable { Run(*exchange, source); });
  return source.GetTask();
}

sys::Task<HttpResponseMessage> HttpClient::GetAsync(std::string url) {
  return SendAsync({"GET", std::move(url), {}, std::nullopt});
}

sys::Task<HttpResponseMessage> HttpClient::PostAsync(std::string url, HttpContent content) {
  return SendAsync({"POST", std::move(url), {}, std::move(content)});
}

sys::Task<HttpResponseMessage> HttpClient::PutAsync(std::string url, HttpContent content) {
  return SendAsync({"PUT", std::move(url), {}, std::move(content)});
}

}  // namespace stavo

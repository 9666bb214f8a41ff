/*
 * Gathers what a request needs, hands it to a CurlTransfer once and from then on answers questions
 * about the outcome from that transfer. transfer_ is the one mark of having been sent: while it is
 * null the setters work and the outcome getters give neutral values; once it is set the setters
 * throw and the getters forward to it. The request keeps owning the handlers throughout, and the
 * transfer gets plain pointers to them.
 */
#include "Engine/Network/WebRequest.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Network/CurlNetworkPump.h"
#include "Engine/Network/CurlTransfer.h"
#include "Engine/Network/HeaderNames.h"

namespace stavo {
namespace {

// A static object, because the getter returns a reference and an unsent request has no transfer to
// refer into.
const WebHeaders& NoHeaders() {
  static const WebHeaders none;
  return none;
}

const std::optional<std::string>& NoError() {
  static const std::optional<std::string> none;
  return none;
}

}  // namespace

// The method is checked here, so no request exists with an invalid one; the URL is taken
// unchecked.
WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {
  if (!IsHttpToken(method_)) throw sys::ArgumentException("The HTTP method is not a valid token.");
}

// Defined here, where CurlTransfer is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  auto request = std::make_unique<WebRequest>(std::move(url), std::string(kHttpVerbGET));
  request->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> data) {
  auto request = std::make_unique<WebRequest>(std::move(url), std::string(kHttpVerbPUT));
  request->SetUploadHandler(std::make_unique<UploadHandlerRaw>(std::move(data)));
  request->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
  return request;
}

std::unique_ptr<WebRequest> WebRequest::PostRaw(std::string url, std::vector<std::uint8_t> data) {
  auto request = std::make_unique<WebRequest>(std::move(url), std::string(kHttpVerbPOST));
  request->SetUploadHandler(std::make_unique<UploadHandlerRaw>(std::move(data)));
  request->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
  return request;
}

// Called first by every setter: replacing a handler after the send, for one, would free an object
// the transfer was given a pointer to.
void WebRequest::RequireNotSent(std::string_view what) const {
  if (transfer_) throw sys::InvalidOperationException(std::string(what) + " cannot change once the request is sent.");
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  RequireNotSent("Request headers");
  // Both checks come before the change, so a rejected name or value leaves the headers as they
  // were.
  if (!IsHttpToken(name)) throw sys::ArgumentException("The header name is empty or has invalid characters.");
  if (!IsHeaderValue(value)) throw sys::ArgumentException("The header value has invalid characters.");
  const auto existing = std::find_if(requestHeaders_.begin(), requestHeaders_.end(),
                                     [&name](const auto& entry) { return HeaderNamesEqual(entry.first, name); });
  // A name set again in another case keeps its first spelling and place.
  requestHeaders_.Set(existing != requestHeaders_.end() ? existing->first : name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(const std::string& name) const {
  const std::string* value = FindHeader(requestHeaders_, name);
  return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

void WebRequest::SetUploadHandler(std::unique_ptr<UploadHandlerRaw> handler) {
  RequireNotSent("The upload handler");
  upload_ = std::move(handler);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandlerBuffer> handler) {
  RequireNotSent("The download handler");
  download_ = std::move(handler);
}

void WebRequest::SetTimeout(int seconds) {
  RequireNotSent("The time-out");
  timeoutSeconds_ = std::max(seconds, 0);
}

void WebRequest::SetRedirectLimit(int redirects) {
  RequireNotSent("The redirect limit");
  redirectLimit_ = std::max(redirects, 0);
}

void WebRequest::SetMaxAnswerBytes(std::size_t bytes) {
  RequireNotSent("The answer size limit");
  maxAnswerBytes_ = std::min(bytes, kDefaultMaxAnswerBytes);
}

std::shared_ptr<AsyncOperation> WebRequest::SendWebRequest() {
  if (transfer_) throw sys::InvalidOperationException("The web request has already been sent.");
  // From here on timeout() is the wait the transfer has, which a test's pump may have shortened.
  timeoutSeconds_ = CurlNetworkPump::OfCurrentEngine()->TimeoutFor(timeoutSeconds_);
  // The handlers go in as raw pointers. transfer_ is declared after upload_ and download_, so it
  // is destroyed before them.
  auto transfer = std::make_unique<CurlTransfer>(TransferSpec{url_, method_, requestHeaders_, upload_.get(),
                                                              download_.get(), timeoutSeconds_, redirectLimit_,
                                                              maxAnswerBytes_});
  // Started before it is stored: if Start throws, transfer_ stays null and the request still
  // counts as unsent.
  transfer->Start();
  transfer_ = std::move(transfer);
  return transfer_->Operation();
}

void WebRequest::Abort() {
  // Before the send there is nothing to end, and the request can still be sent afterwards.
  if (transfer_) transfer_->Abort();
}

bool WebRequest::isDone() const { return transfer_ && transfer_->IsDone(); }

// InProgress also stands for a request not sent yet, so the result alone does not tell the two
// apart.
WebRequestResult WebRequest::result() const { return transfer_ ? transfer_->Result() : WebRequestResult::InProgress; }

const std::optional<std::string>& WebRequest::error() const { return transfer_ ? transfer_->Error() : NoError(); }

WebRequestError WebRequest::GetError() const { return transfer_ ? transfer_->ErrorCode() : WebRequestError::OK; }

std::int64_t WebRequest::responseCode() const { return transfer_ ? transfer_->ResponseCode() : 0; }

const std::string& WebRequest::statusLine() const {
  static const std::string none;
  return transfer_ ? transfer_->StatusLine() : none;
}

const WebHeaders& WebRequest::GetResponseHeaders() const {
  return transfer_ ? transfer_->ResponseHeaders() : NoHeaders();
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  const std::string* value = FindHeader(GetResponseHeaders(), name);
  return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

float WebRequest::uploadProgress() const { return transfer_ ? transfer_->UploadProgress() : 0; }

float WebRequest::downloadProgress() const { return transfer_ ? transfer_->DownloadProgress() : 0; }

}  // namespace stavo

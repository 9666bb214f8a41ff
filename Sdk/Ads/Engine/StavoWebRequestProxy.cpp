/*
 * Forwards calls to the one web request that Initialize creates and the proxy owns. With no
 * request, before Initialize or after Dispose, the setters, SendWebRequest and Abort do nothing
 * and the handler getters return null. Settings made too early are therefore lost: Initialize
 * comes first, then the timeout, handlers and headers, then SendWebRequest.
 */
#include "Sdk/Ads/Engine/StavoWebRequestProxy.h"

#include <utility>

namespace Qalvi::QADE {

void StavoWebRequestProxy::SetTimeout(int seconds) {
  if (request_) request_->SetTimeout(seconds);
}

stavo::UploadHandlerRaw* StavoWebRequestProxy::UploadHandler() const {
  return request_ ? request_->uploadHandler() : nullptr;
}

void StavoWebRequestProxy::SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw> handler) {
  if (request_) request_->SetUploadHandler(std::move(handler));
}

stavo::DownloadHandlerBuffer* StavoWebRequestProxy::DownloadHandler() const {
  return request_ ? request_->downloadHandler() : nullptr;
}

void StavoWebRequestProxy::SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer> handler) {
  if (request_) request_->SetDownloadHandler(std::move(handler));
}

void StavoWebRequestProxy::Initialize(const std::string& url, const std::string& method) {
  // A second call replaces and destroys the earlier request, so its timeout, handlers and headers
  // must be set again.
  request_ = std::make_unique<stavo::WebRequest>(url, method);
  // The request carries the player's tokens: it goes to the engine server's host and nowhere else.
  request_->SetRedirectLimit(0);
}

void StavoWebRequestProxy::SetRequestHeader(const std::string& name, const std::string& value) {
  if (request_) request_->SetRequestHeader(name, value);
}

void StavoWebRequestProxy::SendWebRequest() {
  if (request_) request_->SendWebRequest();
}

void StavoWebRequestProxy::Abort() {
  if (request_) request_->Abort();
}

}  // namespace Qalvi::QADE

/*
 * Owns a single engine web request and exposes it through the interface. Initialize makes the
 * request, the setters configure it, SendWebRequest starts it, IsDone, Result and Error report on
 * it, and Dispose destroys it.
 */
#pragma once
// The engine-server requests' seam over the engine's own web request (see IStavoWebRequestProxy.h).
// Main thread only.

#include <memory>

#include "Engine/Network/WebRequest.h"
#include "Sdk/Ads/Engine/IStavoWebRequestProxy.h"

namespace Qalvi::QADE {

class StavoWebRequestProxy final : public IStavoWebRequestProxy {
 public:
  // IsDone, Timeout, Result and Error read the request directly, so they may be called only
  // between Initialize and Dispose.
  bool IsDone() const override { return request_->isDone(); }
  int Timeout() const override { return request_->timeout(); }
  void SetTimeout(int seconds) override;
  stavo::UploadHandlerRaw* UploadHandler() const override;
  void SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw> handler) override;
  stavo::DownloadHandlerBuffer* DownloadHandler() const override;
  void SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer> handler) override;
  stavo::WebRequestResult Result() const override { return request_->result(); }
  std::optional<std::string> Error() const override { return request_->error(); }
  void Initialize(const std::string& url, const std::string& method) override;
  void SetRequestHeader(const std::string& name, const std::string& value) override;
  void SendWebRequest() override;
  void Abort() override;
  // A repeated call does nothing, and a later Initialize may start over with a new request.
  void Dispose() override { request_.reset(); }


 private:
  std::unique_ptr<stavo::WebRequest> request_;
};

}  // namespace Qalvi::QADE

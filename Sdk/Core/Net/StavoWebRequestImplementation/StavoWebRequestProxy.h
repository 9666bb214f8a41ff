#pragma once
// The standard proxy: a pass-through to one stavo::WebRequest.

#include <functional>

#include "Base/DateTime.h"
#include "Engine/Network/WebRequest.h"
#include "Sdk/Core/Net/StavoWebRequestImplementation/IStavoWebRequestProxy.h"

namespace Qalvi::Core::Net::StavoWebRequestImplementation {

using StavoWebRequestProxyFactory = std::function<std::unique_ptr<IStavoWebRequestProxy>()>;

class StavoWebRequestProxy final : public IStavoWebRequestProxy {
 public:
  static std::unique_ptr<IStavoWebRequestProxy> CreateProxy() { return std::make_unique<StavoWebRequestProxy>(); }

  void InitializeStavoWebRequestProxy(const std::string& url, const std::string& methodVerb) override;
  void SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw> handler) override;
  void SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer> handler) override;
  const stavo::DownloadHandlerBuffer* downloadHandler() const override;
  float uploadProgress() const override;
  float downloadProgress() const override;
  std::int64_t responseCode() const override;
  std::optional<std::string> error() const override;
  stavo::WebRequestError requestError() override;
  bool isDone() const override;
  void Dispose() override { request_.reset(); }
  StringMap GetResponseHeaders() const override;
  void Send() override;
  void SetRequestHeader(const std::string& name, const std::string& value) override;
  std::int32_t timeout() const override;
  void SetTimeout(std::int32_t seconds) override;
  bool IsTimedOut() const override;

 private:
  std::unique_ptr<stavo::WebRequest> request_;
  bool isSent_ = false;
  sys::DateTime sendDateTime_;
  std::optional<stavo::WebRequestError> requestError_;
};

}  // namespace Qalvi::Core::Net::StavoWebRequestImplementation

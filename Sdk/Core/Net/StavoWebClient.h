#pragma once
// The web client over the engine's web requests: every request of the SDK goes through it.

#include <memory>

#include "Sdk/Core/Net/NetSettings.h"
#include "Sdk/Core/Net/StavoWebRequest.h"
#include "Sdk/Core/Net/WebClientBase.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

namespace Qalvi::Core::Net {

class StavoWebClient final : public WebClientBase {
 public:
  // Dispose() as well as the overridden Dispose(bool).
  using WebClientBase::Dispose;
  StavoWebClient(NetSettings settings, std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher);

  // Stands in for the engine's transfers of every later request; none: the engine's own.
  StavoWebRequest::ProxyFactory CreateStavoWebRequestProxy;

  RewriteHookFunc RewriteHook() const override { return rewriteHook_; }
  void SetRewriteHook(RewriteHookFunc hook) override { rewriteHook_ = std::move(hook); }
  bool HoldCompletion() const override { return holdCompletion_; }
  void SetHoldCompletion(bool hold) override { holdCompletion_ = hold; }
  std::shared_ptr<WebRequestBase> CreateRequest(const std::string& url,
                                                const std::optional<StringMap>& parameters) override;
  std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::string& url,
                                                std::optional<ByteArray> payload) override;

 protected:
  void Dispose(bool disposing) override;

 private:
  NetSettings settings_;
  std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher_;
  bool disposed_ = false;
  RewriteHookFunc rewriteHook_;
  bool holdCompletion_ = false;
};

}  // namespace Qalvi::Core::Net

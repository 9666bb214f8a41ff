#pragma once
// The HTTP client the SDK talks to: it makes requests and raises, once per request, the request's
// started, success and error events as its own. Clients are owned through std::shared_ptr.

#include <functional>
#include <memory>
#include <string>

#include "Sdk/Core/Net/WebRequestBase.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Net {

class WebClientBase : public Util::IDisposable, public std::enable_shared_from_this<WebClientBase> {
 public:
  using Event = WebRequestEvent<WebClientBase>;
  // Called by a request with itself right before it is sent; may change any of its properties.
  using RewriteHookFunc = std::function<void(WebRequestBase&)>;

  WebClientBase() = default;
  WebClientBase(const WebClientBase&) = delete;
  WebClientBase& operator=(const WebClientBase&) = delete;
  ~WebClientBase() override = default;

  void Dispose() final { Dispose(true); }

  Event& OnRequestStarted() { return onRequestStarted_; }
  Event& OnError() { return onError_; }
  Event& OnSuccess() { return onSuccess_; }

  virtual RewriteHookFunc RewriteHook() const = 0;
  virtual void SetRewriteHook(RewriteHookFunc hook) = 0;
  virtual bool HoldCompletion() const = 0;
  virtual void SetHoldCompletion(bool hold) = 0;
  // A form POST of the parameters (none: no body); null when the client cannot make requests.
  virtual std::shared_ptr<WebRequestBase> CreateRequest(const std::string& url,
                                                        const std::optional<StringMap>& parameters) = 0;
  virtual std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::string& url,
                                                        std::optional<ByteArray> payload) = 0;

 protected:
  virtual void Dispose(bool /*disposing*/) {}
  void ClearEvents() {
    onRequestStarted_.Clear();
    onError_.Clear();
    onSuccess_.Clear();
  }
  // Each of the request's three events reaches this client's event of the same name once, the client
  // as sender; with a logger the client's handlers are isolated from each other. The client is held
  // weakly: a request may outlive it.
  void ForwardEvents(WebRequestBase& request, QLogger::LoggerBase* isolatingLog = nullptr);

 private:
  Event onRequestStarted_;
  Event onError_;
  Event onSuccess_;
};

}  // namespace Qalvi::Core::Net

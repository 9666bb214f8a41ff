/*
 * Lets a concrete adapter supply just ProcessRequest and still offer these operations to its
 * callers. The routine receives a finished request, with the timeout already chosen, and can
 * report its answer through ProcessResponse. Send reads the protected timeout and controller at
 * each call, so a subclass that changes them affects later requests, not those already started.
 */
#pragma once
// The common half of the routine-driven adapters: the five operations build a RequestData and start
// the subclass's request routine on the routine controller.

#include <memory>
#include <optional>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/ICoroutineController.h"
#include "Source/Framework/Core/Network/Http/IHttpAdapter.h"
#include "Source/Framework/Core/Network/Http/RequestData.h"

namespace TovelGames::Framework::Core::Network {

// The virtual base gives a class that reaches IHttpAdapter by several paths a single copy of it.
class AbstractHttpAdapter : public virtual IHttpAdapter {
 public:
  // Default arguments follow the static type of the call, so a call through IHttpAdapter uses the
  // defaults declared there, not these.
  void Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes = false,
           bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
           std::optional<float> timeoutOverride = std::nullopt) override;
  // A bare std::nullopt as payload fits both Post overloads and does not compile; name the
  // optional's type. The same holds for Put.
  void Post(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
            bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
            std::optional<float> timeoutOverride = std::nullopt) override;
  // An empty text means no body here, unlike an empty byte payload.
  void Post(const std::string& url, std::optional<std::string> payload, HttpResponseHandler callback,
            bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
            std::optional<float> timeoutOverride = std::nullopt) override;
  void Put(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
           bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
           std::optional<float> timeoutOverride = std::nullopt) override;
  void Put(const std::string& url, std::optional<std::string> payload, HttpResponseHandler callback,
           bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
           std::optional<float> timeoutOverride = std::nullopt) override;

  // Hands the answer to the request's callback, when it has one.
  static void ProcessResponse(const RequestData& request, const ResponseData& response);

 protected:
  AbstractHttpAdapter(std::shared_ptr<ICoroutineController> coroutineController, float timeoutSeconds);

  // The frame routine that carries out one request; it owns the request.
  virtual stavo::Routine ProcessRequest(std::unique_ptr<RequestData> request) = 0;

  // In seconds; used by each request that brings no override.
  float timeoutValue;
  // Shared ownership keeps the controller alive at least as long as the adapter.
  std::shared_ptr<ICoroutineController> _coroutineController;

 private:
  // Every operation ends here, so a new request setting has one place to be filled in.
  void Send(HttpMethod method, const std::string& url, std::optional<HttpBytes> body, HttpResponseHandler callback,
            bool onlyBytes, bool includeHttpHeadersInCallback, std::optional<HttpHeaders> headers,
            std::optional<float> timeoutOverride);
};

}  // namespace TovelGames::Framework::Core::Network

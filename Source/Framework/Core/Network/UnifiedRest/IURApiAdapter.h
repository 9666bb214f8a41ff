/*
 * Lets callers work with their own response classes while the adapter behind handles one base
 * class. Typed Get, Post and Put pass to the typed Send, which pairs the response's type key and
 * factory with a success handler wrapped to take the base class, and hands both to the virtual
 * Send. An adapter implements only that Send and the cache flush. A class that declares its own
 * Send hides the typed one, so direct typed calls to it go through a pointer to this interface.
 */
#pragma once
// The unified REST pipeline as clients reach it. The typed operations funnel into Send, which knows
// the response class only through URResponseKind.

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

#include "Source/Framework/Core/Network/UnifiedRest/IURApiLifecycle.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiHandlers.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"
#include "Source/Framework/Core/Network/UnifiedRest/URRequestType.h"

namespace TovelGames::Framework::Core::Network {

// The response class of a call: the key of its cache entry and how to create it.
struct URResponseKind {
  std::type_index type;
  // URApiAdapter calls this for each accepted answer, cached ones included, so two callers do not
  // share one response object.
  std::function<std::shared_ptr<URBaseResponse>()> create;

  template <class TResponse>
    requires std::derived_from<TResponse, URBaseResponse>
  static URResponseKind Of() {
    // TResponse needs a default constructor; its fields are filled in later, from the answer.
    return {typeid(TResponse), [] { return std::make_shared<TResponse>(); }};
  }
};

class IURApiAdapter {
 public:
  virtual ~IURApiAdapter() = default;

  template <class TRequest, class TResponse>
    requires std::derived_from<TRequest, URBaseRequest>
  void Get(std::shared_ptr<TRequest> request, URApiHandlers::OnSuccess<TResponse> successResponseHandler,
           URApiHandlers::OnError errorResponseHandler, std::shared_ptr<IURApiLifecycle> lifecycleHandler = nullptr) {
    // Naming TResponse selects the typed Send below, since the virtual one takes no template
    // argument.
    Send<TResponse>(URRequestType::Get, std::move(request), std::move(successResponseHandler),
                    std::move(errorResponseHandler), std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse>
    requires std::derived_from<TRequest, URBaseRequest>
  void Post(std::shared_ptr<TRequest> request, URApiHandlers::OnSuccess<TResponse> successResponseHandler,
            URApiHandlers::OnError errorResponseHandler, std::shared_ptr<IURApiLifecycle> lifecycleHandler = nullptr) {
    Send<TResponse>(URRequestType::Post, std::move(request), std::move(successResponseHandler),
                    std::move(errorResponseHandler), std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse>
    requires std::derived_from<TRequest, URBaseRequest>
  void Put(std::shared_ptr<TRequest> request, URApiHandlers::OnSuccess<TResponse> successResponseHandler,
           URApiHandlers::OnError errorResponseHandler, std::shared_ptr<IURApiLifecycle> lifecycleHandler = nullptr) {
    Send<TResponse>(URRequestType::Put, std::move(request), std::move(successResponseHandler),
                    std::move(errorResponseHandler), std::move(lifecycleHandler));
  }
  // Any of the three, with its response type.
  template <class TResponse>
  void Send(URRequestType requestType, std::shared_ptr<URBaseRequest> request,
            URApiHandlers::OnSuccess<TResponse> successResponseHandler, URApiHandlers::OnError errorResponseHandler,
            std::shared_ptr<IURApiLifecycle> lifecycleHandler) {
    // The kind and the wrapped handler must come from the same TResponse, because the wrapper
    // casts back without a run-time check.
    Send(requestType, std::move(request), URResponseKind::Of<TResponse>(),
         Erase<TResponse>(std::move(successResponseHandler)), std::move(errorResponseHandler),
         std::move(lifecycleHandler));
  }

  // Empties the cache of every client.
  virtual void FlushInMemoryCache() = 0;

  // The one send routine. Refusals and cache hits answer inside the call, network answers later.
  virtual void Send(URRequestType requestType, std::shared_ptr<URBaseRequest> request, URResponseKind responseKind,
                    URApiHandlers::OnSuccess<URBaseResponse> successResponseHandler,
                    URApiHandlers::OnError errorResponseHandler,
                    std::shared_ptr<IURApiLifecycle> lifecycleHandler) = 0;

 private:
  template <class TResponse>
  static URApiHandlers::OnSuccess<URBaseResponse> Erase(URApiHandlers::OnSuccess<TResponse> handler) {
    // The wrapper itself is not empty even when the handler is, so the test has to be made in
    // here; an adapter testing the wrapper would find it set, and calling the empty handler would
    // throw std::bad_function_call.
    return [handler = std::move(handler)](std::shared_ptr<URBaseResponse> response, const std::string& text) {
      if (handler) handler(std::static_pointer_cast<TResponse>(std::move(response)), text);
    };
  }
};

}  // namespace TovelGames::Framework::Core::Network

/*
 * Leads the many call forms into one private Send. Calls given bytes, a data object or only
 * options first build a request through CreateRequest and SetupRequest, while a request made by
 * the caller goes on as it is. Send wraps the two callbacks into the adapter's handler types and
 * passes everything to the adapter. The task forms run the matching callback form inside AsTask,
 * which completes a task from the callbacks. Apart from the adapter the object keeps no state, so
 * calls do not affect each other here.
 */
#pragma once
// The base of every unified REST client: creates and sets up requests and offers each call in a
// callback form and a task form. Exactly one of the two callbacks runs per call: inside the call for
// refusals and cache hits, frames later for network answers. An absent callback drops its outcome.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/UnifiedRest/IURApiAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiError.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiException.h"

namespace TovelGames::Framework::Core::Network {

// Requests are excluded so that a shared_ptr to a request selects the overload that sends it as it
// is, and not the one that would wrap it as the body of another request.
template <class TData>
concept URRequestData = std::derived_from<TData, URBaseObject> && !std::derived_from<TData, URBaseRequest>;

class URApiInternalAbstract {
 public:
  // Narrower than the adapter's handler: the body text is left out, and SuccessHandler bridges the
  // two.
  template <class TResponse>
  using OnSuccess = std::function<void(std::shared_ptr<TResponse> response)>;
  using OnFail = std::function<void(const URApiError& error)>;
  using Token = std::shared_ptr<const JwtTokenAbstract>;
  using Lifecycle = std::shared_ptr<IURApiLifecycle>;
  template <class TResponse>
  using ResponseTask = sys::Task<std::shared_ptr<TResponse>>;

  virtual ~URApiInternalAbstract() = default;

  // --- GET
  template <class TRequest, class TResponse>
  void Get(OnSuccess<TResponse> onSuccess, OnFail onFail, URRequestOptionsFlags options = URRequestOptionsFlags::Default,
           Token token = nullptr, std::optional<float> timeout = std::nullopt, Lifecycle lifecycleHandler = nullptr) {
    // The lifecycle is copied here, not moved, because CreateRequest reads the same handle within
    // this call and C++ does not fix the order in which arguments are evaluated.
    Get<TRequest, TResponse>(CreateRequest<TRequest>(options, std::move(token), timeout, lifecycleHandler),
                             std::move(onSuccess), std::move(onFail), lifecycleHandler);
  }
  template <class TRequest, class TResponse>
  void Get(std::shared_ptr<TRequest> request, OnSuccess<TResponse> onSuccess, OnFail onFail,
           Lifecycle lifecycleHandler = nullptr) {
    // The request is sent as the caller set it up: SetupRequest is not run, so its options, token
    // and time-out stay as they are and OnSetBody is not called.
    Send<TResponse>(URRequestType::Get, std::move(request), std::move(onSuccess), std::move(onFail),
                    std::move(lifecycleHandler));
  }

  // --- POST and PUT: a body of bytes, a data object, or a request made by the caller
  template <class TRequest, class TResponse>
  void Post(HttpBytes data, OnSuccess<TResponse> onSuccess, OnFail onFail,
            URRequestOptionsFlags options = URRequestOptionsFlags::Default, Token token = nullptr,
            std::optional<float> timeout = std::nullopt, Lifecycle lifecycleHandler = nullptr) {
    // With bytes the body is taken as it is; no data object is checked and OnSetBody does not run.
    SendBytes<TRequest, TResponse>(URRequestType::Post, std::move(data), std::move(onSuccess), std::move(onFail),
                                   options, std::move(token), timeout, std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse, URRequestData TData>
  void Post(std::shared_ptr<TData> data, OnSuccess<TResponse> onSuccess, OnFail onFail,
            URRequestOptionsFlags options = URRequestOptionsFlags::Default, Token token = nullptr,
            std::optional<float> timeout = std::nullopt, Lifecycle lifecycleHandler = nullptr) {
    // TData is deduced from the pointer, so callers name only the request and response types. A
    // null pointer leads to an exception, not to onFail.
    SendData<TRequest, TResponse>(URRequestType::Post, std::move(data), std::move(onSuccess), std::move(onFail),
                                  options, std::move(token), timeout, std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse>
  void Post(std::shared_ptr<TRequest> request, OnSuccess<TResponse> onSuccess, OnFail onFail,
            Lifecycle lifecycleHandler = nullptr) {
    // A body must already be in the request; nothing on this path adds one.
    Send<TResponse>(URRequestType::Post, std::move(request), std::move(onSuccess), std::move(onFail),
                    std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse>
  void Put(HttpBytes data, OnSuccess<TResponse> onSuccess, OnFail onFail,
           URRequestOptionsFlags options = URRequestOptionsFlags::Default, Token token = nullptr,
           std::optional<float> timeout = std::nullopt, Lifecycle lifecycleHandler = nullptr) {
    SendBytes<TRequest, TResponse>(URRequestType::Put, std::move(data), std::move(onSuccess), std::move(onFail),
                                   options, std::move(token), timeout, std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse, URRequestData TData>
  void Put(std::shared_ptr<TData> data, OnSuccess<TResponse> onSuccess, OnFail onFail,
           URRequestOptionsFlags options = URRequestOptionsFlags::Default, Token token = nullptr,
           std::optional<float> timeout = std::nullopt, Lifecycle lifecycleHandler = nullptr) {
    // Takes the same steps as the Post form: the hook, the body, the object's check, then the
    // send.
    SendData<TRequest, TResponse>(URRequestType::Put, std::move(data), std::move(onSuccess), std::move(onFail),
                                  options, std::move(token), timeout, std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse>
  void Put(std::shared_ptr<TRequest> request, OnSuccess<TResponse> onSuccess, OnFail onFail,
           Lifecycle lifecycleHandler = nullptr) {
    Send<TResponse>(URRequestType::Put, std::move(request), std::move(onSuccess), std::move(onFail),
                    std::move(lifecycleHandler));
  }

  // --- Task forms: faulted with URApiException (ApiError set) on failure, or with what the call threw.
  template <class TRequest, class TResponse>
  ResponseTask<TResponse> GetAsync(URRequestOptionsFlags options = URRequestOptionsFlags::Default,
                                   Token token = nullptr, std::optional<float> timeout = std::nullopt,
                                   Lifecycle lifecycleHandler = nullptr) {
    // Capturing by reference works because AsTask runs this lambda before it returns, while the
    // parameters still exist.
    return AsTask<TResponse>([&](OnSuccess<TResponse> onSuccess, OnFail onFail) {
      Get<TRequest, TResponse>(std::move(onSuccess), std::move(onFail), options, token, timeout, lifecycleHandler);
    });
  }
  template <class TRequest, class TResponse>
  ResponseTask<TResponse> GetAsync(std::shared_ptr<TRequest> request, Lifecycle lifecycleHandler = nullptr) {
    return AsTask<TResponse>([&](OnSuccess<TResponse> onSuccess, OnFail onFail) {
      // Naming the request type and passing the pointer first selects the overload that creates no
      // new request.
      Get<TRequest, TResponse>(request, std::move(onSuccess), std::move(onFail), lifecycleHandler);
    });
  }
  template <class TRequest, class TResponse, class TBody>
  ResponseTask<TResponse> PostAsync(TBody data, URRequestOptionsFlags options = URRequestOptionsFlags::Default,
                                    Token token = nullptr, std::optional<float> timeout = std::nullopt,
                                    Lifecycle lifecycleHandler = nullptr) {
    // The type of data decides the form: HttpBytes goes to the byte overload of Post, and a
    // shared_ptr to a data object to the one that checks the object.
    return AsTask<TResponse>([&](OnSuccess<TResponse> onSuccess, OnFail onFail) {
      // Moving data out is allowed because AsTask runs the lambda just once.
      Post<TRequest, TResponse>(std::move(data), std::move(onSuccess), std::move(onFail), options, token, timeout,
                                lifecycleHandler);
    });
  }
  template <class TRequest, class TResponse>
  ResponseTask<TResponse> PostAsync(std::shared_ptr<TRequest> request, Lifecycle lifecycleHandler = nullptr) {
    return AsTask<TResponse>([&](OnSuccess<TResponse> onSuccess, OnFail onFail) {
      Post<TRequest, TResponse>(request, std::move(onSuccess), std::move(onFail), lifecycleHandler);
    });
  }
  template <class TRequest, class TResponse, class TBody>
  ResponseTask<TResponse> PutAsync(TBody data, URRequestOptionsFlags options = URRequestOptionsFlags::Default,
                                   Token token = nullptr, std::optional<float> timeout = std::nullopt,
                                   Lifecycle lifecycleHandler = nullptr) {
    // Works as PostAsync does; a data object that fails its check faults the task through onFail,
    // without anything being sent.
    return AsTask<TResponse>([&](OnSuccess<TResponse> onSuccess, OnFail onFail) {
      Put<TRequest, TResponse>(std::move(data), std::move(onSuccess), std::move(onFail), options, token, timeout,
                               lifecycleHandler);
    });
  }
  template <class TRequest, class TResponse>
  ResponseTask<TResponse> PutAsync(std::shared_ptr<TRequest> request, Lifecycle lifecycleHandler = nullptr) {
    // A null request makes URApiAdapter throw, and AsTask turns that into a faulted task.
    return AsTask<TResponse>([&](OnSuccess<TResponse> onSuccess, OnFail onFail) {
      Put<TRequest, TResponse>(request, std::move(onSuccess), std::move(onFail), lifecycleHandler);
    });
  }

  // Empties the shared cache, for every client.
  void FlushInMemoryCache() { _adapter->FlushInMemoryCache(); }

  // The data object's own check; on failure logs at Error, calls onFail with InvalidRequest and the
  // object's message, and answers false.
  bool ValidateBaseObject(const URBaseObject& object, const std::type_info& dataType, const OnFail& onFail) const;

 protected:
  // Sends through the shared adapter.
  URApiInternalAbstract();
  // For a client with a pipeline, and so a cache, of its own. The adapter must not be null, since
  // it is called without a test.
  explicit URApiInternalAbstract(std::shared_ptr<IURApiAdapter> adapter);

  template <class TRequest>
    requires std::derived_from<TRequest, URBaseRequest>
  std::shared_ptr<TRequest> CreateRequest(URRequestOptionsFlags options, Token token, std::optional<float> timeout,
                                          const Lifecycle& lifecycleHandler) {
    // TRequest needs a default constructor; whatever that sets stays unless SetupRequest replaces
    // it.
    auto request = std::make_shared<TRequest>();
    // The null body means there is none, so neither OnSetBody nor SetBody is called.
    SetupRequest(*request, options, std::move(token), timeout, nullptr, lifecycleHandler);
    return request;
  }
  // The content type stays unset.
  template <class TRequest>
    requires std::derived_from<TRequest, URBaseRequest>
  std::shared_ptr<TRequest> CreateRequest(HttpBytes data, URRequestOptionsFlags options, Token token,
                                          std::optional<float> timeout, const Lifecycle& lifecycleHandler) {
    std::shared_ptr<TRequest> request = CreateRequest<TRequest>(options, std::move(token), timeout, lifecycleHandler);
    // The bytes are added after the setup, which sees a request without a body; this is why the
    // lifecycle gets no OnSetBody for them.
    request->SetBody(std::optional<HttpBytes>(std::move(data)));
    return request;
  }
  // URApiException "Provided cannot be null." for an absent data object.
  template <class TRequest>
    requires std::derived_from<TRequest, URBaseRequest>
  std::shared_ptr<TRequest> CreateRequest(URBaseObject* data, URRequestOptionsFlags options, Token token,
                                          std::optional<float> timeout, const Lifecycle& lifecycleHandler) {
    auto request = std::make_shared<TRequest>();
    // The cast picks the SetBody overload for objects, which throws for null. Without this line
    // SetupRequest would take the null as "no body" and the request would go out empty.
    if (data == nullptr) request->SetBody(static_cast<const Infra::SerializableBaseObject*>(nullptr));
    // Here the hook may change the caller's own data object, not a copy of it.
    SetupRequest(*request, options, std::move(token), timeout, data, lifecycleHandler);
    return request;
  }

  // Options and token; the lifecycle's OnSetBody and then the body when one is given; the time-out
  // when one is given.
  virtual void SetupRequest(URBaseRequest& request, URRequestOptionsFlags options, Token token,
                            std::optional<float> timeout, URBaseObject* body, const Lifecycle& lifecycleHandler);

  // typeid of *this gives the run-time class, so each client logs under its own name and not under
  // this base.
  const Logging::Logger& logger() const { return Logging::Logger::Factory::Create(typeid(*this)); }

 private:
  template <class TResponse>
  static URApiHandlers::OnSuccess<TResponse> SuccessHandler(OnSuccess<TResponse> onSuccess) {
    // The adapter's text argument ends here. The handler is moved into the closure, which may run
    // long after the call has returned.
    return [onSuccess = std::move(onSuccess)](std::shared_ptr<TResponse> response, const std::string&) {
      if (onSuccess) onSuccess(std::move(response));
    };
  }
  // Static, so the handler holds no pointer to the client and an answer may arrive after the
  // client is gone.
  static URApiHandlers::OnError ErrorHandler(OnFail onFail);

  template <class TResponse>
  void Send(URRequestType requestType, std::shared_ptr<URBaseRequest> request, OnSuccess<TResponse> onSuccess,
            OnFail onFail, Lifecycle lifecycleHandler) {
    // Both callbacks are wrapped even when empty; the wrappers test them, and an absent one lets
    // its outcome pass silently.
    _adapter->Send<TResponse>(requestType, std::move(request), SuccessHandler<TResponse>(std::move(onSuccess)),
                              ErrorHandler(std::move(onFail)), std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse>
  void SendBytes(URRequestType requestType, HttpBytes data, OnSuccess<TResponse> onSuccess, OnFail onFail,
                 URRequestOptionsFlags options, Token token, std::optional<float> timeout, Lifecycle lifecycleHandler) {
    Send<TResponse>(requestType, CreateRequest<TRequest>(std::move(data), options, std::move(token), timeout,
                                                         lifecycleHandler),
                    std::move(onSuccess), std::move(onFail), std::move(lifecycleHandler));
  }
  template <class TRequest, class TResponse, URRequestData TData>
  void SendData(URRequestType requestType, std::shared_ptr<TData> data, OnSuccess<TResponse> onSuccess,
                OnFail onFail, URRequestOptionsFlags options, Token token, std::optional<float> timeout,
                Lifecycle lifecycleHandler) {
    // Comes before the check for two reasons: a null data pointer throws in here, before it is
    // dereferenced below, and OnSetBody has made its changes by the time the object is validated.
    std::shared_ptr<TRequest> request = CreateRequest<TRequest>(data.get(), options, std::move(token), timeout,
                                                                lifecycleHandler);
    // ValidateBaseObject has already called onFail, so a plain return is enough; reporting again
    // would run the callback twice. It also needs onFail intact, which is why the handler is moved
    // only in the send below.
    if (!ValidateBaseObject(*data, typeid(TData), onFail)) return;
    Send<TResponse>(requestType, std::move(request), std::move(onSuccess), std::move(onFail),
                    std::move(lifecycleHandler));
  }

  // Turns a callback call into a task. The call starts at once, on the caller's thread. For a
  // refusal or a cache hit the callbacks run inside it, so the returned task is already complete;
  // for a network answer it completes later.
  template <class TResponse, class Call>
  static ResponseTask<TResponse> AsTask(Call&& call) {
    sys::TaskCompletionSource<std::shared_ptr<TResponse>> source;
    try {
      // The callbacks take copies of source, because a network answer arrives after this function
      // has returned and a reference would dangle.
      call([source](std::shared_ptr<TResponse> response) mutable { source.TrySetResult(std::move(response)); },
           [source](const URApiError& error) mutable {
             // The exception gets its own copy of the error, since the reference is good only
             // during the callback. Nothing is being thrown at this point, so the pointer is made
             // directly.
             source.TrySetException(std::make_exception_ptr(URApiException(error)));
           });
    } catch (...) {
      // What the call throws before any answer, such as the exception for a null data object,
      // reaches the awaiting code through the task and not the code that started the call.
      source.TrySetException(std::current_exception());
    }
    return source.GetTask();
  }

  // Owned jointly: clients made with the default constructor all point to the same adapter, so
  // flushing through one of them empties the cache of the others too.
  std::shared_ptr<IURApiAdapter> _adapter;
};

}  // namespace TovelGames::Framework::Core::Network

#pragma once
// The base of the signed REST clients' adapters. Requests are JSON envelopes; an answer reaches the
// success handler only when its "header" is the signature of its own values under the shared secret.
// Every call ends in exactly one of the two handlers, except the misuse it throws for (an empty path,
// no base URL for the environment).

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Json/JsonExtensions.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/Http/IHttpAdapter.h"
#include "Source/Framework/Core/Network/SignedRest/RestAdapterData.h"
#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"
#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"
#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"
#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"

namespace TovelGames::Framework::Core::Network {

class AbstractApiAdapter {
 public:
  using QueryParameters = sys::OrderedMap<std::string, std::string>;

  virtual ~AbstractApiAdapter() = default;
  AbstractApiAdapter(const AbstractApiAdapter&) = delete;
  AbstractApiAdapter& operator=(const AbstractApiAdapter&) = delete;

  template <class TResponse>
    requires std::derived_from<TResponse, RestBaseResponse>
  void Get(std::string_view path, const QueryParameters& parameters,
           RestConsts::InternalSuccessHandler<TResponse> successHandler, RestConsts::InternalErrorHandler errorHandler,
           bool skipValidation = false) {
    Send(Call{HttpMethod::GET, path, &parameters, std::nullopt,
              AnswerOf<TResponse>(std::move(successHandler), std::move(errorHandler), skipValidation),
              std::nullopt});
  }

  template <class TRequest, class TResponse>
    requires std::derived_from<TRequest, RestBaseRequest> && std::derived_from<TResponse, RestBaseResponse>
  void Post(const TRequest& request, std::string_view path,
            RestConsts::InternalSuccessHandler<TResponse> successHandler,
            RestConsts::InternalErrorHandler errorHandler, bool skipValidation = false) {
    Send(Call{HttpMethod::POST, path, nullptr, request.ToJson(),
              AnswerOf<TResponse>(std::move(successHandler), std::move(errorHandler), skipValidation),
              std::nullopt});
  }

  // The same POST with these request headers, asking the transport for the answer's headers.
  template <class TRequest, class TResponse>
    requires std::derived_from<TRequest, RestBaseRequest> && std::derived_from<TResponse, RestBaseResponse>
  void PostWithHeaders(const TRequest& request, std::string_view path, HttpHeaders headers,
                       RestConsts::InternalSuccessHandler<TResponse> successHandler,
                       RestConsts::InternalErrorHandler errorHandler, bool skipValidation = false) {
    Send(Call{HttpMethod::POST, path, nullptr, request.ToJson(),
              AnswerOf<TResponse>(std::move(successHandler), std::move(errorHandler), skipValidation),
              std::move(headers)});
  }

  template <class TRequest, class TResponse>
    requires std::derived_from<TRequest, RestBaseRequest> && std::derived_from<TResponse, RestBaseResponse>
  void Put(const TRequest& request, std::string_view path,
           RestConsts::InternalSuccessHandler<TResponse> successHandler, RestConsts::InternalErrorHandler errorHandler,
           bool skipValidation = false) {
    Send(Call{HttpMethod::PUT, path, nullptr, request.ToJson(),
              AnswerOf<TResponse>(std::move(successHandler), std::move(errorHandler), skipValidation),
              std::nullopt});
  }

  // Passes when validation is switched off (for the adapter or the call) or the signature matches.
  bool ValidateApiSuccessResponse(const RestBaseResponse* successResponse, bool skipValidation) const;
  // At Info, without the bodies: the method, path, status, sizes and the answer's fingerprint.
  void LogRequest(std::string_view httpMethod, std::string_view apiEndpointUrl, std::size_t requestBytes,
                  std::string_view sdkVersion) const;
  void LogResponse(std::string_view httpMethod, std::string_view apiEndpointUrl, std::size_t requestBytes,
                   const ResponseData& response) const;

 protected:
  // adapterType names the logger (the concrete adapter's type).
  AbstractApiAdapter(const std::type_info& adapterType, RestAdapterData adapterData,
                     std::shared_ptr<IHttpAdapter> httpAdapter);

  const Logging::Logger& logger;
  std::shared_ptr<IHttpAdapter> httpAdapter;
  std::shared_ptr<const RestAdapterData> adapterData;

 private:
  // Reads a success body as the call's answer type; none when it is not that type's JSON.
  using ResponseReader = std::function<std::shared_ptr<RestBaseResponse>(const std::string& body)>;
  using SuccessHandler = std::function<void(std::shared_ptr<RestBaseResponse>)>;

  // What the answer needs; the transport's callback holds it, so it outlives neither call nor adapter.
  struct Answer {
    ResponseReader reader;
    SuccessHandler successHandler;
    RestConsts::InternalErrorHandler errorHandler;
    bool skipValidation;
  };

  struct Call {
    HttpMethod method;
    std::string_view path;
    const QueryParameters* parameters;
    std::optional<std::string> requestJson;
    Answer answer;
    // Sent as they are; with them the answer's headers are asked for as well.
    std::optional<HttpHeaders> headers;
  };

  // Reads the body as TResponse and hands it on as one.
  template <class TResponse>
  static Answer AnswerOf(RestConsts::InternalSuccessHandler<TResponse> successHandler,
                         RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
    ResponseReader reader = [](const std::string& body) -> std::shared_ptr<RestBaseResponse> {
      std::optional<TResponse> read = Json::JsonExtensions::Deserialize<TResponse>(body);
      if (!read) return nullptr;
      return std::make_shared<TResponse>(std::move(*read));
    };
    SuccessHandler typed = [handler = std::move(successHandler)](std::shared_ptr<RestBaseResponse> response) {
      if (handler) handler(std::static_pointer_cast<TResponse>(std::move(response)));
    };
    return Answer{std::move(reader), std::move(typed), std::move(errorHandler), skipValidation};
  }

  void Send(Call call);
  void EnsurePathIsValid(std::string_view path) const;
  static void ProcessResponse(const Logging::Logger& logger, const RestAdapterData& adapterData,
                              const ResponseData& responseData, const Answer& answer);
};

}  // namespace TovelGames::Framework::Core::Network

/*
 * Takes a request through validation, URL filling, cache lookup, headers and transport, and its
 * answer through acceptance, reading and checking. Send gathers the handlers, flags and cache of
 * one call in a PendingCall, and a cached answer enters the same HandleAnswer as one from the
 * network. From there one path leads to the success handler and the others to Fail. The cache is
 * shared between the adapter and its pending calls, while the request is changed in place as its
 * headers are filled.
 */
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"

#include <span>
#include <string>
#include <utility>
#include <variant>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Base/LogRedaction.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/URWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiUtils.h"
#include "Source/Framework/Core/Network/UnifiedRest/URCommonConsts.h"

namespace TovelGames::Framework::Core::Network {
namespace {

// One call from the moment its answer is known: everything the answer handling needs.
struct PendingCall {
  std::shared_ptr<URBaseRequest> request;
  URResponseKind responseKind;
  URApiHandlers::OnSuccess<URBaseResponse> onSuccess;
  URApiHandlers::OnError onError;
  std::shared_ptr<IURApiLifecycle> lifecycle;
  // Owned jointly, so an answer that arrives after its adapter is gone still has a cache to store
  // into.
  std::shared_ptr<URResponseCache> cache;
  bool cached;
  // Has an effect only when cached is set too.
  bool forced;

  void Fail(HttpError errorType, const std::optional<std::string>& message,
            const std::optional<std::string>& responseText, std::optional<std::int64_t> status) const {
    // Without an error handler the failure is dropped here.
    if (onError) onError(std::make_shared<URErrorResponse>(request, errorType, message), responseText, status);
  }

  // An error of a 200 answer: the message is the response text too.
  void FailAccepted(const std::string& message, std::int64_t status) const {
    Fail(HttpError::InvalidResponse, message, message, status);
  }

  void HandleAnswer(const ResponseData& answer) const {
    HttpError refusal = HttpError::None;
    std::optional<std::string> refusalMessage;
    const bool completed = answer.ErrorType == HttpError::None;
    // The request judges only answers that completed; when it says no, refusal and refusalMessage
    // go to Fail below.
    if (completed && request->AcceptResponse(answer, refusal, refusalMessage)) {
      HandleAccepted(answer);
      return;
    }
    // With both cache flags a refused answer is kept as well. A later hit comes through this
    // method again and is judged by that call's own request. A transport failure is not kept.
    if (completed && cached && forced) cache->Store(responseKind.type, answer);
    if (!completed) {
      Fail(answer.ErrorType, answer.ErrorMessage, answer.Body, answer.StatusCode);
    } else {
      Fail(refusal, refusalMessage, answer.Body, answer.StatusCode);
    }
  }

  void HandleAccepted(const ResponseData& answer) const {
    // An answer without a body is read as empty text.
    const std::string body = answer.Body.value_or("");
    std::shared_ptr<URBaseResponse> response = responseKind.create();
    // Status, headers, request and raw body are in place before the JSON is read and before the
    // lifecycle sees the response.
    response->StatusCode = answer.StatusCode;
    response->Headers = answer.Headers;
    response->SetRequest(request);
    response->SetRawResponse(answer.RawBody);
    if (!response->PopulateFromJson(body)) {
      // Callers log the text at Warn or Error, and a body carries player ids and tokens.
      FailAccepted("Response could not be deserialized. Data='" + sys::LogRedaction::SizeAndFingerprint(body) + "'",
                   answer.StatusCode);
      return;
    }
    // Runs before both checks, so they judge the response with the hook's changes in it.
    if (lifecycle) lifecycle->OnReceiveResponse(*response);
    std::optional<std::string> message;
    if (!response->Validate(message)) {
      FailAccepted("Response could not be validated. Message='" + message.value_or("") + "'", answer.StatusCode);
      return;
    }
    if (lifecycle && !lifecycle->ValidateResponse(*response, message)) {
      FailAccepted("Response could not be validated trough the Lifecycle. Message='" + message.value_or("") + "'",
                   answer.StatusCode);
      return;
    }
    // Kept only once it has been read and validated: an unreadable answer kept would fail every later
    // call of its kind for the rest of the process.
    if (cached) cache->Store(responseKind.type, answer);
    // Comes after the store, so a handler that at once asks for the same kind with caching on can
    // already find the answer.
    if (onSuccess) onSuccess(std::move(response), body);
  }
};

std::string RequestTypeName(URRequestType requestType) {
  switch (requestType) {
    case URRequestType::Get: return "Get";
    case URRequestType::Post: return "Post";
    case URRequestType::Put: return "Put";
  }
  // A value outside the three cases is shown as its number, 7 as "7".
  return std::to_string(static_cast<std::int32_t>(requestType));
}

}  // namespace

URApiAdapter::URApiAdapter(std::shared_ptr<IURWebRequestHttpAdapter> httpAdapter)
    : _httpAdapter(httpAdapter ? std::move(httpAdapter)
                               : std::make_shared<URWebRequestHttpAdapter>(std::make_shared<CoroutineController>(),
                                                                           URCommonConsts::HttpTimeout)),
      _logger(Logging::Logger::Factory::Create<URApiAdapter>()) {}

const std::shared_ptr<URApiAdapter>& URApiAdapter::Shared() {
  // A function-local static is built once, on the first call, and later calls return the same
  // instance.
  static const std::shared_ptr<URApiAdapter> instance = std::make_shared<URApiAdapter>();
  return instance;
}

// Clears the cache object instead of replacing it, since calls in flight hold the same one; their
// answers can fill it again after the flush.
void URApiAdapter::FlushInMemoryCache() { _cachedResponse->Clear(); }

void URApiAdapter::LogInfo(const std::string& message) const { _logger.Info(message); }

void URApiAdapter::LogInfo(const std::string& message, const std::vector<sys::Object>& parameters) const {
  // Saves the formatting when Info is switched off.
  if (!_logger.IsLoggable(Logging::LogLevel::Info)) return;
  try {
    _logger.Info(sys::Format(message, std::span<const sys::Object>(parameters)));
  } catch (const sys::FormatException&) {
    // A text whose placeholders do not fit the parameters is logged unformatted, so logging does
    // not fail the caller.
    _logger.Info(message);
  }
}

void URApiAdapter::Send(URRequestType requestType, std::shared_ptr<URBaseRequest> request,
                        URResponseKind responseKind, URApiHandlers::OnSuccess<URBaseResponse> successResponseHandler,
                        URApiHandlers::OnError errorResponseHandler,
                        std::shared_ptr<IURApiLifecycle> lifecycleHandler) {
  // A null request throws and runs no handler, unlike the refusals below.
  if (!request) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'request')");
  const URRequestOptionsFlags options = request->Options();
  // Lives on the heap because a network answer comes after Send has returned. The request is
  // copied in, not moved, as the steps below still use it.
  const auto call = std::make_shared<PendingCall>(PendingCall{
      request, std::move(responseKind), std::move(successResponseHandler), std::move(errorResponseHandler),
      lifecycleHandler, _cachedResponse, HasFlag(options, URRequestOptionsFlags::CacheInMemory),
      HasFlag(options, URRequestOptionsFlags::ForcedCache)});
  // Captures call by reference, which holds only while Send runs; the transport callback below
  // takes a copy instead.
  const auto refuse = [&call](const std::string& message) {
    call->Fail(HttpError::InvalidRequest, message, message, std::nullopt);
  };

  if (!request->Validate()) {
    refuse("Request cannot be validated.");
    return;
  }
  const std::variant<std::string, URUrlInjectionFailure> injected =
      URApiUtils::InjectParametersToUrl(*request, request->Url());
  if (const auto* failure = std::get_if<URUrlInjectionFailure>(&injected)) {
    refuse(failure->message);
    return;
  }
  const std::string& url = std::get<std::string>(injected);

  if (call->cached) {
    // The lookup follows validation and URL filling, so a bad request is refused even when an
    // answer is stored. The key is the response type alone: two requests with different URLs but
    // the same response class share one entry. A hit skips the headers, the token and
    // OnSentRequest.
    if (const std::optional<ResponseData> hit = _cachedResponse->Find(call->responseKind.type)) {
      // The hit is a local copy, so handling it may store into the cache or flush it.
      call->HandleAnswer(*hit);
      return;
    }
  }

  // A reference to the request's own headers: whatever the steps below and OnSentRequest change
  // there is what the transport is given.
  HttpHeaders& headers = request->Headers();
  URApiUtils::SetHeaderParameters(*request, headers);
  if (request->Token()) headers.Set("Authorization", request->Token()->GetAuthorizationHeaderValue());
  if (request->ContentType()) headers.Set("Content-Type", *request->ContentType());
  if (lifecycleHandler) lifecycleHandler->OnSentRequest(*request);

  const bool includeHeaders = HasFlag(options, URRequestOptionsFlags::IncludeHeadersInResponse);
  HttpResponseHandler callback = [call](const ResponseData& answer) { call->HandleAnswer(answer); };
  switch (requestType) {
    case URRequestType::Get:
      _httpAdapter->Get(url, std::move(callback), false, includeHeaders, headers, request->Timeout());
      return;
    case URRequestType::Post:
      // Body() is read after OnSentRequest, so a body replaced by the hook is the one sent.
      _httpAdapter->Post(url, request->Body(), std::move(callback), includeHeaders, headers, request->Timeout());
      return;
    case URRequestType::Put:
      _httpAdapter->Put(url, request->Body(), std::move(callback), includeHeaders, headers, request->Timeout());
      return;
  }
  // The cases above all return, so only a value outside them gets here. It ends in an exception,
  // not in the error handler, and OnSentRequest has already run.
  throw sys::NotImplementedException(sys::Format("Request type is not implemented yet: {0}", RequestTypeName(requestType)));
}

}  // namespace TovelGames::Framework::Core::Network

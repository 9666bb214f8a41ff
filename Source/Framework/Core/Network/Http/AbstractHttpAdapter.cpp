/*
 * Funnels every Get, Post and Put into Send, which fills a RequestData and starts the subclass's
 * ProcessRequest routine with it. Text payloads become bytes first and then take the path of the
 * byte overloads. These calls return nothing, so an answer reaches the caller through the
 * callback, which ProcessResponse invokes.
 */
#include "Source/Framework/Core/Network/Http/AbstractHttpAdapter.h"

#include <utility>

namespace TovelGames::Framework::Core::Network {
namespace {

// An absent or empty text sends no body.
std::optional<HttpBytes> Utf8Body(const std::optional<std::string>& payload) {
  // Applies to text only: the byte overloads pass an empty but present payload on as a body of
  // zero length.
  if (!payload || payload->empty()) return std::nullopt;
  // The bytes are copied without conversion, so the text must already be UTF-8.
  return HttpBytes(payload->begin(), payload->end());
}

}  // namespace

// The controller must not be null, since Send uses it without a test.
AbstractHttpAdapter::AbstractHttpAdapter(std::shared_ptr<ICoroutineController> coroutineController,
                                         float timeoutSeconds)
    : timeoutValue(timeoutSeconds), _coroutineController(std::move(coroutineController)) {}

void AbstractHttpAdapter::Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes,
                              bool includeHttpHeadersInCallback, std::optional<HttpHeaders> headers,
                              std::optional<float> timeoutOverride) {
  // Sends no body, and is the one operation that lets the caller choose onlyBytes; the others pass
  // false.
  Send(HttpMethod::GET, url, std::nullopt, std::move(callback), onlyBytes, includeHttpHeadersInCallback,
       std::move(headers), timeoutOverride);
}

void AbstractHttpAdapter::Post(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
                               bool includeHttpHeadersInCallback, std::optional<HttpHeaders> headers,
                               std::optional<float> timeoutOverride) {
  Send(HttpMethod::POST, url, std::move(payload), std::move(callback), false, includeHttpHeadersInCallback,
       std::move(headers), timeoutOverride);
}

void AbstractHttpAdapter::Post(const std::string& url, std::optional<std::string> payload,
                               HttpResponseHandler callback, bool includeHttpHeadersInCallback,
                               std::optional<HttpHeaders> headers, std::optional<float> timeoutOverride) {
  // Utf8Body's result type selects the byte overload; passing the string itself on would call this
  // same method again.
  Post(url, Utf8Body(payload), std::move(callback), includeHttpHeadersInCallback, std::move(headers),
       timeoutOverride);
}

void AbstractHttpAdapter::Put(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
                              bool includeHttpHeadersInCallback, std::optional<HttpHeaders> headers,
                              std::optional<float> timeoutOverride) {
  Send(HttpMethod::PUT, url, std::move(payload), std::move(callback), false, includeHttpHeadersInCallback,
       std::move(headers), timeoutOverride);
}

void AbstractHttpAdapter::Put(const std::string& url, std::optional<std::string> payload,
                              HttpResponseHandler callback, bool includeHttpHeadersInCallback,
                              std::optional<HttpHeaders> headers, std::optional<float> timeoutOverride) {
  // The converted type leads to the byte overload here too.
  Put(url, Utf8Body(payload), std::move(callback), includeHttpHeadersInCallback, std::move(headers),
      timeoutOverride);
}

void AbstractHttpAdapter::ProcessResponse(const RequestData& request, const ResponseData& response) {
  // Calling an empty std::function would throw, so a request without a callback is let through
  // quietly.
  if (request.Callback) request.Callback(response);
}

void AbstractHttpAdapter::Send(HttpMethod method, const std::string& url, std::optional<HttpBytes> body,
                               HttpResponseHandler callback, bool onlyBytes, bool includeHttpHeadersInCallback,
                               std::optional<HttpHeaders> headers, std::optional<float> timeoutOverride) {
  // Held on the heap because the routine takes it over and may need it on later frames, after this
  // call and its arguments are gone.
  auto request = std::make_unique<RequestData>();
  request->Method = method;
  request->Url = url;
  request->Body = std::move(body);
  request->Headers = std::move(headers);
  request->Callback = std::move(callback);
  request->BinaryResponseOnly = onlyBytes;
  // The sense is reversed here: a caller who does not ask for headers gets IgnoreResponseHeaders
  // set to true.
  request->IgnoreResponseHeaders = !includeHttpHeadersInCallback;
  // With a default of 30, no override gives 30 and an override of 5 gives 5. An override of 0 is
  // present and stays 0.
  request->Timeout = timeoutOverride.value_or(timeoutValue);
  _coroutineController->Start(ProcessRequest(std::move(request)));
}

}  // namespace TovelGames::Framework::Core::Network

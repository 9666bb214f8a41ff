/*
 * Sends HTTP requests through one client shared by the whole process and returns tasks instead of
 * taking callbacks. Get, Post, Put and Send each build a message for Exchange, which sends it and
 * turns failures into the adapter's exception. The constructor makes the shared client, so an
 * adapter must be constructed before headers can be set or requests can succeed. While
 * SunsetActivation::IsPhase2() holds, no client is made or used and each request yields a failed
 * task.
 */
#include "Source/Framework/Core/Network/Http/AsyncHttpAdapter.h"

#include <utility>

#include "Base/Tasks/SynchronizationContext.h"
#include "Base/Tasks/TaskCompletionSource.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Network/Http/WholeSeconds.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using Services::Compliance::SunsetActivation;

// Wraps a cause in an exception with the HttpAdapterException code and passes the cause along as
// its inner error.
std::exception_ptr AdapterError(std::exception_ptr inner) {
  return std::make_exception_ptr(TVExceptionHelper::CreateException(TVCoreErrors::HttpAdapterException, inner));
}

// Gives back a task that has already failed, so the caller meets the error at the task and not as
// a throw from the call.
IHttpAdapterAsync::ResponseTask Faulted(std::exception_ptr error) {
  sys::TaskCompletionSource<stavo::HttpResponseMessage> source;
  source.SetException(std::move(error));
  return source.GetTask();
}

}  // namespace

// Returned by reference so that the constructor can replace the pointer; it is null until then.
std::shared_ptr<stavo::HttpClient>& AsyncHttpAdapter::SharedClient() {
  static std::shared_ptr<stavo::HttpClient> client;
  return client;
}

AsyncHttpAdapter::AsyncHttpAdapter(float timeoutSeconds) {
  // A client made earlier stays in place, which is why the other methods test the phase
  // themselves.
  if (SunsetActivation::IsPhase2()) return;
  // Replaces the client for all adapters: later requests from older ones use this timeout too, and
  // default headers given to the former client are not carried over.
  SharedClient() = std::make_shared<stavo::HttpClient>(WholeSecondsRoundedUp(timeoutSeconds));
}

void AsyncHttpAdapter::SetDefaultRequestHeaders(const std::optional<HttpHeaders>& headers) {
  const auto client = SharedClient();
  // No headers at all leaves the present defaults alone, while an empty set goes on and clears
  // them.
  if (!headers || SunsetActivation::IsPhase2() || !client) return;
  client->ClearDefaultRequestHeaders();
  for (const auto& [name, value] : *headers) client->AddDefaultRequestHeader(name, value);
}

IHttpAdapterAsync::ResponseTask AsyncHttpAdapter::Get(const std::string& url) {
  return Exchange({"GET", url, {}, std::nullopt});
}

IHttpAdapterAsync::ResponseTask AsyncHttpAdapter::Post(const std::string& url, const HttpBytes& payload,
                                                       const std::optional<HttpHeaders>& headers) {
  // The headers are attached to the content here and in the Put overloads, whereas Send puts them
  // on the request itself.
  return Exchange({"POST", url, {}, stavo::HttpContent{payload, headers.value_or(HttpHeaders())}});
}

IHttpAdapterAsync::ResponseTask AsyncHttpAdapter::Put(const std::string& url, const HttpBytes& payload,
                                                      const std::optional<HttpHeaders>& headers) {
  return Exchange({"PUT", url, {}, stavo::HttpContent{payload, headers.value_or(HttpHeaders())}});
}

IHttpAdapterAsync::ResponseTask AsyncHttpAdapter::Put(const std::string& url, const std::string& payload,
                                                      const std::string& mediaType,
                                                      const std::optional<HttpHeaders>& headers) {
  // The text is copied byte for byte, so it must already be UTF-8 to match the charset declared
  // below.
  stavo::HttpContent content{HttpBytes(payload.begin(), payload.end()), {}};
  // A mediaType of "text/plain" gives "text/plain; charset=utf-8". It is set before the caller's
  // headers, so a Content-Type among those is applied after it.
  content.headers.Set("Content-Type", mediaType + "; charset=utf-8");
  for (const auto& [name, value] : headers.value_or(HttpHeaders())) content.headers.Set(name, value);
  return Exchange({"PUT", url, {}, std::move(content)});
}

IHttpAdapterAsync::ResponseTask AsyncHttpAdapter::Send(const std::string& method, const std::string& url,
                                                       const std::optional<HttpBytes>& payload,
                                                       const std::optional<HttpHeaders>& headers) {
  std::optional<stavo::HttpContent> content;
  // An absent payload sends no content; an empty one sends content of zero bytes.
  if (payload) content = stavo::HttpContent{*payload, {}};
  return Exchange({method, url, headers.value_or(HttpHeaders()), std::move(content)});
}

IHttpAdapterAsync::ResponseTask AsyncHttpAdapter::Exchange(stavo::HttpRequestMessage request) {
  // The local pointer keeps this client alive for the call, even if a new adapter replaces the
  // shared one.
  const auto client = SharedClient();
  if (SunsetActivation::IsPhase2() || !client) {
    return Faulted(AdapterError(std::make_exception_ptr(sys::InvalidOperationException("Sunset"))));
  }
  ResponseTask exchange;
  // SendAsync can throw before there is a task; that error is put into a failed task as well.
  try {
    exchange = client->SendAsync(std::move(request));
  } catch (...) {
    return Faulted(AdapterError(std::current_exception()));
  }
  // The caller continues where it called from; only a failed exchange becomes the adapter's error.
  return exchange.ContinueWith(
      [](const ResponseTask& done) -> stavo::HttpResponseMessage {
        if (done.IsFaulted()) {
          const std::exception_ptr error = done.FirstException();
          // Rethrown only to sort it by type: an ArgumentException goes on unchanged, anything
          // else is wrapped with the original as its cause.
          try {
            std::rethrow_exception(error);
          } catch (const sys::ArgumentException&) {
            throw;
          } catch (...) {
            std::rethrow_exception(AdapterError(error));
          }
        }
        return done.Result();
      },
      sys::SynchronizationContext::Current());
}

}  // namespace TovelGames::Framework::Core::Network

#pragma once
// The one HTTP transport of the system. Every operation returns at once; the answer comes later,
// on the main thread, through the callback (exactly once when one is given). Failures are answers,
// never exceptions.

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/Http/HttpTypes.h"
#include "Source/Framework/Core/Network/Http/ResponseData.h"

namespace TovelGames::Framework::Core::Network {

class IHttpAdapter {
 public:
  virtual ~IHttpAdapter() = default;

  virtual void Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes = false,
                   bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
                   std::optional<float> timeoutOverride = std::nullopt) = 0;
  virtual void Post(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
                    bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
                    std::optional<float> timeoutOverride = std::nullopt) = 0;
  // An absent or empty text sends no body; any other is sent as UTF-8.
  virtual void Post(const std::string& url, std::optional<std::string> payload, HttpResponseHandler callback,
                    bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
                    std::optional<float> timeoutOverride = std::nullopt) = 0;
  virtual void Put(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
                   bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
                   std::optional<float> timeoutOverride = std::nullopt) = 0;
  virtual void Put(const std::string& url, std::optional<std::string> payload, HttpResponseHandler callback,
                   bool includeHttpHeadersInCallback = false, std::optional<HttpHeaders> headers = std::nullopt,
                   std::optional<float> timeoutOverride = std::nullopt) = 0;
};

}  // namespace TovelGames::Framework::Core::Network

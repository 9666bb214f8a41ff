#pragma once
// One answer of an HTTP adapter, handed to the request's callback.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/Http/HttpTypes.h"

namespace TovelGames::Framework::Core::Network {

struct ResponseData {
  std::optional<std::string> Body;
  // The bytes as received.
  std::optional<HttpBytes> RawBody;
  // Absent unless the caller asked for the response headers.
  std::optional<HttpHeaders> Headers;
  // 0 when there was no exchange.
  std::int64_t StatusCode = 0;
  HttpError ErrorType = HttpError::None;
  std::optional<std::string> ErrorMessage;

  // The answer to a request that an adapter timed out by itself.
  static ResponseData TimeoutResponse();
  // The answer to every request while the app is in sunset phase 2.
  static ResponseData SunsetResponse();
};

using HttpResponseHandler = std::function<void(const ResponseData&)>;

}  // namespace TovelGames::Framework::Core::Network

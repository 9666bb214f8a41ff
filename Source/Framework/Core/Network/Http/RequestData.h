#pragma once
// One call to an HTTP adapter, as its request routine carries it out.

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/Http/HttpTypes.h"
#include "Source/Framework/Core/Network/Http/ResponseData.h"

namespace TovelGames::Framework::Core::Network {

struct RequestData {
  HttpMethod Method = HttpMethod::GET;
  // Used unchanged.
  std::string Url;
  std::optional<HttpBytes> Body;
  std::optional<HttpHeaders> Headers;
  // Absent: the answer is dropped.
  HttpResponseHandler Callback;
  // Success answers carry the bytes only (Body is the empty text).
  bool BinaryResponseOnly = false;
  bool IgnoreResponseHeaders = false;
  // Seconds.
  float Timeout = 0;
};

}  // namespace TovelGames::Framework::Core::Network

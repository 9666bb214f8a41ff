#pragma once
// The value types every web client and request shares: verbs, error codes, bodies and header maps.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/OrderedMap.h"

namespace Qalvi::Core::Net {

// Bodies as received or to send; none and empty stay apart through std::optional.
using ByteArray = std::vector<std::uint8_t>;
// Header and form maps keep their enumeration order.
using StringMap = sys::OrderedMap<std::string, std::string>;

enum class WebMethod : std::int32_t { Get = 0, Post = 1, Put = 2, Delete = 3, Patch = 4 };

// The member name ("Get"); the HTTP verb is its upper-case form.
std::string_view WebMethodName(WebMethod method);
std::string WebMethodVerb(WebMethod method);

enum class WebError : std::int32_t {
  None = 1,
  UnknownError = -1,
  NoInternet = -2,
  NoDns = -3,
  Timeout = -4,
  Status = -6,
  ProgressTimeout = -7,
  BadRequest = -8,
  SslError = -9,
  NetworkingError = -10,
  Canceled = -11,
};

std::string_view WebErrorName(WebError error);

std::string Utf8Text(const ByteArray& bytes);
ByteArray Utf8Bytes(std::string_view text);
// ASCII only: header names are HTTP tokens.
std::string LowerAscii(std::string_view text);

}  // namespace Qalvi::Core::Net

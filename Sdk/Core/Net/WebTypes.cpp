#include "Sdk/Core/Net/WebTypes.h"

#include <algorithm>

namespace Qalvi::Core::Net {

std::string_view WebMethodName(WebMethod method) {
  switch (method) {
    case WebMethod::Get: return "Get";
    case WebMethod::Post: return "Post";
    case WebMethod::Put: return "Put";
    case WebMethod::Delete: return "Delete";
    case WebMethod::Patch: return "Patch";
  }
  return "Get";
}

std::string WebMethodVerb(WebMethod method) {
  std::string verb(WebMethodName(method));
  std::transform(verb.begin(), verb.end(), verb.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return verb;
}

std::string_view WebErrorName(WebError error) {
  switch (error) {
    case WebError::None: return "None";
    case WebError::UnknownError: return "UnknownError";
    case WebError::NoInternet: return "NoInternet";
    case WebError::NoDns: return "NoDns";
    case WebError::Timeout: return "Timeout";
    case WebError::Status: return "Status";
    case WebError::ProgressTimeout: return "ProgressTimeout";
    case WebError::BadRequest: return "BadRequest";
    case WebError::SslError: return "SslError";
    case WebError::NetworkingError: return "NetworkingError";
    case WebError::Canceled: return "Canceled";
  }
  return "UnknownError";
}

std::string Utf8Text(const ByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

ByteArray Utf8Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

}  // namespace Qalvi::Core::Net

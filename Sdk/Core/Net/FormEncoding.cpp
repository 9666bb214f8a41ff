/*
 * Joins escaped pairs into one string: a=1 and b=2 give "a=1&b=2", and an empty map gives an empty
 * body.
 */
#include "Sdk/Core/Net/FormEncoding.h"

#include "Sdk/Core/Web/HttpUtility.h"

namespace Qalvi::Core::Net {

std::string FormUrlEncode(const StringMap& parameters) {
  std::string body;
  for (const auto& [name, value] : parameters) {
    if (!body.empty()) body += '&';
    body += Util::HttpUtility::UrlEncode(name) + "=" + Util::HttpUtility::UrlEncode(value);
  }
  return body;
}

}  // namespace Qalvi::Core::Net

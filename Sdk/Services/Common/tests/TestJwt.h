#pragma once
// The parent company's JWTs as the token proxy hands them over: "JWT." and a header, claims and
// signature segment in the URL-safe Base64 alphabet without padding.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Base64.h"

namespace Qalvi::Qdk::Services::Common::testing {

inline std::string Base64Url(std::string_view text) {
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  return sys::ToBase64Url(bytes);
}

inline std::string JwtWithClaims(const std::string& claimsJson) {
  return "JWT." + Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(claimsJson) + ".c2lnbmF0dXJl";
}

inline std::string JwtExpiringAt(std::int64_t unixSeconds) {
  return JwtWithClaims(R"({"sub":"player","exp":)" + std::to_string(unixSeconds) + "}");
}

}  // namespace Qalvi::Qdk::Services::Common::testing

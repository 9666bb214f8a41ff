// The service session's JWT reader over fuzzed tokens. Reading the claims either gives a map (none
// when they are no JSON object) or refuses with a std::exception, which the log-in turns into its
// Invalid or Internal failure; an expiry read is the claims' whole "exp" within the span of dates. A
// token written around claims with a chosen "exp" reads back to that expiry, and the unpadded Base64
// of any bytes reads back to them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Base64.h"
#include "Base/WhiteSpace.h"
#include "Sdk/Services/Common/Session/ServiceClientJwt.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using Qalvi::Qdk::Services::Common::ServiceClientJwt;

// The span of dates, in seconds from the Unix epoch.
constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;

constexpr std::string_view kRefusal = "the JWT reader refuses only with a std::exception";

std::string TokenWithClaims(const std::string& claims) {
  const std::vector<std::uint8_t> bytes(claims.begin(), claims.end());
  return "JWT.eyJhbGciOiJIUzI1NiJ9." + sys::ToBase64Url(bytes) + ".c2lnbmF0dXJl";
}

void CheckExpiryRoundTrip(std::int64_t seconds) {
  const std::optional<sys::DateTime> expiry =
      ServiceClientJwt::GetJwtExpiration(TokenWithClaims("{\"exp\":" + std::to_string(seconds) + "}"));
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
    Require(!expiry, "an expiry no date can hold is none");
    return;
  }
  Require(expiry && expiry->ToUnixMilliseconds() == seconds * 1000, "a written expiry reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string token(reinterpret_cast<const char*>(data), size);
  ReadsOrRefuses(
      [&] {
        const auto claims = ServiceClientJwt::ParseJwt(token);
        if (sys::IsEmptyOrWhiteSpace(token)) Require(claims && claims->Empty(), "a blank token has no claims");
      },
      kRefusal);
  ReadsOrRefuses(
      [&] {
        const std::optional<sys::DateTime> expiry = ServiceClientJwt::GetJwtExpiration(token);
        if (!expiry) return;
        const auto claims = ServiceClientJwt::ParseJwt(token);
        const sys::Object* exp = claims ? claims->Find("exp") : nullptr;
        const std::int64_t* seconds = exp ? exp->As<std::int64_t>() : nullptr;
        Require(seconds && expiry->ToUnixMilliseconds() == *seconds * 1000, "an expiry is the claims' exp");
      },
      kRefusal);

  const std::vector<std::uint8_t> bytes(data, data + size);
  Require(ServiceClientJwt::ParseBase64WithoutPadding(sys::ToBase64Url(bytes)) == bytes,
          "unpadded Base64 reads back to its bytes");
  ReadsOrRefuses([&] { (void)ServiceClientJwt::ParseBase64WithoutPadding(token); }, kRefusal);

  std::int64_t seconds = 0;
  std::memcpy(&seconds, data, std::min(size, sizeof seconds));
  CheckExpiryRoundTrip(seconds);
  CheckExpiryRoundTrip(seconds % (kMaxUnixSeconds + 1));
  return 0;
}

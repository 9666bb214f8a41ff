#pragma once
// The service gateway's authorization failure classes, read from an answer's "ERROR-CATEGORY" header.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Base/TextForm.h"
#include "Sdk/Core/Net/IWebResponse.h"

namespace Qalvi::Qdk::Services::Common {

enum class PbrError : std::int32_t {
  AppConfigError = 0,
  AuthError = 1,
  AuthExpired = 2,
  AuthInvalidated = 3,
  AuthException = 4,
  InvalidAuthCode = 5,
  JwtConfigError = 6,
  Malformed = 7,
  NetworkTokenInvalid = 8,
  ServiceUnavailable = 9,
  Timeout = 10,
  Undefined = 11,
  None = 12,
};

class PbrErrorUtils {
 public:
  static constexpr std::string_view PbrPrefix = "pbr";
  static constexpr std::string_view ErrorCategoryHeader = "ERROR-CATEGORY";
  static constexpr std::string_view ErrorMessageHeader = "ERROR-MESSAGE";

  // Lower-case category to class.
  static const std::map<std::string, PbrError, std::less<>>& Categories();

  // From the response's "ERROR-CATEGORY" header.
  static PbrError GetPbrError(const Core::Net::IWebResponse& response);
  // None for an absent or empty category or one outside "pbr"; Undefined for an unknown "pbr" one.
  static PbrError GetPbrError(const std::optional<std::string>& category);
  static bool IsRetryable(PbrError error);
};

}  // namespace Qalvi::Qdk::Services::Common

template <>
struct sys::EnumNames<Qalvi::Qdk::Services::Common::PbrError> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Qdk::Services::Common::PbrError value);
};

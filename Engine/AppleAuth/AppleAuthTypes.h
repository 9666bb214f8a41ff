#pragma once
// The values the sign-in-with-Apple plug-in answers with.

#include <cstdint>
#include <optional>
#include <string>

namespace stavo::AppleAuth {

enum class CredentialState : std::int32_t { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

// The authorization error codes of the platform's AuthenticationServices.
enum class AuthorizationErrorCode : std::int32_t {
  Unknown = 1000,
  Canceled = 1001,
  InvalidResponse = 1002,
  NotHandled = 1003,
  Failed = 1004,
};

inline constexpr const char* kAuthorizationErrorDomain = "com.apple.AuthenticationServices.AuthorizationError";

// Flags of a full log-in: which facts the sheet asks the player to share.
enum class LoginOptions : std::int32_t { None = 0, IncludeFullName = 1, IncludeEmail = 2 };

struct PersonName {
  std::optional<std::string> namePrefix;
  std::optional<std::string> givenName;
  std::optional<std::string> middleName;
  std::optional<std::string> familyName;
  std::optional<std::string> nameSuffix;
};

// What a log-in gives. Only an Apple ID credential carries a state, a name and an e-mail; the platform
// gives the name and e-mail only at the first log-in.
struct Credential {
  bool isAppleIdCredential = true;
  std::string user;
  std::optional<std::string> state;
  std::optional<PersonName> fullName;
  std::optional<std::string> email;
};

struct AuthorizationError {
  std::int32_t code = static_cast<std::int32_t>(AuthorizationErrorCode::Unknown);
  std::string domain = kAuthorizationErrorDomain;
  std::string localizedDescription;
  std::string localizedFailureReason;
};

}  // namespace stavo::AppleAuth

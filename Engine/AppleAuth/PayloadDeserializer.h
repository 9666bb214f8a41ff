#pragma once
// The payload reader of the sign-in-with-Apple plug-in: the native side answers with JSON texts, which
// this turns into credentials, errors and credential states. An unreadable payload is an error answer
// (code 1000), never an exception.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "Engine/AppleAuth/AppleAuthTypes.h"

namespace stavo::AppleAuth {

// One answer of the native side to the request it names.
struct NativeAnswer {
  std::int64_t requestId = 0;
  std::variant<Credential, CredentialState, AuthorizationError> result;
};

class PayloadDeserializer {
 public:
  virtual ~PayloadDeserializer() = default;
  virtual NativeAnswer Read(const std::string& payload) const;

  // The payloads the native side writes, for its stand-in.
  static std::string Write(std::int64_t requestId, const Credential& credential);
  static std::string Write(std::int64_t requestId, CredentialState state);
  static std::string Write(std::int64_t requestId, const AuthorizationError& error);
};

}  // namespace stavo::AppleAuth

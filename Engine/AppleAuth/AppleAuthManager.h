#pragma once
// The sign-in-with-Apple plug-in's call surface: quick log-in with an existing credential (no sheet),
// full log-in through the sheet, credential-state queries and the revocation notice. Every callback
// runs from Update, which the caller pumps once per frame on the main thread; the manager owns its
// payload reader and the callbacks of the requests still open.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/AppleAuth/AppleAuthTypes.h"
#include "Engine/AppleAuth/PayloadDeserializer.h"

namespace stavo::AppleAuth {

struct QuickLoginArgs {
  std::string nonce;
  std::string state;
};

struct LoginArgs {
  std::int32_t options = 0;
  std::string nonce;
  std::string state;
};

class AppleAuthManager {
 public:
  using CredentialCallback = std::function<void(const Credential&)>;
  using ErrorCallback = std::function<void(const AuthorizationError&)>;
  using StateCallback = std::function<void(CredentialState)>;
  using RevokedCallback = std::function<void(const std::string& message)>;

  explicit AppleAuthManager(std::shared_ptr<PayloadDeserializer> payloadDeserializer);

  // Whether the running platform offers Sign in with Apple.
  static bool IsCurrentPlatformSupported();

  void SetCredentialsRevokedCallback(RevokedCallback callback) { revoked_ = std::move(callback); }
  void QuickLogin(const QuickLoginArgs& args, CredentialCallback success, ErrorCallback error);
  void LoginWithAppleId(const LoginArgs& args, CredentialCallback success, ErrorCallback error);
  void GetCredentialState(const std::string& userId, StateCallback success, ErrorCallback error);

  // Delivers the answers that arrived since the last update.
  void Update();

 private:
  struct Pending {
    CredentialCallback credential;
    StateCallback state;
    ErrorCallback error;
  };

  std::int64_t Open(Pending pending);

  std::shared_ptr<PayloadDeserializer> deserializer_;
  RevokedCallback revoked_;
  std::map<std::int64_t, Pending> pending_;
  std::int64_t nextRequestId_ = 1;
};

}  // namespace stavo::AppleAuth

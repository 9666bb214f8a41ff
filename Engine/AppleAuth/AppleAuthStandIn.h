#pragma once
// The native side of the sign-in-with-Apple plug-in on Linux, scripted by tests: whether the platform
// is supported (not unless a test says so), how quick and full log-ins and credential-state queries
// end, and what they were asked. Answers are payload texts that the authentication manager takes and
// delivers from its per-frame update, never within the call that asked. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/AppleAuth/AppleAuthTypes.h"

namespace stavo::AppleAuth {

class AppleAuthStandIn final {
 public:
  // How the next log-ins of one kind end: with the error when there is one, else with the credential,
  // whose state is the one sent unless the credential names another.
  struct LoginAnswer {
    std::optional<AuthorizationError> error;
    Credential credential;
  };
  struct LoginRequest {
    std::string nonce;
    std::string state;
    // Zero for a quick log-in.
    std::int32_t options = 0;
  };
  // An answer for the manager: the payload and whether it is a revocation notice.
  struct Message {
    bool credentialsRevoked = false;
    std::string payload;
  };

  static AppleAuthStandIn& Instance();

  void SetPlatformSupported(bool supported) { platformSupported_ = supported; }
  bool IsPlatformSupported() const { return platformSupported_; }
  void SetQuickLoginAnswer(LoginAnswer answer) { quickLogin_ = std::move(answer); }
  void SetLoginAnswer(LoginAnswer answer) { login_ = std::move(answer); }
  // An error wins over the state.
  void SetCredentialStateAnswer(CredentialState state, std::optional<AuthorizationError> error = std::nullopt);
  // Apple's notice that the player's credentials were revoked, delivered at the next update.
  void RevokeCredentials();

  const std::vector<LoginRequest>& QuickLoginRequests() const { return quickLoginRequests_; }
  const std::vector<LoginRequest>& LoginRequests() const { return loginRequests_; }
  const std::vector<std::string>& CredentialStateRequests() const { return credentialStateRequests_; }
  void Reset();

  // The manager's side: each call queues its answer under the request id.
  void QuickLogin(std::int64_t requestId, const std::string& nonce, const std::string& state);
  void LoginWithAppleId(std::int64_t requestId, std::int32_t options, const std::string& nonce, const std::string& state);
  void GetCredentialState(std::int64_t requestId, const std::string& userId);
  std::vector<Message> TakeMessages();

 private:
  AppleAuthStandIn();
  void Answer(std::int64_t requestId, const LoginAnswer& answer, const std::string& state);

  bool platformSupported_ = false;
  LoginAnswer quickLogin_;
  LoginAnswer login_;
  CredentialState credentialState_ = CredentialState::Authorized;
  std::optional<AuthorizationError> credentialStateError_;
  std::vector<LoginRequest> quickLoginRequests_;
  std::vector<LoginRequest> loginRequests_;
  std::vector<std::string> credentialStateRequests_;
  std::vector<Message> messages_;
};

}  // namespace stavo::AppleAuth

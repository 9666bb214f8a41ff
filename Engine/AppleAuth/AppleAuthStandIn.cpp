/*
 * Plays the platform's side of the sign-in from answers set beforehand. Each request is recorded
 * and answered at once by queueing a payload written by PayloadDeserializer, yet the caller sees
 * nothing until it collects the queue with TakeMessages. The answers, records and queue all live
 * in one shared instance, so they carry over between users until Reset.
 */
#include "Engine/AppleAuth/AppleAuthStandIn.h"

#include <utility>

#include "Engine/AppleAuth/PayloadDeserializer.h"

namespace stavo::AppleAuth {
namespace {

AuthorizationError ErrorOf(AuthorizationErrorCode code, std::string description, std::string reason) {
  return AuthorizationError{static_cast<std::int32_t>(code), kAuthorizationErrorDomain, std::move(description),
                            std::move(reason)};
}

// A player who has not signed in with Apple on this device yet: the quick log-in finds nothing.
AppleAuthStandIn::LoginAnswer NoExistingCredential() {
  // The error alone decides: Answer looks at it first and returns, so the empty credential beside
  // it is not used.
  return {ErrorOf(AuthorizationErrorCode::Unknown, "The operation couldn't be completed.",
                  "No credentials available for login."),
          {}};
}

// The full sheet signs the player in and shares the name and e-mail asked for.
AppleAuthStandIn::LoginAnswer SharedCredential() {
  Credential credential;
  credential.user = "001234.0a1b2c3d4e5f.0123";
  credential.fullName = PersonName{std::nullopt, "Pat", std::nullopt, "Player", std::nullopt};
  credential.email = "pat@privaterelay.example.org";
  return {std::nullopt, std::move(credential)};
}

}  // namespace

AppleAuthStandIn& AppleAuthStandIn::Instance() {
  static AppleAuthStandIn standIn;
  return standIn;
}

// Construction goes through Reset, so a new instance and a reset one start with the same answers.
AppleAuthStandIn::AppleAuthStandIn() { Reset(); }

void AppleAuthStandIn::Reset() {
  // While this is false both log-ins are answered with NotHandled, whatever quickLogin_ and login_
  // hold.
  platformSupported_ = false;
  quickLogin_ = NoExistingCredential();
  login_ = SharedCredential();
  credentialState_ = CredentialState::Authorized;
  credentialStateError_.reset();
  quickLoginRequests_.clear();
  loginRequests_.clear();
  credentialStateRequests_.clear();
  messages_.clear();
}

// An error takes precedence over the state. Passing none clears an error set earlier, so the state
// is reported again.
void AppleAuthStandIn::SetCredentialStateAnswer(CredentialState state, std::optional<AuthorizationError> error) {
  credentialState_ = state;
  credentialStateError_ = std::move(error);
}

// The true flag marks plain text that answers no request, so it carries no request number.
void AppleAuthStandIn::RevokeCredentials() { messages_.push_back({true, "Credentials revoked"}); }

// Checks run from the broadest to the narrowest: an unsupported platform hides the prepared
// answer, and a prepared error hides the credential. Each path queues exactly one message, so the
// request's callbacks do not stay open.
void AppleAuthStandIn::Answer(std::int64_t requestId, const LoginAnswer& answer, const std::string& state) {
  if (!platformSupported_) {
    messages_.push_back({false, PayloadDeserializer::Write(requestId, ErrorOf(AuthorizationErrorCode::NotHandled,
                                                                            "Sign in with Apple is not supported on this platform.", ""))});
    return;
  }
  if (answer.error) {
    messages_.push_back({false, PayloadDeserializer::Write(requestId, *answer.error)});
    return;
  }
  // Works on a copy, so that the state of one request does not stick to the prepared answer and
  // turn up in the next. A state already set in the answer is kept, which allows a reply whose
  // state differs from the request's.
  Credential credential = answer.credential;
  if (!credential.state) credential.state = state;
  messages_.push_back({false, PayloadDeserializer::Write(requestId, credential)});
}

void AppleAuthStandIn::QuickLogin(std::int64_t requestId, const std::string& nonce, const std::string& state) {
  // Recorded before answering, so requests refused for an unsupported platform are listed too. A
  // quick log-in takes no options, hence the 0.
  quickLoginRequests_.push_back({nonce, state, 0});
  Answer(requestId, quickLogin_, state);
}

void AppleAuthStandIn::LoginWithAppleId(std::int64_t requestId, std::int32_t options, const std::string& nonce,
                                        const std::string& state) {
  loginRequests_.push_back({nonce, state, options});
  Answer(requestId, login_, state);
}

void AppleAuthStandIn::GetCredentialState(std::int64_t requestId, const std::string& userId) {
  credentialStateRequests_.push_back(userId);
  if (credentialStateError_) {
    messages_.push_back({false, PayloadDeserializer::Write(requestId, *credentialStateError_)});
  } else {
    messages_.push_back({false, PayloadDeserializer::Write(requestId, credentialState_)});
  }
}

// Hands over the queue and leaves it empty, so each message is delivered once.
std::vector<AppleAuthStandIn::Message> AppleAuthStandIn::TakeMessages() { return std::exchange(messages_, {}); }

}  // namespace stavo::AppleAuth

#pragma once
// The Facebook service's own values: users, tokens, failure reasons and event arguments.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Facebook/FacebookTypes.h"

namespace TovelGames::Framework::Services::Social::Facebook {

enum class LoginFailureReason : std::int32_t {
  None = 0,
  UserCancelled = 1,
  RequestError = 2,
  ApiNotLoggedIn = 3,
  RequestNonceNotMatched = 4,
  Sunset = 5
};

const char* NameOf(LoginFailureReason reason);

struct FBUser {
  std::optional<std::string> Name;
  std::optional<std::string> Id;
  // The profile as JSON text.
  std::optional<std::string> RawData;
  // Whether this is the player of the registered Facebook service.
  bool IsSelf() const;
};

class IFacebookToken {
 public:
  virtual ~IFacebookToken() = default;
  virtual std::shared_ptr<const stavo::Facebook::AccessToken> AccessTokenObject() const = 0;
  virtual std::shared_ptr<const stavo::Facebook::AuthenticationToken> AuthenticationTokenObject() const = 0;
  virtual std::string GetTokenString() const = 0;
  virtual bool IsLimitedLoginAuthenticationToken() const = 0;
};

class FacebookToken final : public IFacebookToken {
 public:
  explicit FacebookToken(std::shared_ptr<const stavo::Facebook::AuthenticationToken> token)
      : _authenticationToken(std::move(token)), _isLimitedLogin(true) {}
  explicit FacebookToken(std::shared_ptr<const stavo::Facebook::AccessToken> token)
      : _accessToken(std::move(token)), _isLimitedLogin(false) {}

  std::shared_ptr<const stavo::Facebook::AccessToken> AccessTokenObject() const override { return _accessToken; }
  std::shared_ptr<const stavo::Facebook::AuthenticationToken> AuthenticationTokenObject() const override {
    return _authenticationToken;
  }
  std::string GetTokenString() const override {
    return _isLimitedLogin ? _authenticationToken->tokenString : _accessToken->tokenString;
  }
  bool IsLimitedLoginAuthenticationToken() const override { return _isLimitedLogin; }

 private:
  std::shared_ptr<const stavo::Facebook::AccessToken> _accessToken;
  std::shared_ptr<const stavo::Facebook::AuthenticationToken> _authenticationToken;
  bool _isLimitedLogin;
};

struct FacebookLoginEventArgs {
  std::shared_ptr<const IFacebookToken> CurrentToken;
};

struct FacebookErrorEventArgs {
  std::string errorMessage;
};

struct FacebookLoginErrorEventArgs : FacebookErrorEventArgs {
  LoginFailureReason failureReason = LoginFailureReason::None;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook

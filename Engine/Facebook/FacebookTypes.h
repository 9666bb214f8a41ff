#pragma once
// The values the Facebook SDK answers with.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stavo::Facebook {

struct AccessToken {
  std::string tokenString;
  std::string userId;
  std::vector<std::string> permissions;
};

// The token of a limited log-in, which carries the nonce the log-in was asked with.
struct AuthenticationToken {
  std::string tokenString;
  std::optional<std::string> nonce;
};

struct Profile {
  std::string userId;
  std::string name;
  std::string firstName;
  std::string middleName;
  std::string lastName;
  std::string email;
  std::string imageURL;
};

struct LoginResult {
  bool cancelled = false;
  std::optional<std::string> error;
  std::shared_ptr<const AccessToken> accessToken;
  std::shared_ptr<const AuthenticationToken> authenticationToken;
};

struct GraphResult {
  std::optional<std::string> error;
  std::string rawResult;
};

struct AppRequestResult {
  bool cancelled = false;
  std::optional<std::string> error;
  std::vector<std::string> to;
};

enum class LoginTracking { ENABLED, LIMITED };

enum class HttpMethod { GET, POST };

}  // namespace stavo::Facebook

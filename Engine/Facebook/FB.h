#pragma once
// The Facebook SDK's calls. Linux has no Facebook app: the stand-in behind them (FacebookStandIn)
// answers each call on a later main-thread turn as a test, or the desktop build, scripts it. Main
// thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Facebook/FacebookTypes.h"

namespace stavo::Facebook {

class FB {
 public:
  FB() = delete;

  static void Init(std::function<void()> onInitComplete);
  static bool IsInitialized();
  static bool IsLoggedIn();
  static void LogInWithReadPermissions(const std::vector<std::string>& scope, std::function<void(const LoginResult&)> callback);
  static void LogInWithPublishPermissions(const std::vector<std::string>& scope,
                                          std::function<void(const LoginResult&)> callback);
  // The limited log-in: the answer's authentication token carries the nonce.
  static void LoginWithTrackingPreference(LoginTracking tracking, const std::vector<std::string>& scope,
                                          const std::string& nonce, std::function<void(const LoginResult&)> callback);
  static void LogOut();
  // A Graph GET.
  static void API(const std::string& query, std::function<void(const GraphResult&)> callback);
  // A Graph call; a POST sends formData as its form fields.
  static void API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> callback,
                  const std::map<std::string, std::string>& formData);
  // The Facebook app id the SDK is configured with.
  static std::string AppId();
  static void AppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to,
                         const std::optional<std::vector<std::string>>& filters,
                         const std::optional<std::vector<std::string>>& excludeIds, std::optional<int> maxRecipients,
                         const std::string& data, const std::string& title,
                         std::function<void(const AppRequestResult&)> callback);
  static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

  static std::shared_ptr<const AccessToken> CurrentAccessToken();
  static std::shared_ptr<const AuthenticationToken> CurrentAuthenticationToken();
  static std::shared_ptr<const Profile> CurrentProfile();
};

}  // namespace stavo::Facebook

#pragma once
// The player's Facebook account: starts the SDK, logs in (limited log-in when app-tracking consent is
// denied or restricted, unless disabled), remembers the bound account so that the next start logs in
// silently, and loads the own profile and friends. In sunset phase 2 it does nothing or reports
// failure. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/Social/Facebook/FacebookServiceConsts.h"
#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/PictureImplementation.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/ScoreImplementation.h"

namespace TovelGames::Framework::Services::Social::Facebook {

class FacebookService final : public Core::AbstractService,
                              public IFacebookService,
                              public std::enable_shared_from_this<FacebookService> {
 public:
  enum class FacebookLoginType : std::int32_t { Undetermined = 0, StandardLogin = 1, LimitedLogin = 2 };
  static constexpr const char* FacebookBoundKey = "facebookBound";
  static constexpr const char* FacebookLoginTypeKey = "facebookLoginTypeKey";

  // graphBaseUrl: where the picture plug-in downloads profile pictures from.
  FacebookService(std::optional<std::vector<std::string>> readPermissions,
                  std::optional<std::vector<std::string>> publishPermissions, bool disableLimitedLogin,
                  std::string graphBaseUrl = std::string(FacebookServiceConsts::GraphBaseUrl));

  LoginEvent& OnLoggedIn() override { return _onLoggedIn; }
  LoginErrorEvent& OnLoginFailed() override { return _onLoginFailed; }
  PlainEvent& OnSelfLoad() override { return _onSelfLoad; }
  ErrorEvent& OnSelfLoadFailed() override { return _onSelfLoadFailed; }
  PlainEvent& OnFriendsLoad() override { return _onFriendsLoad; }
  ErrorEvent& OnFriendsLoadFailed() override { return _onFriendsLoadFailed; }
  PlainEvent& OnLoggedOut() override { return _onLoggedOut; }
  PlainEvent& OnScoreUpdate() override { return _onScoreUpdate; }
  PlainEvent& OnInitComplete() override { return _onInitComplete; }

  void Initialize() override;
  void Login(std::function<void()> success, LoginFailure failure) override;
  using IFacebook::Login;
  void Logout(std::function<void()> success, std::function<void()> failure) override;
  using IFacebook::Logout;
  bool IsLoggedIn() const override;
  bool IsLimitedLoginActive() const override;
  bool IsBound() const override;
  std::optional<FBUser> GetMe() const override { return _self; }
  std::optional<FBUser> GetFriend(const std::string& id) const override;
  std::optional<std::vector<FBUser>> GetFriends() const override { return _friends; }
  void UpdateFBScore() override { _onScoreUpdate.Raise(*this); }
  IFacebookScores& Score() override { return *_score; }
  IFacebookPictures& Picture() override { return *_picture; }
  std::optional<std::string> GetCurrentAccessToken() const override;
  std::shared_ptr<const IFacebookToken> GetCurrentToken() const override;
  std::optional<std::string> GetUserId() const override;
  void RefreshFriends() override;
  void SendAppRequest(const std::string& message, const std::optional<std::vector<std::string>>& friendIds,
                      const std::optional<nlohmann::ordered_json>& payload,
                      const std::optional<std::vector<std::string>>& filters,
                      const std::optional<std::vector<std::string>>& excludeIds, Recipients onComplete,
                      std::function<void()> onFail) override;

  bool HasPermissions(const std::string& permission) const;

 private:
  void SetLimitedLoginIfNecessary();
  FacebookLoginType StoredLoginType() const;
  std::vector<std::string> GetLimitedLoginAwarePermissions(const std::optional<std::vector<std::string>>& permissions) const;
  void InitSdk();
  void OnInitCompleted();
  void HandleLoginCompleted();
  void HandleLoginFailed(LoginFailureReason reason, const std::optional<std::string>& errorMessage);
  void LoadSelf();
  void LoadFriends();
  Persistence::IPersistencyService& Persistency() const;

  LoginEvent _onLoggedIn;
  LoginErrorEvent _onLoginFailed;
  PlainEvent _onSelfLoad;
  ErrorEvent _onSelfLoadFailed;
  PlainEvent _onFriendsLoad;
  ErrorEvent _onFriendsLoadFailed;
  PlainEvent _onLoggedOut;
  PlainEvent _onScoreUpdate;
  PlainEvent _onInitComplete;
  std::optional<std::vector<FBUser>> _friends;
  std::optional<FBUser> _self;
  bool _detailedProfileFlag = false;
  std::optional<std::vector<std::string>> _readPermissions;
  std::optional<std::vector<std::string>> _publishPermissions;
  std::vector<std::string> _currentReadPermissions;
  std::vector<std::string> _currentPublishPermissions;
  bool _limitedLoginCheckLock = false;
  mutable std::shared_ptr<Persistence::IPersistencyService> _persistencyService;
  bool _disableLimitedLogin;
  bool _requiresLimitedLogin = false;
  const std::vector<std::string> _limitedLoginAllowedPermissions{"gaming_profile", "gaming_user_picture", "email",
                                                                 "public_profile"};
  const Core::Logging::Logger& _logger;
  std::shared_ptr<ScoreImplementation> _score;
  std::shared_ptr<PictureImplementation> _picture;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook

#include "Source/Framework/Services/Social/Facebook/FacebookService.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Application.h"
#include "Engine/Facebook/FB.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/Social/Facebook/FacebookServiceConsts.h"
#include "Source/Framework/Services/Social/Facebook/Requests/FacebookRequests.h"

namespace TovelGames::Framework::Services::Social::Facebook {

namespace {

namespace FB = stavo::Facebook;
using Compliance::SunsetActivation;

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Whether the player denied or restricted app tracking; false while core compliance is not loaded.
bool TrackingDeniedOrRestricted() {
  auto& locator = Core::ServiceLocator::Instance();
  if (!locator.HasService<CoreCompliance::ITRVNCoreComplianceService>()) return false;
  return locator.GetService<CoreCompliance::ITRVNCoreComplianceService>()
      ->IsAppleAppTrackingTransparencyConsentDeniedOrRestricted();
}

}  // namespace

FacebookService::FacebookService(std::optional<std::vector<std::string>> readPermissions,
                                 std::optional<std::vector<std::string>> publishPermissions, bool disableLimitedLogin,
                                 std::string graphBaseUrl)
    : _readPermissions(std::move(readPermissions)),
      _publishPermissions(std::move(publishPermissions)),
      _disableLimitedLogin(disableLimitedLogin),
      _logger(Core::Logging::Logger::Factory::Create<FacebookService>()),
      _score(std::make_shared<ScoreImplementation>(*this)),
      _picture(std::make_shared<PictureImplementation>(*this, std::move(graphBaseUrl))) {
  const sys::Object flag = Core::Context::GetInstance().GetData(FacebookServiceConsts::ContextName,
                                                                FacebookServiceConsts::FacebookDetailedProfileFlag);
  if (const bool* detailed = flag.As<bool>()) _detailedProfileFlag = *detailed;
  SetLimitedLoginIfNecessary();
}

Persistence::IPersistencyService& FacebookService::Persistency() const {
  if (!_persistencyService) {
    _persistencyService = Core::ServiceLocator::Instance().GetService<Persistence::IPersistencyService>();
  }
  return *_persistencyService;
}

FacebookService::FacebookLoginType FacebookService::StoredLoginType() const {
  return static_cast<FacebookLoginType>(Persistency().GetInt(FacebookLoginTypeKey, 0));
}

void FacebookService::SetLimitedLoginIfNecessary() {
  if (_limitedLoginCheckLock) return;
  Persistency();
  _requiresLimitedLogin = TrackingDeniedOrRestricted();
  _currentReadPermissions = GetLimitedLoginAwarePermissions(_readPermissions);
  _currentPublishPermissions = GetLimitedLoginAwarePermissions(_publishPermissions);
  const FacebookLoginType stored = StoredLoginType();
  if (IsLimitedLoginActive()) {
    if (stored == FacebookLoginType::LimitedLogin) {
      _logger.Debug("Limited Login is active due to previous session used it and logged in with it.");
    }
    _logger.Debug("Facebook will use Limited Login.");
  } else {
    if (stored == FacebookLoginType::StandardLogin) {
      _logger.Debug("Standard Login is active due to previous session used it and logged in with it.");
    }
    _logger.Debug("Facebook will use Standard Login.");
  }
  _limitedLoginCheckLock = true;
}

bool FacebookService::IsLimitedLoginActive() const {
  const FacebookLoginType stored = StoredLoginType();
  if (stored == FacebookLoginType::LimitedLogin) return true;
  return stored != FacebookLoginType::StandardLogin && _requiresLimitedLogin && !_disableLimitedLogin;
}

std::vector<std::string> FacebookService::GetLimitedLoginAwarePermissions(
    const std::optional<std::vector<std::string>>& permissions) const {
  if (!permissions) return {};
  if (!IsLimitedLoginActive()) return *permissions;
  std::vector<std::string> allowed;
  for (const std::string& permission : *permissions) {
    if (Contains(_limitedLoginAllowedPermissions, permission)) {
      allowed.push_back(permission);
    } else {
      _logger.Warn("{0} permission removed from your requesting list due to limited login", permission);
    }
  }
  return allowed;
}

void FacebookService::Initialize() {
  if (SunsetActivation::IsPhase2()) {
    _logger.Warn("Cannot initialize FacebookService due to Sunset.");
    return;
  }
  _logger.Debug("Initiating...");
  InitSdk();
}

void FacebookService::InitSdk() {
  FB::FB::Init([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->OnInitCompleted();
  });
}

void FacebookService::OnInitCompleted() {
  _logger.Debug("Init completed");
  _onInitComplete.Raise(*this);
  _logger.Debug("Signaling Facebook for detecting LDU is required or not and allowing to enabling it accordingly.");
  try {
    FB::FB::SetDataProcessingOptions({"LDU"}, 0, 0);
  } catch (const std::exception& error) {
    _logger.Error(std::string("Enabling Limited Data Usage result in failure: ") + error.what());
  }
  if (IsLoggedIn()) {
    HandleLoginCompleted();
    return;
  }
  _logger.Debug("User is not logged in");
  if (Persistency().GetBool(FacebookBoundKey, false) &&
      stavo::Application::internetReachability() != stavo::NetworkReachability::NotReachable) {
    _logger.Debug("Will login");
    Login();
  }
}

void FacebookService::Login(std::function<void()> success, LoginFailure failure) {
  if (SunsetActivation::IsPhase2()) {
    if (failure) failure(LoginFailureReason::Sunset);
    return;
  }
  if (!FB::FB::IsInitialized()) {
    _logger.Debug("Not yet initialized. Will init again!");
    InitSdk();
    return;
  }
  SetLimitedLoginIfNecessary();
  _logger.Debug("Login in progress...");
  const std::weak_ptr<FacebookService> weak = weak_from_this();
  Requests::LoginWithReadPermissions(
      _currentReadPermissions, IsLimitedLoginActive(),
      [weak, success = std::move(success)] {
        auto self = weak.lock();
        if (!self) return;
        self->HandleLoginCompleted();
        if (success) success();
      },
      [weak, failure = std::move(failure)](LoginFailureReason reason, const std::optional<std::string>& error) {
        auto self = weak.lock();
        if (!self) return;
        self->HandleLoginFailed(reason, error);
        if (failure) failure(reason);
      });
}

void FacebookService::HandleLoginCompleted() {
  try {
    _logger.Debug("Login complete");
    Persistency().SetBool(FacebookBoundKey, true, true);
    _onLoggedIn.Raise(*this, FacebookLoginEventArgs{GetCurrentToken()});
    if (HasPermissions(std::string(FacebookServiceConsts::PublicProfilePermission))) LoadSelf();
  } catch (const std::exception& error) {
    _logger.Error("Facebook Login Completed event got unexpected exception: {0}", std::string(error.what()));
  }
}

void FacebookService::HandleLoginFailed(LoginFailureReason reason, const std::optional<std::string>& errorMessage) {
  try {
    _logger.Warn("Facebook failed to log in. failure reason: {0}. Has read permissions: {1}. Error Message: {2}",
                 std::string(NameOf(reason)), std::string(_currentReadPermissions.empty() ? "NO" : "YES"),
                 errorMessage.value_or(""));
    FacebookLoginErrorEventArgs args;
    args.errorMessage = errorMessage.value_or("");
    args.failureReason = reason;
    _onLoginFailed.Raise(*this, args);
  } catch (const std::exception& error) {
    _logger.Error("Facebook Login Failed event got unexpected exception: {0}", std::string(error.what()));
  }
}

void FacebookService::Logout(std::function<void()> success, std::function<void()> failure) {
  if (SunsetActivation::IsPhase2()) {
    if (failure) failure();
    return;
  }
  _logger.Debug("Logout in progress...");
  try {
    FB::FB::LogOut();
  } catch (const std::exception& error) {
    _logger.Error("Facebook logout call got unexpected exception: {0}", std::string(error.what()));
    if (failure) failure();
    return;
  }
  Persistency().SetBool(FacebookBoundKey, false, false);
  Persistency().SetInt(FacebookLoginTypeKey, static_cast<std::int32_t>(FacebookLoginType::Undetermined), true);
  _limitedLoginCheckLock = false;
  _onLoggedOut.Raise(*this);
  if (success) success();
}

void FacebookService::LoadSelf() {
  const std::weak_ptr<FacebookService> weak = weak_from_this();
  Requests::GetMe(
      IsLimitedLoginActive(),
      [weak](const FBUser& user) {
        auto self = weak.lock();
        if (!self) return;
        self->_self = user;
        self->_onSelfLoad.Raise(*self);
        if (self->HasPermissions(std::string(FacebookServiceConsts::UserFriendsPermission))) self->LoadFriends();
      },
      [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        self->_logger.Warn("An error occurred while loading FB 'me' info: {0}", error);
        self->_onSelfLoadFailed.Raise(*self, FacebookErrorEventArgs{error});
      },
      _detailedProfileFlag);
}

void FacebookService::LoadFriends() {
  const std::weak_ptr<FacebookService> weak = weak_from_this();
  Requests::GetFriends(
      IsLimitedLoginActive(),
      [weak](const std::vector<FBUser>& friends) {
        auto self = weak.lock();
        if (!self) return;
        self->_friends = friends;
        self->_onFriendsLoad.Raise(*self);
      },
      [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        self->_logger.Warn("An error occurred while fetching user friends info: {0}", error);
        self->_onFriendsLoadFailed.Raise(*self, FacebookErrorEventArgs{error});
      });
}

void FacebookService::RefreshFriends() {
  if (!IsLoggedIn()) {
    _logger.Warn("RefreshFriends() cannot be call before Login().");
    return;
  }
  if (HasPermissions(std::string(FacebookServiceConsts::PublicProfilePermission))) {
    LoadSelf();
  } else {
    _logger.Error("To get self information, Login() method must be initialized with '{0}' permission.",
                  std::string(FacebookServiceConsts::PublicProfilePermission));
  }
}

bool FacebookService::IsLoggedIn() const { return !SunsetActivation::IsPhase2() && FB::FB::IsLoggedIn(); }

bool FacebookService::IsBound() const { return Persistency().GetBool(FacebookBoundKey, false); }

bool FacebookService::HasPermissions(const std::string& permission) const {
  if (SunsetActivation::IsPhase2()) return false;
  if (IsLimitedLoginActive()) {
    if (permission == FacebookServiceConsts::PublicProfilePermission) {
      const auto profile = FB::FB::CurrentProfile();
      return profile && !profile->name.empty();
    }
    return Contains(_currentReadPermissions, permission) || Contains(_currentPublishPermissions, permission);
  }
  const auto token = FB::FB::CurrentAccessToken();
  return token && Contains(token->permissions, permission);
}

std::shared_ptr<const IFacebookToken> FacebookService::GetCurrentToken() const {
  if (IsLimitedLoginActive()) {
    auto token = FB::FB::CurrentAuthenticationToken();
    return token ? std::make_shared<const FacebookToken>(std::move(token)) : nullptr;
  }
  auto token = FB::FB::CurrentAccessToken();
  return token ? std::make_shared<const FacebookToken>(std::move(token)) : nullptr;
}

std::optional<std::string> FacebookService::GetCurrentAccessToken() const {
  const auto token = GetCurrentToken();
  return token ? std::optional<std::string>(token->GetTokenString()) : std::nullopt;
}

std::optional<std::string> FacebookService::GetUserId() const {
  if (IsLimitedLoginActive()) {
    const auto profile = FB::FB::CurrentProfile();
    return profile ? std::optional<std::string>(profile->userId) : std::nullopt;
  }
  const auto token = FB::FB::CurrentAccessToken();
  return token ? std::optional<std::string>(token->userId) : std::nullopt;
}

std::optional<FBUser> FacebookService::GetFriend(const std::string& id) const {
  if (!_friends) return std::nullopt;
  const auto found = std::find_if(_friends->begin(), _friends->end(), [&](const FBUser& user) { return user.Id == id; });
  return found == _friends->end() ? std::nullopt : std::optional<FBUser>(*found);
}

void FacebookService::SendAppRequest(const std::string& message, const std::optional<std::vector<std::string>>& friendIds,
                                     const std::optional<nlohmann::ordered_json>& payload,
                                     const std::optional<std::vector<std::string>>& filters,
                                     const std::optional<std::vector<std::string>>& excludeIds, Recipients onComplete,
                                     std::function<void()> onFail) {
  if (SunsetActivation::IsPhase2()) {
    if (onFail) onFail();
    return;
  }
  const std::string data = payload ? payload->dump() : std::string();
  const std::weak_ptr<FacebookService> weak = weak_from_this();
  FB::FB::AppRequest(message, friendIds, filters, excludeIds, std::nullopt, data, std::string(),
                     [weak, onComplete = std::move(onComplete), onFail = std::move(onFail)](const FB::AppRequestResult& result) {
                       auto self = weak.lock();
                       if (!self) return;
                       const bool sent = !result.cancelled && (!result.error || result.error->empty()) && !result.to.empty();
                       try {
                         if (sent && onComplete) onComplete(result.to);
                       } catch (const std::exception& error) {
                         self->_logger.Debug("AppRequest completed but callback got exception: {0}", std::string(error.what()));
                       }
                       try {
                         if (!sent && onFail) onFail();
                       } catch (const std::exception& error) {
                         self->_logger.Debug("AppRequest failed and callback also got exception: {0}", std::string(error.what()));
                       }
                     });
}

}  // namespace TovelGames::Framework::Services::Social::Facebook

/*
 * Declares the contract of the player's Facebook account: log-in and log-out, the player's own
 * profile and friends, tokens, app requests, and the events that report changes to them. IFacebook
 * holds the account operations, while IFacebookService joins them to the framework's service base.
 * Score() and Picture() hand out plug-ins that call back into this interface for the user id, the
 * friend list and the log-in mode. Lookups return an optional, so a caller has to handle the case
 * of no value.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Social/Facebook/FacebookModel.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/IFacebookPictures.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/IFacebookScores.h"

namespace TovelGames::Framework::Services::Social::Facebook {

// The player's Facebook account. Every event's sender is the service itself.
class IFacebook {
 public:
  using PlainEvent = sys::Event<IFacebook& /*sender*/>;
  using LoginEvent = sys::Event<IFacebook& /*sender*/, const FacebookLoginEventArgs&>;
  using LoginErrorEvent = sys::Event<IFacebook& /*sender*/, const FacebookLoginErrorEventArgs&>;
  using ErrorEvent = sys::Event<IFacebook& /*sender*/, const FacebookErrorEventArgs&>;
  using LoginFailure = std::function<void(LoginFailureReason)>;
  using Recipients = std::function<void(const std::vector<std::string>&)>;

  virtual ~IFacebook() = default;

  virtual LoginEvent& OnLoggedIn() = 0;
  virtual LoginErrorEvent& OnLoginFailed() = 0;
  virtual PlainEvent& OnSelfLoad() = 0;
  virtual ErrorEvent& OnSelfLoadFailed() = 0;
  virtual PlainEvent& OnFriendsLoad() = 0;
  virtual ErrorEvent& OnFriendsLoadFailed() = 0;
  virtual PlainEvent& OnLoggedOut() = 0;
  virtual PlainEvent& OnScoreUpdate() = 0;
  virtual PlainEvent& OnInitComplete() = 0;

  virtual void Initialize() = 0;
  virtual void Login(std::function<void()> success, LoginFailure failure) = 0;
  // A derived class that declares its own two-argument Login hides this overload, so call the
  // short form through a reference to IFacebook or IFacebookService. Logout() follows the same
  // rule.
  void Login() { Login(nullptr, nullptr); }
  virtual void Logout(std::function<void()> success, std::function<void()> failure) = 0;
  void Logout() { Logout(nullptr, nullptr); }
  virtual bool IsLoggedIn() const = 0;
  // The score and picture plug-ins read this at the moment of each request, because it decides how
  // that request is made.
  virtual bool IsLimitedLoginActive() const = 0;
  virtual bool IsBound() const = 0;
  virtual std::optional<FBUser> GetMe() const = 0;
  virtual std::optional<FBUser> GetFriend(const std::string& id) const = 0;
  // The score plug-in treats a missing list as an empty one.
  virtual std::optional<std::vector<FBUser>> GetFriends() const = 0;
  // The score plug-in calls this after each score it has sent successfully, once the caller's own
  // success callback has returned.
  virtual void UpdateFBScore() = 0;
  virtual std::optional<std::string> GetCurrentAccessToken() const = 0;
  virtual std::shared_ptr<const IFacebookToken> GetCurrentToken() const = 0;
  virtual std::optional<std::string> GetUserId() const = 0;
  virtual void RefreshFriends() = 0;
  // onComplete gets the recipients' ids.
  // The score and picture plug-ins, made with the service.
  virtual IFacebookScores& Score() = 0;
  virtual IFacebookPictures& Picture() = 0;
  virtual void SendAppRequest(const std::string& message, const std::optional<std::vector<std::string>>& friendIds,
                              const std::optional<nlohmann::ordered_json>& payload,
                              const std::optional<std::vector<std::string>>& filters,
                              const std::optional<std::vector<std::string>>& excludeIds, Recipients onComplete,
                              std::function<void()> onFail) = 0;
};

// The virtual base leaves one shared IService in an implementation that also reaches IService
// virtually by another path.
class IFacebookService : public IFacebook, public virtual Core::IService {};

}  // namespace TovelGames::Framework::Services::Social::Facebook

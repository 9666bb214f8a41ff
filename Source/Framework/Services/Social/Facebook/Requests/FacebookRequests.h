#pragma once
// Each call the Facebook service makes to the SDK, turning the SDK's answer into the service's types.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Facebook/FacebookTypes.h"
#include "Source/Framework/Services/Social/Facebook/FacebookModel.h"

namespace TovelGames::Framework::Services::Social::Facebook::Requests {

using LoginFailed = std::function<void(LoginFailureReason, const std::optional<std::string>& error)>;
using TextFailure = std::function<void(const std::string& error)>;

// The MD5 of the local date and time when first asked, once per process.
const std::string& LoginNonce();
// Why a log-in result is a failure; None when it is not.
LoginFailureReason GetFailureReason(const stavo::Facebook::LoginResult& result, bool limitedLogin);

void LoginWithReadPermissions(const std::vector<std::string>& scope, bool limitedLogin, std::function<void()> success,
                              LoginFailed failure);
void LoginWithPublishPermissions(const std::vector<std::string>& scope, bool limitedLogin,
                                 std::function<void()> success, LoginFailed failure);
void GetMe(bool limitedLogin, std::function<void(const FBUser&)> success, TextFailure failure, bool detailed);
void GetFriends(bool limitedLogin, std::function<void(const std::vector<FBUser>&)> success, TextFailure failure);
void Permissions(std::function<void(const std::vector<std::string>&)> success, std::function<void()> failure);

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests

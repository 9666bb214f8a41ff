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

// 32 lower-case hexadecimal digits from the cryptographic random source, new for each limited log-in.
std::string NewLoginNonce();
// Why a log-in result is a failure; None when it is not. A limited log-in's token must carry the nonce
// that log-in was sent with.
LoginFailureReason GetFailureReason(const stavo::Facebook::LoginResult& result, bool limitedLogin,
                                    const std::string& sentNonce);

void LoginWithReadPermissions(const std::vector<std::string>& scope, bool limitedLogin, std::function<void()> success,
                              LoginFailed failure);
void LoginWithPublishPermissions(const std::vector<std::string>& scope, bool limitedLogin,
                                 std::function<void()> success, LoginFailed failure);
void GetMe(bool limitedLogin, std::function<void(const FBUser&)> success, TextFailure failure, bool detailed);
void GetFriends(bool limitedLogin, std::function<void(const std::vector<FBUser>&)> success, TextFailure failure);
void Permissions(std::function<void(const std::vector<std::string>&)> success, std::function<void()> failure);

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests

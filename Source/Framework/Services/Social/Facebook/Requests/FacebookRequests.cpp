/*
 * Carries out log-ins and Graph queries through the Facebook SDK and turns the answers into the
 * service's own types. Both log-in calls meet in StartLogin, which picks the SDK call and passes
 * the result through GetFailureReason before a callback runs. The queries parse the raw JSON
 * without exceptions and report a malformed answer as a failure. Limited log-in takes separate
 * paths: the profile comes from the SDK's current profile, and the friends query is refused at
 * once.
 */
#include "Source/Framework/Services/Social/Facebook/Requests/FacebookRequests.h"

#include <nlohmann/json.hpp>

#include "Engine/Facebook/FB.h"
#include "Source/Framework/Core/Crypto/RandomHex.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Social/Facebook/FacebookServiceConsts.h"

namespace TovelGames::Framework::Services::Social::Facebook::Requests {

namespace {

namespace FacebookSdk = stavo::Facebook;

// A limited log-in's token must echo the nonce it was asked with; a new unguessable one per request
// keeps an earlier or a forged token from passing.
constexpr std::size_t kNonceBytes = 16;

// The kind of permission shows in the log through the logger's name, as the messages themselves
// are the same for both.
const Core::Logging::Logger& LoginLogger(bool publish) {
  return Core::Logging::Logger::Factory::Create(publish ? "TovelGames.Framework.Services.Social.LoginWithPublishPermissions"
                                                        : "TovelGames.Framework.Services.Social.LoginWithReadPermissions");
}

// Both callbacks may be null. With limited log-in, publish only selects the logger, because that
// SDK call has no separate form for publish permissions.
void StartLogin(const std::vector<std::string>& scope, bool limitedLogin, bool publish, std::function<void()> success,
                LoginFailed failure) {
  const std::string nonce = limitedLogin ? NewLoginNonce() : std::string();
  // The nonce is captured by value because the result can arrive after this function has returned,
  // and it must be compared with the one sent for this very log-in.
  auto onResult = [limitedLogin, nonce, success = std::move(success), failure = std::move(failure)](const FacebookSdk::LoginResult& result) {
    const LoginFailureReason reason = GetFailureReason(result, limitedLogin, nonce);
    if (reason == LoginFailureReason::None) {
      if (success) success();
    } else if (failure) {
      // The SDK's error text goes along for each reason, so it can be empty, for instance when the
      // user cancelled or the nonce differs.
      failure(reason, result.error);
    }
  };
  const Core::Logging::Logger& logger = LoginLogger(publish);
  if (limitedLogin) {
    logger.Debug("Login in progress with Limited Login.");
    FacebookSdk::FB::LoginWithTrackingPreference(FacebookSdk::LoginTracking::LIMITED, scope, nonce, std::move(onResult));
    return;
  }
  logger.Debug("Login in progress with Standard Login.");
  if (publish) {
    FacebookSdk::FB::LogInWithPublishPermissions(scope, std::move(onResult));
  } else {
    FacebookSdk::FB::LogInWithReadPermissions(scope, std::move(onResult));
  }
}

// A member that is absent, null or not text gives nullopt, so a number under "id" is not
// converted.
std::optional<std::string> TextMember(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// The elements of the root object's "data" list; none when the answer has another shape.
std::optional<nlohmann::json> DataList(const std::string& raw) {
  // With exceptions turned off, invalid JSON gives a discarded value that is not an object, so the
  // next test covers broken text too.
  const nlohmann::json root = nlohmann::json::parse(raw, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  const auto data = root.find("data");
  if (data == root.end() || !data->is_array()) return std::nullopt;
  return *data;
}

}  // namespace

std::string NewLoginNonce() { return Core::Crypto::RandomHex(kNonceBytes); }

LoginFailureReason GetFailureReason(const FacebookSdk::LoginResult& result, bool limitedLogin, const std::string& sentNonce) {
  // The order decides which reason is reported: a result that is both cancelled and in error
  // counts as cancelled. The SDK's log-in state is only consulted when neither is set.
  if (result.cancelled) return LoginFailureReason::UserCancelled;
  if (result.error) return LoginFailureReason::RequestError;
  if (!FacebookSdk::FB::IsLoggedIn()) return LoginFailureReason::ApiNotLoggedIn;
  if (!limitedLogin || sentNonce.empty()) return LoginFailureReason::None;
  const std::optional<std::string> nonce =
      result.authenticationToken ? result.authenticationToken->nonce : std::optional<std::string>();
  // An empty optional differs from any string, so a result with no token, or a token with no
  // nonce, is reported as a mismatch too.
  return nonce != sentNonce ? LoginFailureReason::RequestNonceNotMatched : LoginFailureReason::None;
}

void LoginWithReadPermissions(const std::vector<std::string>& scope, bool limitedLogin, std::function<void()> success,
                              LoginFailed failure) {
  StartLogin(scope, limitedLogin, false, std::move(success), std::move(failure));
}

void LoginWithPublishPermissions(const std::vector<std::string>& scope, bool limitedLogin,
                                 std::function<void()> success, LoginFailed failure) {
  StartLogin(scope, limitedLogin, true, std::move(success), std::move(failure));
}

// Limited log-in calls back before this returns and ignores detailed; standard log-in answers from
// the SDK's callback.
void GetMe(bool limitedLogin, std::function<void(const FBUser&)> success, TextFailure failure, bool detailed) {
  const Core::Logging::Logger& logger = Core::Logging::Logger::Factory::Create("TovelGames.Framework.Services.Social.GetMe");
  if (limitedLogin) {
    logger.Debug("Getting user profile with limited login.");
    const std::shared_ptr<const FacebookSdk::Profile> profile = FacebookSdk::FB::CurrentProfile();
    if (!profile) {
      // Separates a missing profile in a live session from having no session at all, for both the
      // log and the caller.
      const std::string error = FacebookSdk::FB::IsLoggedIn() ? "request error" : "user is not logged in";
      logger.Error("An error occurred while fetching user info in limited login: {0}", error);
      if (failure) failure(error);
      return;
    }
    // Builds text under the same field names as the detailed Graph query, so readers of the raw
    // profile find these fields by one name in either mode. The ordered type keeps them in the
    // order written here.
    nlohmann::ordered_json raw = {{"id", profile->userId},           {"picture", profile->imageURL},
                                  {"name", profile->name},           {"first_name", profile->firstName},
                                  {"middle_name", profile->middleName}, {"last_name", profile->lastName},
                                  {"email", profile->email}};
    if (success) success(FBUser{profile->name, profile->userId, raw.dump()});
    return;
  }
  const std::string query =
      detailed ? "/me?fields=id,cover,name,first_name,middle_name,last_name,age_range,link,gender,locale,picture,"
                 "timezone,updated_time,verified,currency,installed,install_type,email"
               : "/me";
  FacebookSdk::FB::API(query, [&logger, success = std::move(success), failure = std::move(failure)](const FacebookSdk::GraphResult& result) {
    if (result.error) {
      logger.Error("An error occurred while fetching user info: {0}", *result.error);
      if (failure) failure(*result.error);
      return;
    }
    const nlohmann::json me = nlohmann::json::parse(result.rawResult, nullptr, false);
    // Covers both invalid JSON and valid JSON of another kind, such as a list.
    if (!me.is_object()) {
      if (failure) failure("The profile answer is not a JSON object.");
      return;
    }
    // A missing name or id doesn't fail the call; that field is left without a value, and the full
    // answer is kept as raw text.
    if (success) success(FBUser{TextMember(me, "name"), TextMember(me, "id"), result.rawResult});
  });
}

void GetFriends(bool limitedLogin, std::function<void(const std::vector<FBUser>&)> success, TextFailure failure) {
  // No SDK call is made in this mode. The failure callback runs before the function returns.
  if (limitedLogin) {
    const std::string error(FacebookServiceConsts::LimitedLoginApiRestrictionError);
    Core::Logging::Logger::Factory::Create("TovelGames.Framework.Services.Social.GetFriends")
        .Error("An error occurred while fetching friends: {0}", error);
    if (failure) failure(error);
    return;
  }
  FacebookSdk::FB::API("me/friends", [success = std::move(success), failure = std::move(failure)](const FacebookSdk::GraphResult& result) {
    if (result.error) {
      if (failure) failure(*result.error);
      return;
    }
    const std::optional<nlohmann::json> data = DataList(result.rawResult);
    if (!data) {
      if (failure) failure("The friends answer has no data list.");
      return;
    }
    std::vector<FBUser> friends;
    for (const nlohmann::json& element : *data) {
      // Entries that are not objects are skipped, while an object lacking a name or id is still
      // added with that field unset. Friends carry no raw JSON.
      if (element.is_object()) friends.push_back(FBUser{TextMember(element, "name"), TextMember(element, "id"), std::nullopt});
    }
    if (success) success(friends);
  });
}

void Permissions(std::function<void(const std::vector<std::string>&)> success, std::function<void()> failure) {
  FacebookSdk::FB::API("/me/permissions", [success = std::move(success), failure = std::move(failure)](const FacebookSdk::GraphResult& result) {
    // An SDK error and an answer without a data list end in the same failure, which has no text to
    // tell them apart.
    const std::optional<nlohmann::json> data = result.error ? std::nullopt : DataList(result.rawResult);
    if (!data) {
      if (failure) failure();
      return;
    }
    std::vector<std::string> granted;
    for (const nlohmann::json& element : *data) {
      if (element.is_object()) {
        if (auto permission = TextMember(element, "permission")) granted.push_back(*permission);
      }
    }
    if (success) success(granted);
  });
}

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests

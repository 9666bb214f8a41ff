/*
 * Plays the Facebook SDK from one shared object that holds the session, the scripted answers and a
 * record of the calls made. The FB functions read and change that object during the call itself,
 * while callbacks are handed to RunOnLaterTurn with a copy of their result. A script must
 * therefore be in place before the call it answers; changing it afterwards does not alter an
 * answer already on its way.
 */
#include "Engine/Facebook/FacebookStandIn.h"

#include <stdexcept>

#include "Engine/Core/LaterTurn.h"
#include "Engine/Facebook/FB.h"

namespace stavo::Facebook {

FacebookStandIn& FacebookStandIn::Instance() {
  static FacebookStandIn sdk;
  return sdk;
}

// Goes through the ordinary log-in, so the scripted answer decides the player, and a cancelled or
// failed answer leaves nobody signed in. The request is then wiped from the record, so that a test
// finds just the log-ins made after the start.
void FacebookStandIn::SignInBeforeStart(bool limited) {
  LogIn(limited ? std::vector<std::string>{"public_profile"} : std::vector<std::string>{"public_profile", "user_friends"},
        limited, "earlier-session");
  loginRequests_.clear();
}

LoginResult FacebookStandIn::LogIn(const std::vector<std::string>& scope, bool limited, const std::string& nonce) {
  // Recorded before the answer is looked at, so cancelled and failed log-ins are on record too.
  loginRequests_.push_back({scope, limited, nonce});
  LoginResult result{loginAnswer_.cancelled, loginAnswer_.error, nullptr, nullptr};
  // An unsuccessful log-in leaves an earlier session as it was.
  if (result.cancelled || result.error) return result;
  const Profile& player = loginAnswer_.player;
  profile_ = std::make_shared<const Profile>(player);
  // A session holds one kind of token: each branch drops the other kind, so switching between
  // limited and full log-in leaves no stale token. For a player with the id "7", the limited
  // branch makes "auth-7" and the other "access-7".
  if (limited) {
    accessToken_.reset();
    authenticationToken_ = std::make_shared<const AuthenticationToken>(
        AuthenticationToken{"auth-" + player.userId, loginAnswer_.nonceOverride.value_or(nonce)});
  } else {
    authenticationToken_.reset();
    accessToken_ = std::make_shared<const AccessToken>(AccessToken{"access-" + player.userId, player.userId, scope});
  }
  result.accessToken = accessToken_;
  result.authenticationToken = authenticationToken_;
  return result;
}

// Assigns over the object instead of replacing it, so references obtained from Instance stay
// valid.
void FacebookStandIn::Reset() { *this = FacebookStandIn(); }

void FB::Init(std::function<void()> onInitComplete) {
  FacebookStandIn& sdk = FacebookStandIn::Instance();
  // The call is counted at once, but IsInitialized turns true on the later turn, just before the
  // callback runs.
  ++sdk.initializations_;
  RunOnLaterTurn([onInitComplete = std::move(onInitComplete)] {
    FacebookStandIn::Instance().initialized_ = true;
    if (onInitComplete) onInitComplete();
  });
}

bool FB::IsInitialized() { return FacebookStandIn::Instance().initialized_; }

bool FB::IsLoggedIn() {
  const FacebookStandIn& sdk = FacebookStandIn::Instance();
  return sdk.accessToken_ != nullptr || sdk.authenticationToken_ != nullptr;
}

void FB::LogInWithReadPermissions(const std::vector<std::string>& scope, std::function<void(const LoginResult&)> callback) {
  // LogIn runs here, while the capture is built, so the session is already in place when this
  // function returns; just the callback waits.
  RunOnLaterTurn([result = FacebookStandIn::Instance().LogIn(scope, false, ""), callback = std::move(callback)] {
    if (callback) callback(result);
  });
}

void FB::LogInWithPublishPermissions(const std::vector<std::string>& scope,
                                     std::function<void(const LoginResult&)> callback) {
  // Both kinds of permission share one path, and the record does not tell them apart.
  LogInWithReadPermissions(scope, std::move(callback));
}

void FB::LoginWithTrackingPreference(LoginTracking tracking, const std::vector<std::string>& scope,
                                     const std::string& nonce, std::function<void(const LoginResult&)> callback) {
  // Any other tracking value gives an ordinary session with an access token; the nonce is then
  // recorded but goes into no token.
  const bool limited = tracking == LoginTracking::LIMITED;
  RunOnLaterTurn([result = FacebookStandIn::Instance().LogIn(scope, limited, nonce), callback = std::move(callback)] {
    if (callback) callback(result);
  });
}

void FB::LogOut() {
  FacebookStandIn& sdk = FacebookStandIn::Instance();
  // Ends the session only: initialization, scripts and records stay.
  sdk.accessToken_.reset();
  sdk.authenticationToken_.reset();
  sdk.profile_.reset();
}

void FB::API(const std::string& query, std::function<void(const GraphResult&)> callback) {
  API(query, HttpMethod::GET, std::move(callback), {});
}

void FB::API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> callback,
             const std::map<std::string, std::string>& formData) {
  FacebookStandIn& sdk = FacebookStandIn::Instance();
  // Scripts and records share this key: a GET of "me" is looked up as "me", a POST as "POST me",
  // so the two can be answered differently.
  const std::string key = method == HttpMethod::POST ? "POST " + query : query;
  sdk.graphQueries_.push_back(key);
  // Forms are kept for POSTs alone, so an index into them counts POSTs, not all queries.
  if (method == HttpMethod::POST) sdk.graphForms_.push_back(formData);
  const auto found = sdk.graph_.find(key);
  // A key without a script still gets an answer, whose text names the key, so the caller's
  // callback is not left waiting.
  GraphResult result = found != sdk.graph_.end() ? found->second : GraphResult{"Unknown Graph path " + key, ""};
  RunOnLaterTurn([result = std::move(result), callback = std::move(callback)] {
    if (callback) callback(result);
  });
}

std::string FB::AppId() { return FacebookStandIn::Instance().appId_; }

void FB::AppRequest(const std::string&, const std::optional<std::vector<std::string>>&,
                    const std::optional<std::vector<std::string>>&, const std::optional<std::vector<std::string>>&,
                    std::optional<int>, const std::string&, const std::string&,
                    std::function<void(const AppRequestResult&)> callback) {
  // The arguments are neither checked nor recorded; the scripted answer is the same whatever was
  // asked.
  RunOnLaterTurn([result = FacebookStandIn::Instance().appRequest_, callback = std::move(callback)] {
    if (callback) callback(result);
  });
}

void FB::SetDataProcessingOptions(const std::vector<std::string>& options, int, int) {
  FacebookStandIn& sdk = FacebookStandIn::Instance();
  // Throws before storing, so a failed call keeps the options set earlier.
  if (sdk.failDataProcessing_) throw std::runtime_error("The data processing options cannot be set.");
  sdk.dataProcessing_ = options;
}

std::shared_ptr<const AccessToken> FB::CurrentAccessToken() { return FacebookStandIn::Instance().accessToken_; }

std::shared_ptr<const AuthenticationToken> FB::CurrentAuthenticationToken() {
  return FacebookStandIn::Instance().authenticationToken_;
}

std::shared_ptr<const Profile> FB::CurrentProfile() { return FacebookStandIn::Instance().profile_; }

}  // namespace stavo::Facebook

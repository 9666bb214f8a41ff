#pragma once
// The scripting of the Facebook SDK stand-in: what a log-in, a Graph query or an app request answers,
// and what the SDK was asked.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Facebook/FacebookTypes.h"

namespace stavo::Facebook {

class FacebookStandIn final {
 public:
  // How the next log-ins end.
  struct LoginAnswer {
    bool cancelled = false;
    std::optional<std::string> error;
    // A successful log-in signs this player in with the permissions asked for.
    Profile player{"10001", "Pat Player", "Pat", "", "Player", "pat@example.org", "https://example.org/pat.png"};
    // A nonce other than the one asked for, for limited log-ins.
    std::optional<std::string> nonceOverride;
  };
  struct LoginRequest {
    std::vector<std::string> scope;
    bool limited = false;
    std::string nonce;
  };

  static FacebookStandIn& Instance();

  void SetLoginAnswer(LoginAnswer answer) { loginAnswer_ = std::move(answer); }
  // Keyed by the query; a POST's key is "POST " and the query.
  void SetGraphAnswer(const std::string& query, GraphResult result) { graph_[query] = std::move(result); }
  void SetAppId(std::string appId) { appId_ = std::move(appId); }
  void SetAppRequestAnswer(AppRequestResult result) { appRequest_ = std::move(result); }
  void FailDataProcessingOptions(bool fail) { failDataProcessing_ = fail; }
  // An earlier session's player, already logged in when the SDK starts.
  void SignInBeforeStart(bool limited);

  int Initializations() const { return initializations_; }
  const std::vector<LoginRequest>& LoginRequests() const { return loginRequests_; }
  // As keyed for the answers.
  const std::vector<std::string>& GraphQueries() const { return graphQueries_; }
  // The form fields of each POST, in order.
  const std::vector<std::map<std::string, std::string>>& GraphForms() const { return graphForms_; }
  const std::vector<std::string>& DataProcessingOptions() const { return dataProcessing_; }
  void Reset();

 private:
  friend class FB;
  FacebookStandIn() = default;
  LoginResult LogIn(const std::vector<std::string>& scope, bool limited, const std::string& nonce);

  LoginAnswer loginAnswer_;
  std::map<std::string, GraphResult> graph_;
  AppRequestResult appRequest_{true, std::nullopt, {}};
  bool failDataProcessing_ = false;
  bool initialized_ = false;
  int initializations_ = 0;
  std::shared_ptr<const AccessToken> accessToken_;
  std::shared_ptr<const AuthenticationToken> authenticationToken_;
  std::shared_ptr<const Profile> profile_;
  std::vector<LoginRequest> loginRequests_;
  std::vector<std::string> graphQueries_;
  std::vector<std::map<std::string, std::string>> graphForms_;
  std::string appId_ = "100000000000001";
  std::vector<std::string> dataProcessing_;
};

}  // namespace stavo::Facebook

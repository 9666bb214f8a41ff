#pragma once
// The gateway host on a local server: its e-mail messaging paths answer with success until a test scripts
// them otherwise, and every request is recorded. Any other path of the gateway is scripted on Server().

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"

namespace TovelGames::Framework::Services::QApi::Testing {

class GatewayFake {
 public:
  // The messaging paths of one app and player.
  explicit GatewayFake(std::string appId = "qapp", std::string qid = "Q")
      : appId_(std::move(appId)), qid_(std::move(qid)) {
    AnswerEmail(Success(nlohmann::json::object()));
    AnswerConsent(Success(nlohmann::json::object()));
    AnswerOptOuts(Success(nlohmann::json::object()));
  }

  // The "status_code" envelope of an accepted call; a null data leaves "data" out.
  static stavo::testing::HttpAnswer Success(const nlohmann::json& data) {
    nlohmann::json body = {{"status_code", 0}};
    if (!data.is_null()) body["data"] = data;
    return stavo::testing::HttpAnswer{200, {}, body.dump(), {}};
  }

  std::string EmailPath() const { return "/messaging/v1/app/" + appId_ + "/channel/email/id/" + qid_; }
  std::string ConsentPath() const { return "/messaging/v1/app/" + appId_ + "/channel/email/consent_v2"; }
  std::string OptOutsPath() const { return EmailPath() + "/optouts"; }

  void AnswerEmail(stavo::testing::HttpAnswer answer) { server_.Answer(EmailPath(), std::move(answer)); }
  void AnswerConsent(stavo::testing::HttpAnswer answer) { server_.Answer(ConsentPath(), std::move(answer)); }
  void AnswerOptOuts(stavo::testing::HttpAnswer answer) { server_.Answer(OptOutsPath(), std::move(answer)); }

  // The requests received at that path (the target without its query), in arrival order.
  std::vector<stavo::testing::ReceivedRequest> RequestsTo(const std::string& path) const {
    std::vector<stavo::testing::ReceivedRequest> matching;
    for (auto& request : server_.Requests()) {
      if (request.target.substr(0, request.target.find('?')) == path) matching.push_back(std::move(request));
    }
    return matching;
  }

  std::string BaseUrl() const { return server_.Url(""); }
  stavo::testing::LocalHttpServer& Server() { return server_; }
  const stavo::testing::LocalHttpServer& Server() const { return server_; }

 private:
  std::string appId_;
  std::string qid_;
  stavo::testing::LocalHttpServer server_;
};

}  // namespace TovelGames::Framework::Services::QApi::Testing

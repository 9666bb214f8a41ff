#pragma once
// The moderation back-end on a local server: its eight paths answer with success until a test scripts a
// path otherwise (a failure, or an answer of its own), and every request is recorded with its body.
// Main thread for scripting; the server answers on threads of its own.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Source/Framework/Core/Infra/Environment.h"

namespace TovelGames::Framework::Services::Brisquel::Testing {

class BrisquelBackEndFake {
 public:
  static constexpr const char* ReportUser = "/user/report";
  static constexpr const char* UserState = "/user/get-state";
  static constexpr const char* UserInformed = "/user/informed";
  static constexpr const char* ReportGroup = "/group/report";
  static constexpr const char* GroupState = "/group/get-state";
  static constexpr const char* GroupInformed = "/group/informed";
  static constexpr const char* ReportMessage = "/message/report";
  static constexpr const char* ReportCategories = "/categories/get";
  static constexpr std::int32_t FailureCode = 10007;

  BrisquelBackEndFake() {
    for (const char* path : {ReportUser, UserState, UserInformed, ReportGroup, GroupState, GroupInformed,
                             ReportMessage, ReportCategories}) {
      Succeed(path);
    }
  }

  // An accepted call's body: "status" "ok" and the given members.
  static stavo::testing::HttpAnswer Success(nlohmann::json members = nlohmann::json::object()) {
    members["status"] = "ok";
    members["responseTimestamp"] = 1700000000;
    return stavo::testing::HttpAnswer{200, {}, members.dump(), {}};
  }

  // The path's default success: a clear state, an informed answer moving to "CLEAR", one category.
  void Succeed(const std::string& path) {
    if (path == UserState || path == GroupState) {
      Answer(path, Success({{"state", "CLEAR"}, {"isInformed", false}}));
    } else if (path == UserInformed || path == GroupInformed) {
      Answer(path, Success({{"incidentTag", "tag"}, {"previousState", "WARNED"}, {"newState", "CLEAR"}}));
    } else if (path == ReportCategories) {
      Answer(path, Success({{"categories", {{"spam", "Spam"}}}}));
    } else {
      Answer(path, Success());
    }
  }
  // HTTP 500 with an error body of FailureCode.
  void Fail(const std::string& path) {
    const nlohmann::json body = {{"status", "error"}, {"errorCode", FailureCode}, {"errorMessage", "refused"}};
    Answer(path, stavo::testing::HttpAnswer{500, {}, body.dump(), {}});
  }
  void Answer(const std::string& path, stavo::testing::HttpAnswer answer) { server_.Answer(path, std::move(answer)); }

  // The bodies received at that path, in arrival order.
  std::vector<nlohmann::ordered_json> BodiesTo(const std::string& path) const {
    std::vector<nlohmann::ordered_json> bodies;
    for (const auto& request : server_.Requests()) {
      if (request.target == path) bodies.push_back(nlohmann::ordered_json::parse(request.body, nullptr, false));
    }
    return bodies;
  }
  std::size_t CountTo(const std::string& path) const { return BodiesTo(path).size(); }
  std::size_t Count() const { return server_.Requests().size(); }

  // Every environment at this server.
  std::map<Core::Infra::Environment, std::string> UrlMappings() const {
    using Core::Infra::Environment;
    const std::string base = server_.Url("");
    return {{Environment::Development, base},
            {Environment::Test, base},
            {Environment::Staging, base},
            {Environment::Production, base}};
  }

 private:
  stavo::testing::LocalHttpServer server_;
};

}  // namespace TovelGames::Framework::Services::Brisquel::Testing

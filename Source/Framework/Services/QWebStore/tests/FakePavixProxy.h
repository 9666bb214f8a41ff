#pragma once
// Test support: the maker's proxy on 127.0.0.1 for the web store client: both token calls, and "/users",
// which takes a temporary user only with the issued maker's JWT as bearer token (401 otherwise) and
// answers as scripted. Points the identity chain's settings at itself while it lives.

#include <atomic>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"

namespace TovelGames::Framework::Services::QWebStore::Testing {

class FakePavixProxy {
 public:
  static constexpr const char* kTJwt = "tjwt-issued";
  static constexpr const char* kQJwt = "qjwt-issued";

  FakePavixProxy() {
    Common::Testing::PutBackEndTestContext(server_.Url(""));
    server_.Respond("/get-auth-token", [this](const stavo::testing::ReceivedRequest&) {
      if (!issueTJwt) return stavo::testing::HttpAnswer{500, {}, R"({"error":"down"})", {}};
      return stavo::testing::HttpAnswer{200, {}, std::string(R"({"status":"ok","authToken":")") + kTJwt + "\"}", {}};
    });
    const std::string integrationAnswer = std::string(R"({"integrationAuthToken":"JWT.)") + kQJwt + "\"}";
    server_.Answer("/get-integration-auth-token", stavo::testing::HttpAnswer{200, {}, integrationAnswer, {}});
    server_.Respond("/users", [this](const stavo::testing::ReceivedRequest& request) {
      const std::string* authorization = request.Header("Authorization");
      if (authorization == nullptr || *authorization != std::string("Bearer ") + kTJwt) {
        return stavo::testing::HttpAnswer{401, {}, R"({"error":"unauthorized"})", {}};
      }
      return stavo::testing::HttpAnswer{usersStatus, {}, usersBody, {}};
    });
  }

  // Bodies of the requests to `path`, in order.
  std::vector<std::string> BodiesTo(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const auto& request : server_.Requests()) {
      if (request.target == path) bodies.push_back(request.body);
    }
    return bodies;
  }

  std::atomic<bool> issueTJwt = true;
  std::atomic<int> usersStatus = 200;
  std::string usersBody = R"({"status":"ok","responseCode":201})";

 private:
  stavo::testing::LocalHttpServer server_;
};

}  // namespace TovelGames::Framework::Services::QWebStore::Testing

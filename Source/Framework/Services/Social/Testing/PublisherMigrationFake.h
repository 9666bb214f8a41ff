#pragma once
// The publisher-migration service on a local server, for tests: "/authenticate" issues a JWT whose
// payload "exp" lies a chosen number of seconds ahead, and the two transfer paths answer the scripted
// transfers, signed under the test secret (or, when told, with a signature that does not match), to
// requests that carry a token it issued as bearer token (401 otherwise). Every request is recorded.
// Puts the settings context that points the client at it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Base64.h"
#include "Base/Object.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/SignedRest/SignatureDigest.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationMessages.h"

namespace TovelGames::Framework::Services::Social::Testing {

class PublisherMigrationFake {
 public:
  static constexpr const char* Secret = "t3stS3cretF0rPublisherMigrati0nAnswersOnly0123456789abcdefABCDEF";
  using Consts = AppleSignIn::AppleSignInServiceConsts;

  PublisherMigrationFake() {
    server_.Respond(std::string(Consts::PublisherMigration::Api::EndPointAuthenticate),
                    [this](const stavo::testing::ReceivedRequest&) { return IssueToken(); });
    for (const auto path : {Consts::PublisherMigration::Api::EndPointGetSIWATransfers,
                            Consts::PublisherMigration::Api::EndPointCompleteSIWATransfers}) {
      server_.Respond(std::string(path), [this](const stavo::testing::ReceivedRequest& request) { return Transfers(request); });
    }
  }

  // The "ctx/applesignin" settings with both base URLs at this server.
  void PutSettingsContext() const {
    auto& context = Core::Context::GetInstance();
    context.CreateContext(Consts::Context::Name);
    context.PutData(Consts::Context::Name, Consts::Context::KeyPublisherMigrationSandboxUrl, sys::Object(server_.Url("")));
    context.PutData(Consts::Context::Name, Consts::Context::KeyPublisherMigrationProductionUrl, sys::Object(server_.Url("")));
    context.PutData(Consts::Context::Name, Consts::Context::KeyPublisherMigrationSharedSecret, sys::Object(std::string(Secret)));
  }

  // A JWT of three parts whose payload is {"exp": <Unix seconds>}.
  static std::string Jwt(std::int64_t expiresAt) {
    const auto part = [](const std::string& text) {
      return sys::ToBase64Url(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    return part(R"({"alg":"HS256","typ":"JWT"})") + "." + part(nlohmann::json{{"exp", expiresAt}}.dump()) + ".c2lnbmF0dXJl";
  }
  static std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  // Seconds from issue to expiry of the next tokens (negative: already expired).
  void SetTokenLifetime(std::int64_t seconds) { lifetime_ = seconds; }
  void SetTransfers(std::vector<AppleSignIn::SIWATransfer> transfers) {
    std::lock_guard lock(mutex_);
    transfers_ = std::move(transfers);
  }
  void SignWrongly(bool wrongly) { signWrongly_ = wrongly; }
  // The "status" of the transfer answers ("ok" unless set).
  void SetTransferStatus(std::string status) {
    std::lock_guard lock(mutex_);
    transferStatus_ = std::move(status);
  }
  // Accepts a token it did not issue (one a test stored beforehand).
  void AcceptToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    issued_.insert(token);
  }

  std::vector<stavo::testing::ReceivedRequest> RequestsTo(std::string_view path) const {
    std::vector<stavo::testing::ReceivedRequest> matching;
    for (auto& request : server_.Requests()) {
      if (request.target.substr(0, request.target.find('?')) == path) matching.push_back(std::move(request));
    }
    return matching;
  }
  stavo::testing::LocalHttpServer& Server() { return server_; }

 private:
  stavo::testing::HttpAnswer IssueToken() {
    const std::string token = Jwt(Now() + lifetime_.load());
    {
      std::lock_guard lock(mutex_);
      issued_.insert(token);
    }
    const nlohmann::json body = {{"responseTimestamp", Now()}, {"header", ""}, {"status", "ok"}, {"token", token}};
    return {200, {{"Content-Type", "application/json"}}, body.dump(), {}};
  }

  stavo::testing::HttpAnswer Transfers(const stavo::testing::ReceivedRequest& request) {
    std::lock_guard lock(mutex_);
    const std::string* authorization = request.Header("Authorization");
    if (authorization == nullptr || !authorization->starts_with("Bearer ") || !issued_.contains(authorization->substr(7))) {
      return {401, {{"Content-Type", "application/json"}},
              R"({"status":"error","errorCode":401,"errorMessage":"unauthorized","additionalPayload":""})", {}};
    }
    AppleSignIn::GetSIWATransfersResponse response;
    response.responseTimestamp = Now();
    response.Transfers = transfers_;
    const std::string signature = Core::Network::SignatureDigest(*response.CreateValidationString(Secret));
    nlohmann::json list = nlohmann::json::array();
    for (const auto& transfer : transfers_) {
      list.push_back({{"oldSIWAId", transfer.OldSiwaId}, {"newSIWAId", transfer.NewSiwaId}, {"status", transfer.Status}});
    }
    const nlohmann::json body = {{"responseTimestamp", response.responseTimestamp},
                                 {"header", signWrongly_ ? Core::Network::SignatureDigest("forged") : signature},
                                 {"status", transferStatus_},
                                 {"transfers", list}};
    return {200, {{"Content-Type", "application/json"}}, body.dump(), {}};
  }

  std::atomic<std::int64_t> lifetime_{3600};
  std::atomic<bool> signWrongly_{false};
  mutable std::mutex mutex_;
  std::vector<AppleSignIn::SIWATransfer> transfers_;
  std::string transferStatus_ = "ok";
  std::set<std::string> issued_;
  // Last, so that its threads stop before the state they answer from goes.
  stavo::testing::LocalHttpServer server_;
};

}  // namespace TovelGames::Framework::Services::Social::Testing

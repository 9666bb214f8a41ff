#pragma once
// The parent company's API gateway on a local server, at its assignments path: a request whose token
// is signed with this fake's test key material for the player and app it names gets the scripted
// answer, any other 401. Every request is recorded. Main thread for scripting; the server answers on
// threads of its own.

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Base64.h"
#include "Base/Object.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Sdk/Core/Hashing/CryptoUtil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Crypto/HexText.h"

namespace TovelGames::Framework::Services::CRM::Testing {

class ULMGatewayFake {
 public:
  static constexpr const char* AssignmentsPath = "/optimize/v3/assignments";
  static constexpr const char* SharedSecret = "ulmTestSecret";
  static constexpr const char* Seed = "ulmTestSeed";

  ULMGatewayFake() {
    server_.Respond(AssignmentsPath, [this](const stavo::testing::ReceivedRequest& request) {
      if (!IsSigned(request)) return stavo::testing::HttpAnswer{401, {}, R"({"errorCode":401,"errorMessage":"bad token"})", {}};
      std::lock_guard lock(mutex_);
      return answer_;
    });
  }

  // "ctx/qalviulmservice" (made when missing) with this fake's key material and origin.
  void PutSettings() const {
    auto& context = Core::Context::GetInstance();
    context.CreateContext("ctx/qalviulmservice");
    context.PutData("ctx/qalviulmservice", "shared_secret", sys::Object(std::string(SharedSecret)), true);
    context.PutData("ctx/qalviulmservice", "seed", sys::Object(std::string(Seed)), true);
    context.PutData("ctx/qalviulmservice", "gatewayBaseUrl", sys::Object(server_.Url("")), true);
  }

  // The answer to a signed request from now on (200 with an empty body until then).
  void Answer(stavo::testing::HttpAnswer answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  void Succeed(const nlohmann::ordered_json& body) { Answer({200, {}, body.dump(), {}}); }

  std::vector<stavo::testing::ReceivedRequest> Requests() const { return server_.Requests(); }

  // The token's signature over its data under the test key, the data naming the request's player and app.
  static bool IsSigned(const stavo::testing::ReceivedRequest& request) {
    const std::string* authorization = request.Header("Authorization");
    const std::string* appId = request.Header("app-id");
    if (authorization == nullptr || appId == nullptr || !authorization->starts_with("token ")) return false;
    const std::vector<std::uint8_t> decoded = sys::FromBase64(authorization->substr(6));
    const std::string token(decoded.begin(), decoded.end());
    const std::size_t bar = token.find('|');
    if (bar == std::string::npos) return false;
    const std::string data = token.substr(bar + 1);
    const std::string key = std::string(SharedSecret) + "|" + Seed;
    const auto digest = Qalvi::Core::Util::CryptoUtil::ComputeHMACSHA256Hash(Bytes(key), Bytes(data));
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body, nullptr, false);
    const std::string qid = body.is_object() ? body.value("qid", "") : "";
    return token.substr(0, bar) == Core::Crypto::HexFromBytes(digest) &&
           data.starts_with("tovel|" + qid + "|" + *appId + "|");
  }

 private:
  static std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  }

  mutable std::mutex mutex_;
  stavo::testing::HttpAnswer answer_{200, {}, "", {}};  // guarded by mutex_
  stavo::testing::LocalHttpServer server_;
};

}  // namespace TovelGames::Framework::Services::CRM::Testing

#pragma once
// The CRM back end on a local server, sandbox at the root and production under "/v1": each of its
// paths answers what a test scripts (404 until then), a success signed as the back end signs it, with
// this fake's test secret. Every request is recorded with its body. Main thread for scripting; the
// server answers on threads of its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Object.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/SignedRest/SignatureDigest.h"

namespace TovelGames::Framework::Services::CRM::Testing {

class CRMBackEndFake {
 public:
  static constexpr const char* RedeemCode = "/redeem/code";
  static constexpr const char* ClaimPromoCode = "/promo/claim";
  static constexpr const char* RedeemGift = "/redeem/gift";
  static constexpr const char* RedeemGiftValidation = "/redeem/gift/status";
  static constexpr const char* UserAttributes = "/user-attributes";
  static constexpr const char* UserSegments = "/user-segmentation/segments";
  static constexpr const char* SharedSecret = "crmTestSecret0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL";
  static constexpr std::int64_t Timestamp = 1700000000;

  // "ctx/crmservice" (made when missing) with this fake's secret and both origins at this server.
  void PutSettings() const {
    auto& context = Core::Context::GetInstance();
    context.CreateContext("ctx/crmservice");
    context.PutData("ctx/crmservice", "crmSharedSecret", sys::Object(std::string(SharedSecret)), true);
    context.PutData("ctx/crmservice", "crmProductionBaseUrl", sys::Object(server_.Url("")), true);
    context.PutData("ctx/crmservice", "crmSandboxBaseUrl", sys::Object(server_.Url("")), true);
  }

  // A success with these members, signed with `secret` (another one makes a signature that does not match).
  void Succeed(const std::string& path, nlohmann::ordered_json members, const std::string& secret = SharedSecret) {
    members["responseTimestamp"] = Timestamp;
    members["status"] = "ok";
    members["header"] = Core::Network::SignatureDigest(SignedText(path, members) + "-" + secret);
    Answer(path, stavo::testing::HttpAnswer{200, {}, members.dump(), {}});
  }
  // The back end's refusal: HTTP 400 with its error code.
  void Refuse(const std::string& path, std::int32_t errorCode) {
    const nlohmann::ordered_json body = {{"status", "error"}, {"errorCode", errorCode}, {"errorMessage", "refused"}};
    Answer(path, stavo::testing::HttpAnswer{400, {}, body.dump(), {}});
  }
  void Answer(const std::string& path, const stavo::testing::HttpAnswer& answer) {
    server_.Answer(path, answer);
    server_.Answer("/v1" + path, answer);
  }

  // The bodies received at that path (sandbox or production), in arrival order.
  std::vector<nlohmann::ordered_json> BodiesTo(const std::string& path) const {
    std::vector<nlohmann::ordered_json> bodies;
    for (const auto& request : server_.Requests()) {
      if (request.target == path || request.target == "/v1" + path) {
        bodies.push_back(nlohmann::ordered_json::parse(request.body, nullptr, false));
      }
    }
    return bodies;
  }
  std::vector<stavo::testing::ReceivedRequest> Requests() const { return server_.Requests(); }

 private:
  // The answer's signed values joined by "-", before the secret.
  static std::string SignedText(const std::string& path, const nlohmann::ordered_json& members) {
    std::vector<std::string> parts{std::to_string(Timestamp)};
    const auto text = [](const nlohmann::ordered_json& record, const char* name) {
      const auto found = record.find(name);
      if (found == record.end() || found->is_null()) return std::string();
      return found->is_string() ? found->get<std::string>() : found->dump();
    };
    const auto gift = [&](const nlohmann::ordered_json& record) {
      for (const char* name : {"id", "product", "amount", "sourceType"}) parts.push_back(text(record, name));
      for (const auto& entry : record.value("payload", nlohmann::ordered_json::array())) {
        for (const char* name : {"id", "amount", "target"}) parts.push_back(text(entry, name));
      }
    };
    const bool payloadSignature = members.value("isPayloadSignature", false);
    if (path == RedeemCode) {
      for (const char* name : {"amount", "appId", "platform", "product", "value"}) parts.push_back(text(members["code"], name));
    } else if (path == ClaimPromoCode) {
      if (payloadSignature) {
        gift(members["gift"]);
      } else {
        parts.push_back(text(members["gift"], "product"));
      }
    } else if (path == RedeemGift || path == RedeemGiftValidation) {
      if (payloadSignature) {
        for (const auto& entry : members["gifts"]) gift(entry);
      } else {
        parts.push_back(std::to_string(members["gifts"].size()));
      }
    } else if (path == UserAttributes) {
      parts.push_back(std::to_string(members.contains("data") ? members["data"].size() : 0));
    } else if (path == UserSegments) {
      const bool listed = members.contains("userSegments") && members["userSegments"].is_array();
      parts.push_back(std::to_string(listed ? members["userSegments"].size() : 0));
    }
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "-") + part;
    return joined;
  }

  stavo::testing::LocalHttpServer server_;
};

}  // namespace TovelGames::Framework::Services::CRM::Testing

#pragma once
// An answer, a request envelope and an adapter of a signed REST client, for the signed REST tests.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"

namespace TovelGames::Framework::Core::Network::Testing {

inline constexpr const char* kSecret = "s3cr3t";

// Signed over its time stamp and value, in the shape of the request signature.
class ValueResponse : public RestBaseResponse {
 public:
  std::string value;

  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override {
    return std::to_string(responseTimestamp) + "-" + value + "-" + sharedSecret;
  }
  void ReadJsonMembers(const nlohmann::ordered_json& json) override {
    RestBaseResponse::ReadJsonMembers(json);
    ReadMemberIfPresent(json, "value", value);
  }
};

class ScoreRequest : public RestBaseRequest {
 public:
  ScoreRequest() : RestBaseRequest("app", "1.2", "user-1", "android", "3.0") { requestTimestamp = 1700000000; }
  int score = 0;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override {
    RestBaseRequest::WriteJsonMembers(json);
    json["score"] = score;
  }
};

class ScoreAdapter : public AbstractApiAdapter {
 public:
  ScoreAdapter(std::shared_ptr<IHttpAdapter> transport, bool disableValidation,
               std::map<Infra::Environment, std::string> urls = {{Infra::Environment::Production, "https://s.test"}})
      : AbstractApiAdapter(typeid(ScoreAdapter),
                           RestAdapterData("Scores", "3.0", kSecret, std::move(urls), disableValidation),
                           std::move(transport)) {}
};

}  // namespace TovelGames::Framework::Core::Network::Testing

#pragma once
// Request, response and token classes the unified REST tests send and read.

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Network/Jwt/JwtTokenAbstract.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"

namespace TovelGames::Framework::Core::Network::Testing {

class DayToken : public JwtTokenAbstract {
 public:
  using JwtTokenAbstract::JwtTokenAbstract;
  float LifeTimeInSeconds() const override { return 86400.0F; }
};

// "/messaging/v1/app/${app-id}/channel/email/id/${qid}" with a page query and a locale header.
class ChannelRequest : public URBaseRequest {
 public:
  std::string Base = "https://api.example.test";
  std::optional<std::string> AppId;
  std::optional<std::string> Qid;
  std::optional<int> Page;
  std::optional<std::string> Locale;

  std::string BaseUrl() const override { return Base; }
  std::string UrlPath() const override { return "/messaging/v1/app/${app-id}/channel/email/id/${qid}"; }
  std::vector<URRequestProperty> MarkedProperties() const override {
    return {URRequestProperty(AppId).Mark(URIncompleteUrlParameterAttribute("app-id", true)),
            URRequestProperty(Qid).Mark(URIncompleteUrlParameterAttribute("qid")),
            URRequestProperty(Page).Mark(URUrlQueryParameterAttribute("page")),
            URRequestProperty(Locale).Mark(URHeaderParameterAttribute("X-Locale"))};
  }
};

// Valid only with a non-empty "channel".
class ChannelResponse : public URBaseResponse {
 public:
  std::string channel;

  bool Validate(std::optional<std::string>& errorMessage) const override {
    if (!channel.empty()) return true;
    errorMessage = "channel missing";
    return false;
  }
  using URBaseObject::Validate;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override {
    URBaseResponse::ReadJsonMembers(json);
    ReadMemberIfPresent(json, "channel", channel);
  }
};

// A request data object that needs an address.
class SubscribeData : public URBaseObject {
 public:
  std::string address;

  bool Validate(std::optional<std::string>& errorMessage) const override {
    if (!address.empty()) return true;
    errorMessage = "address is empty";
    return false;
  }
  using URBaseObject::Validate;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override { json["address"] = address; }
};

}  // namespace TovelGames::Framework::Core::Network::Testing

#pragma once
// The bodies of the e-mail channel calls.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseObject.h"

namespace TovelGames::Framework::Services::QApi {

// Body of the e-mail PUT.
class QMessagingChannelEmailRequestData final : public Core::Network::URBaseObject {
 public:
  QMessagingChannelEmailRequestData() = default;
  // A none locale becomes the device's.
  QMessagingChannelEmailRequestData(std::optional<std::string> email, std::optional<std::string> locale,
                                    std::optional<std::int32_t> optOut, std::optional<std::string> playerIp);

  std::optional<std::string> Email;
  std::optional<std::string> Locale;
  // Left out of the JSON when unset, as is a none PlayerIp.
  std::optional<std::int32_t> OptOut;
  std::optional<std::string> PlayerIp;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// Body of the consent call.
class QMessagingChannelEmailConsentV2RequestData final : public Core::Network::URBaseObject {
 public:
  QMessagingChannelEmailConsentV2RequestData() = default;
  QMessagingChannelEmailConsentV2RequestData(std::optional<std::string> email, std::optional<std::string> playerIp);

  std::optional<std::string> Email;
  // Left out of the JSON when none.
  std::optional<std::string> PlayerIp;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// Body of the opt-outs call: per app, {"app_id": …, "opt_out": …}.
class QMessagingChannelEmailOptOutsRequestData final : public Core::Network::URBaseObject {
 public:
  QMessagingChannelEmailOptOutsRequestData() = default;
  QMessagingChannelEmailOptOutsRequestData(const std::string& appId, std::int32_t optOut);

  // Each entry a JSON object of text keys to values.
  std::optional<std::vector<nlohmann::ordered_json>> Apps;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::QApi

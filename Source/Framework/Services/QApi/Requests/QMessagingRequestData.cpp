#include "Source/Framework/Services/QApi/Requests/QMessagingRequestData.h"

#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::QApi {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

namespace {

template <class T>
void WriteMemberUnlessNone(nlohmann::ordered_json& json, std::string_view name, const std::optional<T>& field) {
  if (field) json[std::string(name)] = *field;
}

}  // namespace

QMessagingChannelEmailRequestData::QMessagingChannelEmailRequestData(std::optional<std::string> email,
                                                                     std::optional<std::string> locale,
                                                                     std::optional<std::int32_t> optOut,
                                                                     std::optional<std::string> playerIp)
    : Email(std::move(email)),
      Locale(locale ? std::move(locale) : Core::Infra::ApplicationInfo::CurrentLocale()),
      OptOut(optOut),
      PlayerIp(std::move(playerIp)) {}

void QMessagingChannelEmailRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "email", Email);
  WriteMember(json, "locale", Locale);
  WriteMemberUnlessNone(json, "opt_out", OptOut);
  WriteMemberUnlessNone(json, "player_ip", PlayerIp);
}

void QMessagingChannelEmailRequestData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "email", Email);
  ReadMemberIfPresent(json, "locale", Locale);
  ReadMemberIfPresent(json, "opt_out", OptOut);
  ReadMemberIfPresent(json, "player_ip", PlayerIp);
}

QMessagingChannelEmailConsentV2RequestData::QMessagingChannelEmailConsentV2RequestData(
    std::optional<std::string> email, std::optional<std::string> playerIp)
    : Email(std::move(email)), PlayerIp(std::move(playerIp)) {}

void QMessagingChannelEmailConsentV2RequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "email", Email);
  WriteMemberUnlessNone(json, "player_ip", PlayerIp);
}

void QMessagingChannelEmailConsentV2RequestData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "email", Email);
  ReadMemberIfPresent(json, "player_ip", PlayerIp);
}

QMessagingChannelEmailOptOutsRequestData::QMessagingChannelEmailOptOutsRequestData(const std::string& appId,
                                                                                   std::int32_t optOut)
    : Apps(std::vector<nlohmann::ordered_json>{nlohmann::ordered_json{{"app_id", appId}, {"opt_out", optOut}}}) {}

void QMessagingChannelEmailOptOutsRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "apps", Apps);
}

void QMessagingChannelEmailOptOutsRequestData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "apps", Apps);
}

}  // namespace TovelGames::Framework::Services::QApi

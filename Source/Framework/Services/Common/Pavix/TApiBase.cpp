#include "Source/Framework/Services/Common/Pavix/TApiBase.h"

#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::Common {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

TApiBaseRequest::TApiBaseRequest() { SetTimeout(TPavixCommonConsts::TApi::HttpTimeout); }

std::string TApiBaseRequest::BaseUrl() const {
  const Core::Infra::Environment environment = Core::Infra::ApplicationInfo::Environment();
  if (environment != Core::Infra::Environment::Staging && environment != Core::Infra::Environment::Production) return {};
  return PavixHost(TPavixCommonConsts::Context::KeyTApiBaseUrl, TPavixCommonConsts::TApi::DefaultBaseUrl);
}

TApiBaseRequestData::TApiBaseRequestData()
    : RequestTimestamp(Core::Time::DateTimeExtensions::ToEpochSeconds(Core::Time::TDateTime::UtcNow().UtcValue())) {}

TApiBaseRequestData::TApiBaseRequestData(std::optional<std::string> userId, std::optional<std::string> sdkVersion,
                                         std::optional<std::string> segments)
    : TApiBaseRequestData(Core::Infra::ApplicationInfo::ApplicationId(), Core::Infra::ApplicationInfo::Version(),
                          std::move(userId), "android", std::move(sdkVersion), std::move(segments)) {}

TApiBaseRequestData::TApiBaseRequestData(std::optional<std::string> appId, std::optional<std::string> appVersion,
                                         std::optional<std::string> userId, std::optional<std::string> platform,
                                         std::optional<std::string> sdkVersion, std::optional<std::string> segments)
    : TApiBaseRequestData() {
  AppId = std::move(appId);
  AppVersion = std::move(appVersion);
  UserId = std::move(userId);
  Platform = std::move(platform);
  SdkVersion = std::move(sdkVersion);
  Segments = std::move(segments);
}

bool TApiBaseRequestData::Validate(std::optional<std::string>& errorMessage) const {
  const std::pair<const std::optional<std::string>*, const char*> checks[] = {
      {&AppId, "App Id is missing"},         {&AppVersion, "App Version is missing"},
      {&UserId, "User Id is missing"},       {&Platform, "Platform is missing"},
      {&SdkVersion, "SDK Version is missing"}};
  for (const auto& [value, message] : checks) {
    if (!*value || (*value)->empty()) {
      errorMessage = message;
      return false;
    }
  }
  errorMessage.reset();
  return true;
}

void TApiBaseRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["requestTimestamp"] = RequestTimestamp;
  WriteMember(json, "header", Header);
  WriteMember(json, "appId", AppId);
  WriteMember(json, "appVersion", AppVersion);
  WriteMember(json, "userId", UserId);
  WriteMember(json, "platform", Platform);
  WriteMember(json, "segments", Segments);
  WriteMember(json, "sdkVersion", SdkVersion);
}

void TApiBaseRequestData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "requestTimestamp", RequestTimestamp);
  ReadMemberIfPresent(json, "header", Header);
  ReadMemberIfPresent(json, "appId", AppId);
  ReadMemberIfPresent(json, "appVersion", AppVersion);
  ReadMemberIfPresent(json, "userId", UserId);
  ReadMemberIfPresent(json, "platform", Platform);
  ReadMemberIfPresent(json, "segments", Segments);
  ReadMemberIfPresent(json, "sdkVersion", SdkVersion);
}

void TApiBaseResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  URBaseResponse::WriteJsonMembers(json);
  WriteMember(json, "status", Status);
}

void TApiBaseResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  URBaseResponse::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "status", Status);
}

}  // namespace TovelGames::Framework::Services::Common

/*
 * Fills in, checks and writes the members that the compliance request bodies share. The
 * constructor sets the time, the app's identity, the platform and the SDK version, but leaves the
 * user id and the language empty. Both must be filled in before Validate can pass. The derived
 * bodies build on Validate and WriteJsonMembers by calling them first.
 */
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceRequestDataBase.h"

#include <string_view>
#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DeviceInfo.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

using Core::Network::WriteMember;

// The platform the back-ends are told, by the name of its member in lower case.
std::string RestPlatformName() {
  switch (static_cast<Core::Infra::Platform>(Core::Infra::DeviceInfo::PlatformForRestRequests)) {
    case Core::Infra::Platform::StavoEditor: return "stavoeditor";
    case Core::Infra::Platform::Ios: return "ios";
    case Core::Infra::Platform::Android: return "android";
    case Core::Infra::Platform::Amazon: return "amazon";
    case Core::Infra::Platform::Unknown: break;
  }
  // Reached for Unknown and for a value without a case. The text is not empty, so such a request
  // still passes the platform check.
  return "unknown";
}

}  // namespace

// Blanks count as content: " " is not empty.
bool IsNoneOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

ComplianceRequestDataBase::ComplianceRequestDataBase()
    : RequestTimestamp(Core::Time::DateTimeUtils::GetCurrentEpochSeconds()),
      AppId(Core::Infra::ApplicationInfo::ApplicationId()),
      AppVersion(Core::Infra::ApplicationInfo::Version()),
      Platform(RestPlatformName()),
      SdkVersion(std::string(ComplianceServiceConsts::SdkVersion)) {}

bool ComplianceRequestDataBase::Validate(std::optional<std::string>& errorMessage) const {
  if (!URBaseObject::Validate(errorMessage)) return false;
  // Points at the members instead of copying them. The order decides which message wins: with both
  // UserId and Language empty, the answer is "Missing UserId". Header, Segments and Qid are not in
  // the table and may stay empty.
  const std::pair<const std::optional<std::string>*, std::string_view> required[] = {
      {&AppId, "Missing AppId"},       {&AppVersion, "Missing AppVersion"}, {&UserId, "Missing UserId"},
      {&Platform, "Missing Platform"}, {&SdkVersion, "Missing SdkVersion"}, {&Language, "Missing Language"},
  };
  for (const auto& [member, message] : required) {
    if (IsNoneOrEmpty(*member)) {
      errorMessage = std::string(message);
      return false;
    }
  }
  return true;
}

void ComplianceRequestDataBase::WriteJsonMembers(nlohmann::ordered_json& json) const {
  // Written straight from the integer, as it always has a value; the optional texts go through
  // WriteMember.
  json["requestTimestamp"] = RequestTimestamp;
  WriteMember(json, "header", Header);
  WriteMember(json, "appId", AppId);
  WriteMember(json, "appVersion", AppVersion);
  WriteMember(json, "userId", UserId);
  WriteMember(json, "platform", Platform);
  WriteMember(json, "segments", Segments);
  WriteMember(json, "sdkVersion", SdkVersion);
  WriteMember(json, "language", Language);
  WriteMember(json, "qid", Qid);
}

}  // namespace TovelGames::Framework::Services::Compliance

/*
 * Fills, checks and converts the envelope shared by signed requests. The constructors stamp the
 * creation time, the caller then sets the header, and the JSON methods write and read the same
 * eight members.
 */
#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"

#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"

namespace TovelGames::Framework::Core::Network {
namespace {

// The lower-case name of Infra::Platform::Android, the platform of every REST request.
constexpr std::string_view kRestPlatform = "android";

}  // namespace

// The identifying texts stay empty, so Validate is false until they are filled.
RestBaseRequest::RestBaseRequest() : requestTimestamp(Time::DateTimeUtils::GetCurrentEpochSeconds()) {}

// An application id that is not available becomes empty text; construction still succeeds and
// Validate then returns false.
RestBaseRequest::RestBaseRequest(std::string userId, std::string sdkVersion, std::optional<std::string> segments)
    : RestBaseRequest(Infra::ApplicationInfo::ApplicationId().value_or(""), Infra::ApplicationInfo::Version(),
                      std::move(userId), std::string(kRestPlatform), std::move(sdkVersion), std::move(segments)) {}

// The parameters share the members' names: inside the parentheses the name means the parameter,
// outside it the member.
RestBaseRequest::RestBaseRequest(std::string appId, std::string appVersion, std::string userId, std::string platform,
                                 std::string sdkVersion, std::optional<std::string> segments)
    : requestTimestamp(Time::DateTimeUtils::GetCurrentEpochSeconds()),
      appId(std::move(appId)),
      appVersion(std::move(appVersion)),
      userId(std::move(userId)),
      platform(std::move(platform)),
      segments(std::move(segments)),
      sdkVersion(std::move(sdkVersion)) {}

// The header and segments are not checked, so a request can be valid before it is signed.
bool RestBaseRequest::Validate() const {
  return !appId.empty() && !appVersion.empty() && !userId.empty() && !platform.empty() && !sdkVersion.empty();
}

// An ordered_json object keeps insertion order, so the order of these lines is the order of the
// members in the text.
void RestBaseRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["requestTimestamp"] = requestTimestamp;
  json["header"] = header;
  json["appId"] = appId;
  json["appVersion"] = appVersion;
  json["userId"] = userId;
  json["platform"] = platform;
  WriteMember(json, "segments", segments);
  json["sdkVersion"] = sdkVersion;
}

void RestBaseRequest::ReadJsonMembers(const nlohmann::ordered_json& json) {
  RequireJsonObject(json);
  // A time stamp in the document replaces the one set at construction.
  ReadMemberIfPresent(json, "requestTimestamp", requestTimestamp);
  ReadMemberIfPresent(json, "header", header);
  ReadMemberIfPresent(json, "appId", appId);
  ReadMemberIfPresent(json, "appVersion", appVersion);
  ReadMemberIfPresent(json, "userId", userId);
  ReadMemberIfPresent(json, "platform", platform);
  ReadMemberIfPresent(json, "segments", segments);
  ReadMemberIfPresent(json, "sdkVersion", sdkVersion);
}

}  // namespace TovelGames::Framework::Core::Network

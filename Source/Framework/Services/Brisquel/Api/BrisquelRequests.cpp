#include "Source/Framework/Services/Brisquel/Api/BrisquelRequests.h"

#include <utility>

namespace TovelGames::Framework::Services::Brisquel {

BrisquelRequest::BrisquelRequest(const ReportData& reportData)
    : RestBaseRequest(reportData.UserId, reportData.SdkVersion) {}

ReportUserRequest::ReportUserRequest(const ReportData& reportData, const ReportUserData& data)
    : BrisquelRequest(reportData),
      reportedUserId(data.ReportedUserId),
      reportingReason(data.ReportingReason),
      locale(data.Locale),
      qalviAppId(reportData.QalviAppId),
      reporterQId(data.ReporterQId),
      reporterEmail(data.ReporterEmail),
      categories(data.Categories),
      reportedQId(data.ReportedQId),
      userName(data.Username),
      payload(data.Payload) {}

bool ReportUserRequest::Validate() const {
  return RestBaseRequest::Validate() && !reportedUserId.empty() && !qalviAppId.empty();
}

void ReportUserRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["reportedUserId"] = reportedUserId;
  json["reportingReason"] = reportingReason;
  json["locale"] = locale;
  json["qalviAppId"] = qalviAppId;
  json["reporterQId"] = reporterQId;
  json["reporterEmail"] = reporterEmail;
  json["categories"] = ToJsonObject(categories);
  json["reportedQId"] = reportedQId;
  json["userName"] = userName;
  json["payload"] = ToJsonObject(payload);
}

ReportGroupRequest::ReportGroupRequest(const ReportData& reportData, const ReportGroupData& data)
    : BrisquelRequest(reportData),
      reportedGroupId(data.GroupId),
      reportingReason(data.ReportingReason),
      locale(data.Locale),
      qalviAppId(reportData.QalviAppId),
      categories(data.Categories),
      reporterQId(data.ReporterQId),
      reporterEmail(data.ReporterEmail),
      reportedQId(data.ReportedQId),
      payload(data.Payload),
      reportedUserId(data.ReportedUserId),
      groupName(data.GroupName),
      groupDescription(data.GroupDescription),
      groupMessage(data.GroupMessage) {}

bool ReportGroupRequest::Validate() const {
  return RestBaseRequest::Validate() && !reportedGroupId.empty() && !qalviAppId.empty();
}

void ReportGroupRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["reportedGroupId"] = reportedGroupId;
  json["reportingReason"] = reportingReason;
  json["locale"] = locale;
  json["qalviAppId"] = qalviAppId;
  json["categories"] = ToJsonObject(categories);
  json["reporterQId"] = reporterQId;
  json["reporterEmail"] = reporterEmail;
  json["reportedQId"] = reportedQId;
  json["payload"] = ToJsonObject(payload);
  json["reportedUserId"] = reportedUserId;
  json["groupName"] = groupName;
  json["groupDescription"] = groupDescription;
  json["groupMessage"] = groupMessage;
}

ReportMessageRequest::ReportMessageRequest(const ReportData& reportData, const ReportMessageData& data)
    : BrisquelRequest(reportData),
      reportedMessageId(data.ReportedMessageId),
      reportedUserId(data.ReportedUserId),
      reportingReason(data.ReportingReason),
      groupId(data.GroupId),
      locale(data.Locale),
      qalviAppId(reportData.QalviAppId),
      categories(data.Categories),
      reporterQId(data.ReporterQId),
      reporterEmail(data.ReporterEmail),
      reportedQId(data.ReportedQId),
      payload(data.Payload),
      messageText(data.MessageText) {}

bool ReportMessageRequest::Validate() const {
  return RestBaseRequest::Validate() && !reportedMessageId.empty() && !qalviAppId.empty();
}

void ReportMessageRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["reportedMessageId"] = reportedMessageId;
  json["reportedUserId"] = reportedUserId;
  json["reportingReason"] = reportingReason;
  json["groupId"] = groupId;
  json["locale"] = locale;
  json["qalviAppId"] = qalviAppId;
  json["categories"] = ToJsonObject(categories);
  json["reporterQId"] = reporterQId;
  json["reporterEmail"] = reporterEmail;
  json["reportedQId"] = reportedQId;
  json["payload"] = ToJsonObject(payload);
  json["messageText"] = messageText;
}

UserStateRequest::UserStateRequest(const ReportData& reportData, const ReportUserStateData& data)
    : BrisquelRequest(reportData), payload(data.Payload) {}

void UserStateRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["payload"] = ToJsonObject(payload);
}

UserInformedRequest::UserInformedRequest(const ReportData& reportData, const ReportUserInformedData& data)
    : BrisquelRequest(reportData), incidentTag(data.IncidentTag) {}

bool UserInformedRequest::Validate() const { return RestBaseRequest::Validate() && !incidentTag.empty(); }

void UserInformedRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["incidentTag"] = incidentTag;
}

GroupStateRequest::GroupStateRequest(const ReportData& reportData, const ReportGroupState& data)
    : BrisquelRequest(reportData), groupId(data.GroupId) {}

void GroupStateRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["groupId"] = groupId;
}

GroupInformedRequest::GroupInformedRequest(const ReportData& reportData, const ReportGroupInformed& data)
    : BrisquelRequest(reportData), groupId(data.GroupId), incidentTag(data.IncidentTag) {}

bool GroupInformedRequest::Validate() const {
  return RestBaseRequest::Validate() && !groupId.empty() && !incidentTag.empty();
}

void GroupInformedRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["groupId"] = groupId;
  json["incidentTag"] = incidentTag;
}

ReportCategoriesRequest::ReportCategoriesRequest(const ReportData& reportData, std::string locale)
    : BrisquelRequest(reportData), locale(std::move(locale)), qalviAppId(reportData.QalviAppId) {}

void ReportCategoriesRequest::WriteJsonMembers(nlohmann::ordered_json& json) const {
  RestBaseRequest::WriteJsonMembers(json);
  json["locale"] = locale;
  json["qalviAppId"] = qalviAppId;
}

}  // namespace TovelGames::Framework::Services::Brisquel

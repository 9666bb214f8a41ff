#include "Source/Framework/Services/Brisquel/Records/ReportRecords.h"

namespace TovelGames::Framework::Services::Brisquel {

void ReportAdditionalInformation::AddAdditionalInformations(std::string reporterQId, std::string reporterEmail,
                                                            std::string reportedQId, PayloadMap payload) {
  ReporterQId = std::move(reporterQId);
  ReporterEmail = std::move(reporterEmail);
  ReportedQId = std::move(reportedQId);
  Payload = std::move(payload);
}

ReportUserData::ReportUserData(std::string reportedUserId, std::string reportingReason, CategoryMap categories,
                               std::string locale, std::string username)
    : ReportedUserId(std::move(reportedUserId)),
      ReportingReason(std::move(reportingReason)),
      Categories(std::move(categories)),
      Locale(std::move(locale)),
      Username(std::move(username)) {}

ReportGroupData::ReportGroupData(std::string reportedUserId, std::string reportingReason, std::string groupId,
                                 CategoryMap categories, std::string locale, std::string groupName,
                                 std::string groupDescription, std::string groupMessage)
    : ReportedUserId(std::move(reportedUserId)),
      ReportingReason(std::move(reportingReason)),
      GroupId(std::move(groupId)),
      Categories(std::move(categories)),
      Locale(std::move(locale)),
      GroupName(std::move(groupName)),
      GroupDescription(std::move(groupDescription)),
      GroupMessage(std::move(groupMessage)) {}

ReportMessageData::ReportMessageData(std::string reportedUserId, std::string reportingReason,
                                     std::string reportedMessageId, std::string messageText, std::string groupId,
                                     CategoryMap categories, std::string locale)
    : ReportedUserId(std::move(reportedUserId)),
      ReportingReason(std::move(reportingReason)),
      ReportedMessageId(std::move(reportedMessageId)),
      GroupId(std::move(groupId)),
      Categories(std::move(categories)),
      Locale(std::move(locale)),
      MessageText(std::move(messageText)) {}

void to_json(nlohmann::ordered_json& json, const ReportGroupInformed& entry) {
  json = {{"GroupId", entry.GroupId}, {"IncidentTag", entry.IncidentTag}};
}

ReportGroupInformed ReportGroupInformedFromJson(const nlohmann::ordered_json& json) {
  return ReportGroupInformed(json.at("GroupId").get<std::string>(), json.at("IncidentTag").get<std::string>());
}

}  // namespace TovelGames::Framework::Services::Brisquel

#pragma once
// The records a game hands to the moderation client: what is reported and about whom, and what a state
// query or an acknowledgement names. Plain values, copied in; the client keeps none of them.

#include <string>
#include <utility>

#include "Source/Framework/Services/Brisquel/Records/BrisquelMaps.h"

namespace TovelGames::Framework::Services::Brisquel {

// The reporter's and the reported player's parent-company ids, the reporter's e-mail and a payload,
// which every kind of report may add.
struct ReportAdditionalInformation {
  std::string ReporterQId;
  std::string ReporterEmail;
  std::string ReportedQId;
  PayloadMap Payload;

  // The arguments in the order of the properties.
  void AddAdditionalInformations(std::string reporterQId, std::string reporterEmail, std::string reportedQId,
                                 PayloadMap payload);
};

struct ReportUserData : ReportAdditionalInformation {
  ReportUserData(std::string reportedUserId, std::string reportingReason, CategoryMap categories, std::string locale,
                 std::string username);

  std::string ReportedUserId;
  std::string ReportingReason;
  CategoryMap Categories;
  std::string Locale;
  std::string Username;
};

struct ReportGroupData : ReportAdditionalInformation {
  ReportGroupData(std::string reportedUserId, std::string reportingReason, std::string groupId,
                  CategoryMap categories, std::string locale, std::string groupName, std::string groupDescription,
                  std::string groupMessage);

  std::string ReportedUserId;
  std::string ReportingReason;
  std::string GroupId;
  CategoryMap Categories;
  std::string Locale;
  std::string GroupName;
  std::string GroupDescription;
  std::string GroupMessage;
};

struct ReportMessageData : ReportAdditionalInformation {
  ReportMessageData(std::string reportedUserId, std::string reportingReason, std::string reportedMessageId,
                    std::string messageText, std::string groupId, CategoryMap categories, std::string locale);

  std::string ReportedUserId;
  std::string ReportingReason;
  std::string ReportedMessageId;
  std::string GroupId;
  CategoryMap Categories;
  std::string Locale;
  std::string MessageText;
};

struct ReportUserStateData {
  explicit ReportUserStateData(PayloadMap payload = {}) : Payload(std::move(payload)) {}
  PayloadMap Payload;
};

struct ReportGroupState {
  explicit ReportGroupState(std::string groupId) : GroupId(std::move(groupId)) {}
  std::string GroupId;
};

// A group acknowledgement not yet accepted; saved as {"GroupId", "IncidentTag"}.
struct ReportGroupInformed {
  ReportGroupInformed(std::string groupId, std::string incidentTag)
      : GroupId(std::move(groupId)), IncidentTag(std::move(incidentTag)) {}
  std::string GroupId;
  std::string IncidentTag;

  bool operator==(const ReportGroupInformed&) const = default;
};

void to_json(nlohmann::ordered_json& json, const ReportGroupInformed& entry);
// nlohmann's out_of_range or type_error unless both members are texts.
ReportGroupInformed ReportGroupInformedFromJson(const nlohmann::ordered_json& json);

struct ReportUserInformedData {
  explicit ReportUserInformedData(std::string incidentTag) : IncidentTag(std::move(incidentTag)) {}
  std::string IncidentTag;
};

// What every request carries: the player, the client's version and the parent company's app.
struct ReportData {
  ReportData(std::string userId, std::string sdkVersion, std::string qalviAppId)
      : UserId(std::move(userId)), SdkVersion(std::move(sdkVersion)), QalviAppId(std::move(qalviAppId)) {}
  std::string UserId;
  std::string SdkVersion;
  std::string QalviAppId;
};

}  // namespace TovelGames::Framework::Services::Brisquel

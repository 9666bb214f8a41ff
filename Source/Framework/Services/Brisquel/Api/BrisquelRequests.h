#pragma once
// The eight requests of the moderation back-end: the signed REST envelope of the player and the client's
// version, with the members of each call under their own names. Built from the report data every request
// carries and the caller's record.

#include <string>

#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"
#include "Source/Framework/Services/Brisquel/Records/BrisquelMaps.h"
#include "Source/Framework/Services/Brisquel/Records/ReportRecords.h"

namespace TovelGames::Framework::Services::Brisquel {

class BrisquelRequest : public Core::Network::RestBaseRequest {
 protected:
  explicit BrisquelRequest(const ReportData& reportData);
};

class ReportUserRequest final : public BrisquelRequest {
 public:
  ReportUserRequest(const ReportData& reportData, const ReportUserData& data);
  std::string reportedUserId;
  std::string reportingReason;
  std::string locale;
  std::string qalviAppId;
  std::string reporterQId;
  std::string reporterEmail;
  CategoryMap categories;
  std::string reportedQId;
  std::string userName;
  PayloadMap payload;
  // The envelope's rule, a reported player and an app id.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class ReportGroupRequest final : public BrisquelRequest {
 public:
  ReportGroupRequest(const ReportData& reportData, const ReportGroupData& data);
  std::string reportedGroupId;
  std::string reportingReason;
  std::string locale;
  std::string qalviAppId;
  CategoryMap categories;
  std::string reporterQId;
  std::string reporterEmail;
  std::string reportedQId;
  PayloadMap payload;
  std::string reportedUserId;
  std::string groupName;
  std::string groupDescription;
  std::string groupMessage;
  // The envelope's rule, a reported group and an app id.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class ReportMessageRequest final : public BrisquelRequest {
 public:
  ReportMessageRequest(const ReportData& reportData, const ReportMessageData& data);
  std::string reportedMessageId;
  std::string reportedUserId;
  std::string reportingReason;
  std::string groupId;
  std::string locale;
  std::string qalviAppId;
  CategoryMap categories;
  std::string reporterQId;
  std::string reporterEmail;
  std::string reportedQId;
  PayloadMap payload;
  std::string messageText;
  // The envelope's rule, a reported message and an app id.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class UserStateRequest final : public BrisquelRequest {
 public:
  UserStateRequest(const ReportData& reportData, const ReportUserStateData& data);
  PayloadMap payload;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class UserInformedRequest final : public BrisquelRequest {
 public:
  UserInformedRequest(const ReportData& reportData, const ReportUserInformedData& data);
  std::string incidentTag;
  // The envelope's rule and an incident tag.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class GroupStateRequest final : public BrisquelRequest {
 public:
  GroupStateRequest(const ReportData& reportData, const ReportGroupState& data);
  std::string groupId;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class GroupInformedRequest final : public BrisquelRequest {
 public:
  GroupInformedRequest(const ReportData& reportData, const ReportGroupInformed& data);
  std::string groupId;
  std::string incidentTag;
  // The envelope's rule, a group and an incident tag.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class ReportCategoriesRequest final : public BrisquelRequest {
 public:
  ReportCategoriesRequest(const ReportData& reportData, std::string locale);
  std::string locale;
  std::string qalviAppId;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

}  // namespace TovelGames::Framework::Services::Brisquel

#pragma once
// The moderation client's names and numbers: states, settings with their defaults, saved keys, analytics
// names, error codes, the back-end's paths and the settings that name its hosts. The settings are read from the process-wide
// context on the main thread, at each call of their property.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Errors/ErrorMap.h"
#include "Source/Framework/Core/Infra/Environment.h"
#include "Source/Framework/Services/Brisquel/Records/ReportReason.h"
#include "Source/Framework/Services/Brisquel/Records/StateData.h"

namespace TovelGames::Framework::Services::Brisquel {

struct BrisquelServiceConsts {
  using UserStateCallback = std::function<void(const UserStateData& state)>;
  using GroupStateCallback = std::function<void(const GroupStateData& state)>;

  static constexpr std::string_view SdkVersion = "4.6.0";
  static constexpr std::string_view ServiceModuleName = "BRISQUEL-API";

  static constexpr std::string_view PersistencyUserStateData = "user_state_data";
  static constexpr std::string_view PersistencyReportedUsersInfo = "reported_users_info";
  static constexpr std::string_view PersistencyReportedGroupsInfo = "reported_groups_info";
  static constexpr std::string_view PersistencyReportedMessagesInfo = "reported_messages_info";
  static constexpr std::string_view PersistencyUserIncidentTagsToInform = "incident_tags_to_inform";
  static constexpr std::string_view PersistencyUserIncidentTagPayloadToInform = "incident_tag_payload_to_inform";
  static constexpr std::string_view PersistencyGroupIncidentTagsToInform = "group_incident_tags_to_inform";

  struct State {
    static constexpr std::string_view Clear = "CLEAR";
    static constexpr std::string_view Warned = "WARNED";
    static constexpr std::string_view Banned = "BANNED";
    static constexpr std::string_view BannedPermanently = "BANNED_PERMANENTLY";
    static constexpr std::string_view Muted = "MUTED";
    static constexpr std::string_view MutedPermanently = "MUTED_PERMANENTLY";
  };

  struct Context {
    static constexpr std::string_view Name = "ctx/brisquelservice";
    static constexpr std::string_view KeyUserHttpTimeOutLimitSeconds = "userhttptimeoutlimits_seconds";
    static constexpr std::string_view KeyUserReportTimeLimitSeconds = "userreporttimelimits_seconds";
    static constexpr std::string_view KeyGroupReportTimeLimitSeconds = "groupreporttimelimits_seconds";
    static constexpr std::string_view KeyMessageReportTimeLimitSeconds = "messagereporttimelimits_seconds";
    static constexpr std::string_view KeyUserReportReasons = "userreport_reasons";
    static constexpr std::string_view KeyGroupReportReasons = "groupreport_reasons";
    static constexpr std::string_view KeyMessageReportReasons = "messagereport_reasons";
    static constexpr std::string_view KeyQalviAppId = "QalviAppId";
    // The back end's origins, the deployment's to give.
    static constexpr std::string_view KeySandboxBaseUrl = "brisquelSandboxBaseUrl";
    static constexpr std::string_view KeyProductionBaseUrl = "brisquelProductionBaseUrl";

    static constexpr std::int64_t DefaultUserHttpTimeOutLimitSeconds = 10;
    static constexpr std::int64_t DefaultUserReportTimeLimitSeconds = 86400;
    static constexpr std::int64_t DefaultGroupReportTimeLimitSeconds = 86400;
    static constexpr std::int64_t DefaultMessageReportTimeLimitSeconds = 86400;
  };

  // The settings: the context's value, or the default when the context or the key is absent. A value of
  // another type (the limits are std::int64_t, the reasons std::vector<ReportReason>) throws
  // sys::InvalidCastException.
  struct Config {
    static std::int64_t UserHttpTimeOutLimitSecond();
    static std::int64_t UserReportTimeLimitSeconds();
    static std::int64_t GroupReportTimeLimitSeconds();
    static std::int64_t MessageReportTimeLimitSeconds();
    static std::vector<ReportReason> UserReportReasons();
    static std::vector<ReportReason> GroupReportReasons();
    static std::vector<ReportReason> MessageReportReasons();
  };

  // "inappropriate_name" and "other", with empty user texts.
  static std::vector<ReportReason> DefaultReportReasons();
  // The waits before the retries of a series of failures: 60, 300, then 600 s.
  static std::vector<std::int64_t> DefaultTryCooldownValuesSeconds();

  struct Analytics {
    static constexpr std::string_view ReportUserState = "report_user_state";
    static constexpr std::string_view ReportGroupState = "report_group_state";
    static constexpr std::string_view ReportUserComplaints = "report_user_complaints";
    static constexpr std::string_view ReportGroupComplaints = "report_group_complaints";
    static constexpr std::string_view ReportMessageComplaints = "report_message_complaints";
    static constexpr std::string_view ActionType = "action_type";
    static constexpr std::string_view PrevState = "prev_state";
    static constexpr std::string_view NewState = "new_state";
    static constexpr std::string_view ReasonId = "reason_id";
    static constexpr std::string_view ReportedUserId = "reported_user_id";
    static constexpr std::string_view ReportedGroupId = "reported_group_id";
    static constexpr std::string_view ReportedMessageId = "reported_message_id";
    static constexpr std::string_view OtherDetails = "other_details";
    static constexpr std::string_view GetInformed = "GET_INFORMED";
  };

  // Registered for callers to raise; the client itself raises none of them.
  struct Error {
    static constexpr std::int32_t BrisquelReportIsNotSubmitted = 80000;
    static constexpr std::int32_t BrisquelUserStateIsNotFetched = 80001;
    static constexpr std::int32_t BrisquelUserIsNotInformed = 80002;
  };
  static const Core::ErrorMap& BrisquelErrorMessageMap();

  struct Api {
    static constexpr std::string_view EndpointReportUser = "/user/report";
    static constexpr std::string_view EndpointUserState = "/user/get-state";
    static constexpr std::string_view EndpointUserInformed = "/user/informed";
    static constexpr std::string_view EndpointReportGroup = "/group/report";
    static constexpr std::string_view EndpointGroupState = "/group/get-state";
    static constexpr std::string_view EndpointGroupInformed = "/group/informed";
    static constexpr std::string_view EndpointReportMessage = "/message/report";
    static constexpr std::string_view EndpointReportCategories = "/categories/get";
    // The back-end does not sign its answers.
    static constexpr std::string_view SharedSecret = "";
    // From the context: Development, Test and Staging → the sandbox origin; Production → the production
    // origin. An origin that is not set leaves its environments out, so their calls fail with the
    // adapter's missing-URL error.
    static std::map<Core::Infra::Environment, std::string> UrlMappings();
  };
};

}  // namespace TovelGames::Framework::Services::Brisquel

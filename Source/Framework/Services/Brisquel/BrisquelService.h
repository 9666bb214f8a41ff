#pragma once
// The moderation client as a framework service, registered under IBrisquelService. It needs the
// persistence, user and analytics services; its settings are the context "ctx/brisquelservice". Start
// reads the saved state and sends again every acknowledgement the back-end has not accepted yet; Destroy
// saves the report times. State fetches and acknowledgements that fail are retried after 60, 300 and then
// 600 s of scaled time until they succeed. Main thread only; answers and retries keep only a weak hold
// on the service, so a service that is gone drops them.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Infra/Environment.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Brisquel/Api/IBrisquelApiAdapter.h"
#include "Source/Framework/Services/Brisquel/IBrisquelService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Brisquel {

class BrisquelService final : public Core::AbstractService,
                              public IBrisquelService,
                              public std::enable_shared_from_this<BrisquelService> {
 public:
  struct ReportCategory {
    std::string Locale;
    CategoryMap Categories;
  };

  // The back-end's base URL per environment (by default the hosts the context names).
  // sys::InvalidCastException when the time-out setting or a host is not of its type.
  explicit BrisquelService(
      const std::map<Core::Infra::Environment, std::string>& urlMappings = BrisquelServiceConsts::Api::UrlMappings());

  std::vector<ReportReason> GetReportUserReasons() override;
  void ReportUser(const ReportUserData& data, SuccessCallback successCallback, ErrorCallback errorCallback) override;
  bool CanReportUser(const std::string& reportedUserId) override;
  void GetUserState(BrisquelServiceConsts::UserStateCallback stateCallback, const ReportUserStateData& data) override;
  void SetUserInformed(const PayloadMap& payload) override;

  std::vector<ReportReason> GetReportGroupReasons() override;
  void ReportGroup(const ReportGroupData& data, SuccessCallback successCallback, ErrorCallback errorCallback) override;
  bool CanReportGroup(const std::string& reportedGroupId) override;
  void GetGroupState(const ReportGroupState& data, BrisquelServiceConsts::GroupStateCallback stateCallback) override;
  void SetGroupInformed(const std::string& groupId) override;

  std::vector<ReportReason> GetReportMessageReasons() override;
  void ReportMessage(const ReportMessageData& data, SuccessCallback successCallback,
                     ErrorCallback errorCallback) override;
  bool CanReportMessage(const std::string& reportedMessageId) override;

  void GetReportGetCategories(const std::string& locale, CategoriesHandler successHandler,
                              CategoriesErrorHandler errorHandler) override;
  void GetReportCategories(const std::string& locale, CategoriesHandler successHandler,
                           CategoriesErrorHandler errorHandler) override;

  // The waits of a series of failures: 60 s, 300 s, then 600 s for every index of 3 or more.
  static std::int64_t GetCoolDownDurationSeconds(int callIndex);

  void Start() override;
  void Destroy() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_persistenceService, &_userService, &_analyticsService};
  }

 private:
  using ReportTimes = sys::OrderedMap<std::string, std::int64_t>;
  enum class StoredRead { Absent, Invalid, Read };

  struct GroupStateCall {
    ReportGroupState data;
    BrisquelServiceConsts::GroupStateCallback stateCallback;
  };
  struct CategoriesCall {
    std::string locale;
    CategoriesHandler successHandler;
    CategoriesErrorHandler errorHandler;
  };

  void RegisterTovelErrors();
  void ReadUserStateData();
  void ReadReportedUserData();
  void ReadReportedGroupData();
  void ReadReportedMessageData();
  void ReadUserIncidentTagsToInform();
  void ReadGroupIncidentTagsToInform();
  // The value saved under key, parsed and converted by `read`, into `into` (unchanged unless Read). A
  // value that does not parse or convert is logged at Info and reported Invalid.
  template <class T, class Read>
  StoredRead ReadStored(std::string_view key, Read read, T& into);
  void Save(std::string_view key, const nlohmann::ordered_json& value);
  void SaveUserStateData();
  void SaveReportedUserData();
  void SaveReportedGroupData();
  void SaveReportedMessageData();
  void SaveUserIncidentTagsToInform();
  void SaveGroupIncidentTagsToInform();

  // Built again while it holds no parent-company app id. sys::InvalidOperationException when the
  // service did not start for want of a dependency: every request goes through here.
  const ReportData& LoadReportData();
  std::string GetQalviAppId();
  static std::string GetLocale(const std::string& locale);

  // What the three kinds of report differ in besides their call: the saved times and the event.
  struct ReportKind {
    ReportTimes BrisquelService::*reported;
    std::string_view persistencyKey;
    std::string_view eventName;
    std::string_view idParameter;
  };
  // Sends the report; once accepted, records the target's time, saves it, calls back and sends the event.
  template <class TRequest, class TResponse>
  void SubmitReport(const TRequest& request,
                    void (IBrisquelApiAdapter::*submit)(const TRequest&, RestConsts::InternalSuccessHandler<TResponse>,
                                                        RestConsts::InternalErrorHandler, bool),
                    const ReportKind& kind, const std::string& targetId, const std::string& reportingReason,
                    SuccessCallback successCallback, ErrorCallback errorCallback);
  static bool CanReport(const ReportTimes& reported, const std::string& id, std::int64_t limitSeconds);

  void SyncUninformedIncidentTagsWithServer();
  void SyncUserStateDataWithServer(BrisquelServiceConsts::UserStateCallback stateCallback,
                                   std::shared_ptr<const UserStateRequest> request);
  void SyncGroupStateDataWithServer(BrisquelServiceConsts::GroupStateCallback stateCallback,
                                    std::shared_ptr<const GroupStateRequest> request);
  void SetUserIncidentTagInformed(const std::string& incidentTag);
  void SetGroupIncidentTagInformed(const ReportGroupInformed& entry);
  bool IsUserIncidentTagPending(const std::optional<std::string>& incidentTag) const;
  bool IsGroupPending(const std::string& groupId) const;
  // Runs the categories calls that waited for the fetch that just ended, in their order.
  void RunQueuedCategoriesCalls();
  // Runs the group state calls that waited for the fetch that just succeeded, in their order.
  void RunQueuedGroupStateCalls();

  Core::ServiceDependency<Persistence::IPersistencyService> _persistenceService;
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<Analytics::IAnalyticsService> _analyticsService;
  std::unique_ptr<IBrisquelApiAdapter> _apiAdapter;
  // Start found every dependency.
  bool _dependenciesPresent = false;

  ReportTimes _reportedUsers;
  std::vector<ReportCategory> _reportCategories;
  ReportTimes _reportedGroups;
  ReportTimes _reportedMessages;
  std::optional<UserStateData> _userStateData;
  std::optional<GroupStateData> _groupStateData;
  std::vector<std::string> _userIncidentTagsToInform;
  // None once the pending list has emptied.
  std::optional<PayloadMap> _userIncidentTagPayloadToInform;
  std::vector<ReportGroupInformed> _groupIncidentTagsToInform;
  std::string _qalviAppId;
  std::optional<ReportData> _reportData;
  int _userStateDataSyncIndex = 0;
  int _groupStateDataSyncIndex = 0;
  bool _isUserStateDataSyncInProgress = false;
  bool _isGroupStateDataSyncInProgress = false;
  bool _isReportCategoriesSyncInProgress = false;
  std::map<std::string, int> _userIncidentTagsInformIndexes;
  std::map<std::string, int> _groupIncidentInformIndexes;
  std::deque<GroupStateCall> _queuedGroupStateCalls;
  std::deque<CategoriesCall> _queuedCategoriesCalls;
};

}  // namespace TovelGames::Framework::Services::Brisquel

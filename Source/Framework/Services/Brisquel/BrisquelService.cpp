/*
 * Starts and stops the moderation client, submits reports and fetches the report categories. Start
 * checks the injected services and only then loads the saved data; the requests built here go
 * through LoadReportData, which throws on a service that never got that far. A report runs from
 * its public method into SubmitReport, whose success handler updates the time maps that the
 * CanReport methods read. Category fetches run one at a time: a flag marks the one in flight,
 * later calls wait in a queue, and answers are cached by locale.
 */
#include "Source/Framework/Services/Brisquel/BrisquelService.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Brisquel/Api/BrisquelApiAdapter.h"
#include "Source/Framework/Services/Brisquel/ClearOnThrow.h"
#include "Source/Framework/Services/Brisquel/FailedCallText.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using Consts = BrisquelServiceConsts;
using Core::Network::RestErrorResponse;

Core::Network::RestAdapterData AdapterData(const std::map<Core::Infra::Environment, std::string>& urlMappings) {
  return Core::Network::RestAdapterData(std::string(Consts::ServiceModuleName), std::string(Consts::SdkVersion),
                                        std::string(Consts::Api::SharedSecret), urlMappings);
}

// A failure may come without an error object; the caller's callback still gets a code, Unknown.
std::int32_t ErrorCodeOf(const std::shared_ptr<RestErrorResponse>& error) {
  return error ? error->errorCode : RestConsts::RemoteCoreErrorCodes::Unknown;
}

}  // namespace

// Needs none of the injected services, so it can run before they are set; they are first checked
// in Start.
BrisquelService::BrisquelService(const std::map<Core::Infra::Environment, std::string>& urlMappings)
    : _apiAdapter(std::make_unique<BrisquelApiAdapter>(AdapterData(urlMappings))) {}

void BrisquelService::Start() {
  // Comes before the checks, so the error texts are registered even when Start gives up below.
  RegisterTovelErrors();
  if (!_persistenceService) {
    logger().Fatal("Service dependency did not work for IPersistencyService");
    return;
  }
  if (!_userService || !_analyticsService) {
    // Names a single service: when both are missing, only the user service is reported.
    logger().Fatal(_userService ? "Service dependency did not work for IAnalyticsService"
                                : "Service dependency did not work for IUserService");
    return;
  }
  // Must be set before LoadReportData below, which throws while this is false and no data has been
  // built.
  _dependenciesPresent = true;
  ReadUserStateData();
  ReadReportedUserData();
  ReadReportedGroupData();
  ReadReportedMessageData();
  ReadUserIncidentTagsToInform();
  ReadGroupIncidentTagsToInform();
  LoadReportData();
  // Comes last because it sends the acknowledgements still pending in the tag lists read above.
  SyncUninformedIncidentTagsWithServer();
}

// A service that did not start holds no report times: saving would erase the stored ones.
void BrisquelService::Destroy() {
  if (!_dependenciesPresent) return;
  SaveReportedUserData();
  SaveReportedGroupData();
  SaveReportedMessageData();
}

// A service started again in the same run (the container rebuilt) finds its codes registered already.
void BrisquelService::RegisterTovelErrors() {
  Core::TVErrorRepository& repository = Core::TVErrorRepository::Instance();
  for (const auto& [code, message] : Consts::BrisquelErrorMessageMap()) {
    if (!repository.GetErrorMessage(code)) repository.RegisterError(code, message);
  }
}

const ReportData& BrisquelService::LoadReportData() {
  // Data without an app id is built again on the next call, so an id that reaches the context late
  // is still picked up. Once the id is there, the same object, with the user id read at that time,
  // is reused. A rebuild replaces the object in place, so don't keep the returned reference across
  // calls.
  if (!_reportData || _reportData->QalviAppId.empty()) {
    // Guards the use of _userService below, which may be unset when Start gave up.
    if (!_dependenciesPresent) throw sys::InvalidOperationException("The moderation client has not started.");
    _reportData.emplace(_userService->GetUserId(), std::string(Consts::SdkVersion), GetQalviAppId());
  }
  return *_reportData;
}

std::string BrisquelService::GetQalviAppId() {
  if (!_qalviAppId.empty()) return _qalviAppId;
  const sys::Object value = Core::Context::GetInstance().GetData(Consts::Context::Name, Consts::Context::KeyQalviAppId);
  const std::string* text = value.As<std::string>();
  // A value that is not a string counts as empty. Only a non-empty id ends the search for good; an
  // empty one is logged and looked up again on the next call.
  _qalviAppId = text ? *text : std::string();
  if (_qalviAppId.empty()) {
    logger().Error("The value of QalviAppId in BrisquelServiceConsts Context is invalid or doesn't exists");
  }
  return _qalviAppId;
}

std::string BrisquelService::GetLocale(const std::string& locale) {
  return locale.empty() ? Core::Infra::ApplicationInfo::CurrentLocale() : locale;
}

std::int64_t BrisquelService::GetCoolDownDurationSeconds(int callIndex) {
  const std::vector<std::int64_t> waits = Consts::DefaultTryCooldownValuesSeconds();
  const auto last = static_cast<int>(waits.size()) - 1;
  // Index 0 gives 60, index 1 gives 300, and 2 or more give 600; a negative index counts as 0. The
  // list must hold at least one wait, or the upper bound would be -1, below the lower one.
  return waits[static_cast<std::size_t>(std::clamp(callIndex, 0, last))];
}

std::vector<ReportReason> BrisquelService::GetReportUserReasons() { return Consts::Config::UserReportReasons(); }
std::vector<ReportReason> BrisquelService::GetReportGroupReasons() { return Consts::Config::GroupReportReasons(); }
std::vector<ReportReason> BrisquelService::GetReportMessageReasons() { return Consts::Config::MessageReportReasons(); }

bool BrisquelService::CanReport(const ReportTimes& reported, const std::string& id, std::int64_t limitSeconds) {
  const std::int64_t* reportedAt = reported.Find(id);
  // A target with no stored time can be reported. With a limit of 100 and a report at 1000, second
  // 1099 is still refused and 1100 is allowed.
  return !reportedAt || Core::Time::DateTimeUtils::GetCurrentEpochSeconds() - *reportedAt >= limitSeconds;
}

// Only compares times. ReportUser does not ask this itself, so the caller has to ask first.
bool BrisquelService::CanReportUser(const std::string& reportedUserId) {
  return CanReport(_reportedUsers, reportedUserId, Consts::Config::UserReportTimeLimitSeconds());
}

bool BrisquelService::CanReportGroup(const std::string& reportedGroupId) {
  return CanReport(_reportedGroups, reportedGroupId, Consts::Config::GroupReportTimeLimitSeconds());
}

bool BrisquelService::CanReportMessage(const std::string& reportedMessageId) {
  return CanReport(_reportedMessages, reportedMessageId, Consts::Config::MessageReportTimeLimitSeconds());
}

// The kinds of report differ in their types, the adapter call and the ReportKind, so pointers to
// members pick the call and the time map. The success handler copies kind, target and reason,
// because the caller's references may be gone when the answer comes.
template <class TRequest, class TResponse>
void BrisquelService::SubmitReport(
    const TRequest& request,
    void (IBrisquelApiAdapter::*submit)(const TRequest&, RestConsts::InternalSuccessHandler<TResponse>,
                                        RestConsts::InternalErrorHandler, bool),
    const ReportKind& kind, const std::string& targetId, const std::string& reportingReason,
    SuccessCallback successCallback, ErrorCallback errorCallback) {
  (_apiAdapter.get()->*submit)(
      request,
      [weak = weak_from_this(), kind, targetId, reportingReason,
       successCallback = std::move(successCallback)](const std::shared_ptr<TResponse>&) {
        // The lock keeps the service alive to the end of the handler, even if the callback drops
        // the last other hold on it. It works only while a std::shared_ptr owns the service;
        // otherwise the answer is dropped without a callback.
        auto self = weak.lock();
        if (!self) return;
        ReportTimes& reported = (*self).*kind.reported;
        // The wait counts from the arrival of the answer, not from the sending. Storing and saving
        // come before the callback, so a CanReport call made inside it already sees the new time.
        reported.Set(targetId, Core::Time::DateTimeUtils::GetCurrentEpochSeconds());
        self->Save(kind.persistencyKey, ToJsonObject(reported));
        if (successCallback) successCallback();
        Analytics::AnalyticsStringMap parameters;
        parameters.Set(std::string(kind.idParameter), targetId);
        parameters.Set(std::string(Consts::Analytics::OtherDetails), reportingReason);
        // Sent after the callback, so a callback that throws also prevents the event.
        self->_analyticsService->TrackEvent(kind.eventName, parameters);
      },
      [errorCallback = std::move(errorCallback)](const std::shared_ptr<RestErrorResponse>& error) {
        // Uses nothing of the service, so unlike the success handler it calls back even when the
        // service is gone.
        if (errorCallback) errorCallback(ErrorCodeOf(error));
      },
      true);
}

void BrisquelService::ReportUser(const ReportUserData& data, SuccessCallback successCallback,
                                 ErrorCallback errorCallback) {
  // The four values must all belong to users: a mismatch would save these times under another
  // kind's key or send the wrong event.
  static constexpr ReportKind kind{&BrisquelService::_reportedUsers, Consts::PersistencyReportedUsersInfo,
                                   Consts::Analytics::ReportUserComplaints, Consts::Analytics::ReportedUserId};
  // LoadReportData runs before anything is sent, so on a service that did not start its exception
  // leaves this method and errorCallback is not called.
  SubmitReport(ReportUserRequest(LoadReportData(), data), &IBrisquelApiAdapter::SubmitUserReport, kind,
               data.ReportedUserId, data.ReportingReason, std::move(successCallback), std::move(errorCallback));
}

void BrisquelService::ReportGroup(const ReportGroupData& data, SuccessCallback successCallback,
                                  ErrorCallback errorCallback) {
  static constexpr ReportKind kind{&BrisquelService::_reportedGroups, Consts::PersistencyReportedGroupsInfo,
                                   Consts::Analytics::ReportGroupComplaints, Consts::Analytics::ReportedGroupId};
  SubmitReport(ReportGroupRequest(LoadReportData(), data), &IBrisquelApiAdapter::SubmitGroupReport, kind,
               data.GroupId, data.ReportingReason, std::move(successCallback), std::move(errorCallback));
}

void BrisquelService::ReportMessage(const ReportMessageData& data, SuccessCallback successCallback,
                                    ErrorCallback errorCallback) {
  static constexpr ReportKind kind{&BrisquelService::_reportedMessages, Consts::PersistencyReportedMessagesInfo,
                                   Consts::Analytics::ReportMessageComplaints, Consts::Analytics::ReportedMessageId};
  // Times are kept per message, so a report of one message does not hold back a report of another
  // by the same author.
  SubmitReport(ReportMessageRequest(LoadReportData(), data), &IBrisquelApiAdapter::SubmitMessageReport, kind,
               data.ReportedMessageId, data.ReportingReason, std::move(successCallback), std::move(errorCallback));
}

// A second name for GetReportCategories, sharing its cache and queue.
void BrisquelService::GetReportGetCategories(const std::string& locale, CategoriesHandler successHandler,
                                             CategoriesErrorHandler errorHandler) {
  GetReportCategories(locale, std::move(successHandler), std::move(errorHandler));
}

void BrisquelService::GetReportCategories(const std::string& locale, CategoriesHandler successHandler,
                                          CategoriesErrorHandler errorHandler) {
  // Tested before the cache, so during a fetch even a call for a cached locale waits its turn
  // behind the earlier ones.
  if (_isReportCategoriesSyncInProgress) {
    _queuedCategoriesCalls.push_back({locale, std::move(successHandler), std::move(errorHandler)});
    return;
  }
  const ReportCategoriesRequest request(LoadReportData(), GetLocale(locale));
  // Compares the locale as the caller gave it, while the request carries the one GetLocale
  // resolved. The success handler must store the same unresolved text, or this search would not
  // find the entry.
  const auto cached = std::find_if(_reportCategories.begin(), _reportCategories.end(),
                                   [&locale](const ReportCategory& entry) { return entry.Locale == locale; });
  if (cached != _reportCategories.end()) {
    // A cached answer calls back before this method returns; a fetched one comes later.
    if (successHandler) successHandler(cached->Categories);
    return;
  }
  _isReportCategoriesSyncInProgress = true;
  // If the adapter throws, neither handler runs to reset the flag, and a flag left set would send
  // every later call into the queue for good.
  const ClearOnThrow clearOnThrow(_isReportCategoriesSyncInProgress);
  _apiAdapter->GetReportCategories(
      request,
      [weak = weak_from_this(), locale, successHandler](const std::shared_ptr<ReportCategoriesResponse>& response) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the handler and the queue run, since calls made from there would
        // otherwise just be queued again.
        self->_isReportCategoriesSyncInProgress = false;
        CategoryMap categories = response->categories.value_or(CategoryMap());
        // Cached before anyone is called back, so waiting calls for the same locale are answered
        // without another fetch. An answer without categories is cached as an empty map.
        self->_reportCategories.push_back({locale, categories});
        if (successHandler) successHandler(categories);
        self->RunQueuedCategoriesCalls();
      },
      [weak = weak_from_this(), errorHandler](const std::shared_ptr<RestErrorResponse>& error) {
        auto self = weak.lock();
        if (!self) return;
        self->_isReportCategoriesSyncInProgress = false;
        self->logger().Error("ReportGetCategories failed. Details: " +
                             FailedCallText(Consts::Api::EndpointReportCategories, error) + " ");
        if (errorHandler) errorHandler();
        // Nothing was cached, so the first waiting call whose locale is not in the cache starts a
        // fetch of its own, even for the locale that just failed.
        self->RunQueuedCategoriesCalls();
      },
      true);
}

void BrisquelService::RunQueuedCategoriesCalls() {
  // The queue is emptied into a local first, because GetReportCategories may append to the member
  // during the loop, which would invalidate its iterators. With A cached and B and C not, A is
  // answered, B starts a fetch and C is queued again.
  std::deque<CategoriesCall> calls = std::exchange(_queuedCategoriesCalls, {});
  // A call that starts a fetch queues the ones after it again, in their order.
  for (CategoriesCall& call : calls) {
    GetReportCategories(call.locale, std::move(call.successHandler), std::move(call.errorHandler));
  }
}

}  // namespace TovelGames::Framework::Services::Brisquel

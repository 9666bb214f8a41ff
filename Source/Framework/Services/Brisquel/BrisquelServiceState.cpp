// The moderation states of the player and of a group: fetches retried until they succeed, and the
// acknowledgements kept until the back-end accepts them.

#include <algorithm>
#include <utility>

#include "Source/Framework/Services/Brisquel/BrisquelService.h"
#include "Source/Framework/Services/Brisquel/BrisquelUtil.h"
#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"
#include "Source/Framework/Services/Brisquel/ClearOnThrow.h"
#include "Source/Framework/Services/Brisquel/FailedCallText.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using Consts = BrisquelServiceConsts;
using Core::Network::RestErrorResponse;

Analytics::AnalyticsStringMap InformedEvent(const InformedResponse& response,
                                            const std::optional<std::string>& reasonId) {
  Analytics::AnalyticsStringMap parameters;
  parameters.Set(std::string(Consts::Analytics::ActionType), std::string(Consts::Analytics::GetInformed));
  parameters.Set(std::string(Consts::Analytics::PrevState), response.previousState);
  parameters.Set(std::string(Consts::Analytics::NewState), response.newState);
  parameters.Set(std::string(Consts::Analytics::ReasonId), reasonId);
  return parameters;
}

}  // namespace

bool BrisquelService::IsUserIncidentTagPending(const std::optional<std::string>& incidentTag) const {
  return std::find(_userIncidentTagsToInform.begin(), _userIncidentTagsToInform.end(), incidentTag.value_or("")) !=
         _userIncidentTagsToInform.end();
}

bool BrisquelService::IsGroupPending(const std::string& groupId) const {
  return std::any_of(_groupIncidentTagsToInform.begin(), _groupIncidentTagsToInform.end(),
                     [&groupId](const ReportGroupInformed& entry) { return entry.GroupId == groupId; });
}

void BrisquelService::SyncUninformedIncidentTagsWithServer() {
  // Copies: a success answered at once would change the lists under the walk.
  for (const std::string& tag : std::vector<std::string>(_userIncidentTagsToInform)) SetUserIncidentTagInformed(tag);
  for (const ReportGroupInformed& entry : std::vector<ReportGroupInformed>(_groupIncidentTagsToInform)) {
    SetGroupIncidentTagInformed(entry);
  }
}

void BrisquelService::GetUserState(BrisquelServiceConsts::UserStateCallback stateCallback,
                                   const ReportUserStateData& data) {
  if (_userStateData) {
    // The player was told of the warning but the back-end has not accepted that yet: shown as cleared.
    if (_userStateData->IsWarned() && IsUserIncidentTagPending(_userStateData->incidentTag)) {
      _userStateData = UserStateData(_userStateData->incidentTag, true, _userStateData->reasonId,
                                     std::string(Consts::State::Clear), _userStateData->expireTimestamp);
    }
    if (stateCallback) stateCallback(*_userStateData);
  }
  SyncUserStateDataWithServer(std::move(stateCallback), std::make_shared<const UserStateRequest>(LoadReportData(), data));
}

void BrisquelService::SyncUserStateDataWithServer(BrisquelServiceConsts::UserStateCallback stateCallback,
                                                  std::shared_ptr<const UserStateRequest> request) {
  if (_isUserStateDataSyncInProgress) return;
  _isUserStateDataSyncInProgress = true;
  if (!_userStateData) _userStateData.emplace(std::string(Consts::State::Clear));
  const ClearOnThrow clearOnThrow(_isUserStateDataSyncInProgress);
  _apiAdapter->GetUserState(
      *request,
      [weak = weak_from_this(), stateCallback](const std::shared_ptr<UserStateResponse>& response) {
        auto self = weak.lock();
        if (!self) return;
        self->_isUserStateDataSyncInProgress = false;
        self->_userStateDataSyncIndex = 0;
        self->_userStateData = UserStateData(response->incidentTag, response->isInformed, response->reasonId,
                                             response->state, response->expireTimeStamp);
        self->SaveUserStateData();
        if (stateCallback) stateCallback(*self->_userStateData);
      },
      [weak = weak_from_this(), stateCallback, request](const std::shared_ptr<RestErrorResponse>& error) {
        auto self = weak.lock();
        if (!self) return;
        const std::int64_t wait = GetCoolDownDurationSeconds(self->_userStateDataSyncIndex);
        self->logger().Error("syncUserStateData failed. Will try again in {0} secs. Details: {1} ", wait,
                             FailedCallText(Consts::Api::EndpointUserState, error));
        BrisquelUtil::DelayedActionWithRegularWait(
            static_cast<float>(wait),
            [weak, stateCallback, request] {
              if (auto retrying = weak.lock()) retrying->SyncUserStateDataWithServer(stateCallback, request);
            },
            [weak] {
              if (auto retrying = weak.lock()) retrying->_isUserStateDataSyncInProgress = false;
            });
        ++self->_userStateDataSyncIndex;
      },
      true);
}

void BrisquelService::SetUserInformed(const PayloadMap& payload) {
  if (!_userStateData) return;
  if (_userStateData->IsClear()) {
    logger().Info("No need to inform user about CLEAR state");
    return;
  }
  if (_userStateData->IsInformed()) {
    logger().Info("User has already informed about state, incident tag: {0} ", _userStateData->incidentTag.value_or(""));
    return;
  }
  if (IsUserIncidentTagPending(_userStateData->incidentTag)) return;
  const std::string tag = _userStateData->incidentTag.value_or("");
  _userIncidentTagsToInform.push_back(tag);
  _userIncidentTagPayloadToInform = payload;
  SaveUserIncidentTagsToInform();
  SetUserIncidentTagInformed(tag);
}

void BrisquelService::SetUserIncidentTagInformed(const std::string& incidentTag) {
  const UserInformedRequest request(LoadReportData(), ReportUserInformedData(incidentTag));
  _apiAdapter->SetUserInformed(
      request,
      [weak = weak_from_this(), incidentTag](const std::shared_ptr<UserInformedResponse>& response) {
        auto self = weak.lock();
        if (!self) return;
        auto& pending = self->_userIncidentTagsToInform;
        if (const auto found = std::find(pending.begin(), pending.end(), incidentTag); found != pending.end()) {
          pending.erase(found);
          if (pending.empty()) self->_userIncidentTagPayloadToInform.reset();
          self->SaveUserIncidentTagsToInform();
        }
        const std::optional<std::string> reasonId = self->_userStateData ? self->_userStateData->reasonId : std::nullopt;
        self->_userStateData =
            UserStateData(response->incidentTag, true, reasonId, response->newState, response->expireTimeStamp);
        self->SaveUserStateData();
        self->_analyticsService->TrackEvent(Consts::Analytics::ReportUserState, InformedEvent(*response, reasonId));
      },
      [weak = weak_from_this(), incidentTag](const std::shared_ptr<RestErrorResponse>& error) {
        auto self = weak.lock();
        if (!self) return;
        int& attempts = self->_userIncidentTagsInformIndexes[incidentTag];
        const std::int64_t wait = GetCoolDownDurationSeconds(attempts);
        self->logger().Error("setUserIncidentTagInformed failed. Will try again in {0} secs. Details: {1} ", wait,
                             FailedCallText(Consts::Api::EndpointUserInformed, error));
        BrisquelUtil::DelayedActionWithRegularWait(static_cast<float>(wait), [weak, incidentTag] {
          if (auto retrying = weak.lock()) retrying->SetUserIncidentTagInformed(incidentTag);
        });
        ++attempts;
      },
      true);
}

void BrisquelService::GetGroupState(const ReportGroupState& data,
                                    BrisquelServiceConsts::GroupStateCallback stateCallback) {
  if (!_groupStateData || _groupStateData->groupId != data.GroupId) {
    // One group fetch at a time: another group's call waits until it has succeeded.
    if (_isGroupStateDataSyncInProgress) {
      _queuedGroupStateCalls.push_back({data, std::move(stateCallback)});
      return;
    }
    SyncGroupStateDataWithServer(std::move(stateCallback),
                                 std::make_shared<const GroupStateRequest>(LoadReportData(), data));
    return;
  }
  // The group was told of the warning but the back-end has not accepted that yet: shown as cleared.
  if (_groupStateData->IsWarned() && IsGroupPending(data.GroupId)) {
    _groupStateData = GroupStateData(_groupStateData->groupId, _groupStateData->incidentTag, true,
                                     _groupStateData->reasonId, std::string(Consts::State::Clear));
  }
  if (stateCallback) stateCallback(*_groupStateData);
}

void BrisquelService::SyncGroupStateDataWithServer(BrisquelServiceConsts::GroupStateCallback stateCallback,
                                                   std::shared_ptr<const GroupStateRequest> request) {
  if (_isGroupStateDataSyncInProgress) return;
  _isGroupStateDataSyncInProgress = true;
  if (!_groupStateData) _groupStateData.emplace(request->groupId, std::string(Consts::State::Clear));
  const ClearOnThrow clearOnThrow(_isGroupStateDataSyncInProgress);
  _apiAdapter->GetGroupState(
      *request,
      [weak = weak_from_this(), stateCallback, groupId = request->groupId](
          const std::shared_ptr<GroupStateResponse>& response) {
        auto self = weak.lock();
        if (!self) return;
        self->_isGroupStateDataSyncInProgress = false;
        self->_groupStateDataSyncIndex = 0;
        // Held under the group asked for, whichever group was held before.
        self->_groupStateData =
            GroupStateData(groupId, response->incidentTag, response->isInformed, response->reasonId, response->state);
        if (stateCallback) stateCallback(*self->_groupStateData);
        self->RunQueuedGroupStateCalls();
      },
      [weak = weak_from_this(), stateCallback, request](const std::shared_ptr<RestErrorResponse>& error) {
        auto self = weak.lock();
        if (!self) return;
        const std::int64_t wait = GetCoolDownDurationSeconds(self->_groupStateDataSyncIndex);
        self->logger().Error("syncGroupStateData failed. Will try again in {0} secs. Details: {1} ", wait,
                             FailedCallText(Consts::Api::EndpointGroupState, error));
        BrisquelUtil::DelayedActionWithRegularWait(
            static_cast<float>(wait),
            [weak, stateCallback, request] {
              if (auto retrying = weak.lock()) retrying->SyncGroupStateDataWithServer(stateCallback, request);
            },
            [weak] {
              if (auto retrying = weak.lock()) retrying->_isGroupStateDataSyncInProgress = false;
            });
        ++self->_groupStateDataSyncIndex;
      },
      true);
}

void BrisquelService::RunQueuedGroupStateCalls() {
  std::deque<GroupStateCall> calls = std::exchange(_queuedGroupStateCalls, {});
  // A call that starts a fetch queues the ones after it again, in their order.
  for (GroupStateCall& call : calls) GetGroupState(call.data, std::move(call.stateCallback));
}

void BrisquelService::SetGroupInformed(const std::string& groupId) {
  if (!_groupStateData) {
    logger().Error("SetGroupInformed is called for group id:{0}, but groupStateData is null.", groupId);
    return;
  }
  if (_groupStateData->groupId != groupId) {
    logger().Error("SetGroupInformed is called for group id:{0}, but groupStateData is fetched for another group:{1}",
                   groupId, _groupStateData->groupId);
    return;
  }
  if (_groupStateData->IsClear()) {
    logger().Info("No need to inform group about CLEAR state");
    return;
  }
  if (_groupStateData->IsInformed()) {
    logger().Info("Group has already informed about state, incident tag: {0} ",
                  _groupStateData->incidentTag.value_or(""));
    return;
  }
  const ReportGroupInformed entry(_groupStateData->groupId, _groupStateData->incidentTag.value_or(""));
  if (!IsGroupPending(groupId)) {
    _groupIncidentTagsToInform.push_back(entry);
    SaveGroupIncidentTagsToInform();
  }
  // Unlike the player's, an acknowledgement already pending is sent again.
  SetGroupIncidentTagInformed(entry);
}

void BrisquelService::SetGroupIncidentTagInformed(const ReportGroupInformed& entry) {
  const GroupInformedRequest request(LoadReportData(), entry);
  _apiAdapter->SetGroupInformed(
      request,
      [weak = weak_from_this(), entry](const std::shared_ptr<GroupInformedResponse>& response) {
        auto self = weak.lock();
        if (!self) return;
        auto& pending = self->_groupIncidentTagsToInform;
        const auto found = std::find_if(pending.begin(), pending.end(), [&entry](const ReportGroupInformed& held) {
          return held.GroupId == entry.GroupId;
        });
        if (found != pending.end()) pending.erase(found);
        self->SaveGroupIncidentTagsToInform();
        // An entry resent at start, before any group state is held, changes nothing more.
        if (!self->_groupStateData) return;
        const std::optional<std::string> reasonId = self->_groupStateData->reasonId;
        self->_groupStateData =
            GroupStateData(self->_groupStateData->groupId, response->incidentTag, true, reasonId, response->newState);
        self->_analyticsService->TrackEvent(Consts::Analytics::ReportGroupState, InformedEvent(*response, reasonId));
      },
      [weak = weak_from_this(), entry](const std::shared_ptr<RestErrorResponse>& error) {
        auto self = weak.lock();
        if (!self) return;
        int& attempts = self->_groupIncidentInformIndexes[entry.GroupId];
        const std::int64_t wait = GetCoolDownDurationSeconds(attempts);
        self->logger().Error("setGroupIncidentTagInformed failed. Will try again in {0} secs. Details: {1} ", wait,
                             FailedCallText(Consts::Api::EndpointGroupInformed, error));
        BrisquelUtil::DelayedActionWithRegularWait(static_cast<float>(wait), [weak, entry] {
          if (auto retrying = weak.lock()) retrying->SetGroupIncidentTagInformed(entry);
        });
        ++attempts;
      },
      true);
}

}  // namespace TovelGames::Framework::Services::Brisquel

#include "Source/Framework/Services/QId/QidServiceInternal.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiException.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"
#include "Source/Framework/Services/QId/QidConstants.h"

namespace TovelGames::Framework::Services::QId {

namespace {

// The decimal digits of a 64-bit number above 0, nothing else.
bool IsPlayerIdText(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const std::optional<std::int64_t> value = sys::ParseInt64(text);
  return value && *value > 0;
}

}  // namespace

using Common::TPavixCommonConsts;

QidServiceInternal::QidServiceInternal() : _logger(Core::Logging::Logger::Factory::Create<QidServiceInternal>()) {}

void QidServiceInternal::SetLinks(std::shared_ptr<User::IUserService> userService,
                                  std::shared_ptr<Persistence::IPersistencyService> persistencyService,
                                  std::shared_ptr<QApi::QApiService> qApiService) {
  _userService = std::move(userService);
  _persistencyService = std::move(persistencyService);
  _qApiService = std::move(qApiService);
}

void QidServiceInternal::Validate() const {
  Core::ServiceUtils::CheckPreloadedDependency(_userService);
  Core::ServiceUtils::CheckPreloadedDependency(_persistencyService);
  Core::ServiceUtils::CheckPreloadedDependency(std::shared_ptr<QApi::IQApiService>(_qApiService));
}

const std::optional<std::string>& QidServiceInternal::GetPersistedQid() {
  if (!_qid && _persistencyService->HasKey(QidConstants::PersistencyQidKey)) {
    // Pasted into request paths like a fresh one, so held to the same form: anything else is mapped again.
    std::optional<std::string> stored = _persistencyService->GetString(QidConstants::PersistencyQidKey, std::nullopt);
    if (stored && IsPlayerIdText(*stored)) {
      _qid = std::move(stored);
    } else {
      _logger.Warn("The stored Qid is not a player id; it is fetched again.");
    }
  }
  return _qid;
}

bool QidServiceInternal::HasKnownQid() { return GetPersistedQid().has_value(); }

std::shared_ptr<QApi::QidsMapRequestData> QidServiceInternal::MappingRequest() const {
  return std::make_shared<QApi::QidsMapRequestData>(TPavixCommonConsts::Qid::NetworkIdTovelGames,
                                                    std::vector<std::string>{_userService->GetUserId()});
}

sys::Task<std::optional<std::string>> QidServiceInternal::WaitForPending() {
  _logger.Debug("A Qid retrieval already in progress. Waiting for the previous task to complete.");
  const Core::Logging::Logger* logger = &_logger;
  return _pending->GetTask().ContinueWith(
      [logger](const sys::Task<std::optional<std::string>>& fetch) {
        logger->Debug("Previous task has been completed for Qid. Continue on execution...");
        std::optional<std::string> qid = fetch.Result();
        logger->Debug(qid ? "Qid retrieval has succeeded." : "Qid retrieval has failed.");
        return qid;
      },
      sys::SynchronizationContext::Current());
}

void QidServiceInternal::Get(IQidService::SuccessCallback successCallback,
                             IQidService::ErrorCallback errorCallback) {
  Validate();
  if (HasKnownQid()) {
    if (successCallback) successCallback(*_qid);
    return;
  }
  if (_pending) {
    WaitForPending().ContinueWith([successCallback = std::move(successCallback),
                                   errorCallback = std::move(errorCallback)](
                                      const sys::Task<std::optional<std::string>>& waited) {
      const std::optional<std::string>& qid = waited.Result();
      if (qid && successCallback) successCallback(*qid);
      if (!qid && errorCallback) errorCallback();
    });
    return;
  }
  _pending.emplace();
  _qApiService->PostQidsMap(
      MappingRequest(),
      [this, self = shared_from_this(), successCallback, errorCallback](std::shared_ptr<QApi::QPostQidsMapResponse> response) {
        ProcessResponse(*response, successCallback, errorCallback);
      },
      [this, self = shared_from_this(), errorCallback](const Core::Network::URApiError& error) {
        ProcessError(error.ErrorMessage, errorCallback);
      });
}

sys::Task<std::optional<std::string>> QidServiceInternal::GetAsync() {
  Validate();
  if (_pending) return WaitForPending();
  if (HasKnownQid()) return sys::Task<>::FromResult(std::optional<std::string>(_qid));
  _pending.emplace();
  sys::Task<std::optional<std::string>> result = _pending->GetTask();
  _qApiService->PostQidsMapAsync(MappingRequest())
      .ContinueWith([this, self = shared_from_this()](const sys::Task<std::shared_ptr<QApi::QPostQidsMapResponse>>& call) {
        if (!call.IsFaulted()) {
          ProcessResponse(*call.Result(), nullptr, nullptr);
          return;
        }
        const std::exception_ptr error = call.FirstException();
        const std::string message = sys::ExceptionMessage(error);
        try {
          std::rethrow_exception(error);
        } catch (const Core::Network::URApiException&) {
          _logger.Debug("An error occurred during getting Qid: " + message);
        } catch (...) {
          _logger.Error("An unknown error exception occurred during getting Qid: " + message);
        }
        ProcessError(message, nullptr);
      });
  return result;
}

void QidServiceInternal::ProcessResponse(const QApi::QPostQidsMapResponse& response,
                                         const IQidService::SuccessCallback& onSuccess,
                                         const IQidService::ErrorCallback& onError) {
  if (!response.UserIdMap) {
    _logger.Error("No data in response.");
    return Fail(onError);
  }
  const std::string userId = _userService->GetUserId();
  const QApi::UserIdMap* user = nullptr;
  for (const QApi::UserIdMap& entry : *response.UserIdMap) {
    if (entry.UserId == userId) {
      user = &entry;
      break;
    }
  }
  if (user == nullptr) {
    _logger.Error("Invalid response.");
    return Fail(onError);
  }
  if (!user->NetworkIdMap) {
    _logger.Error("No Qid found in response.");
    return Fail(onError);
  }
  const std::string qalviNetwork = std::to_string(TPavixCommonConsts::Qid::NetworkIdQalvi);
  for (const QApi::NetworkIdMap& network : *user->NetworkIdMap) {
    if (network.NetworkId != qalviNetwork) continue;
    // Kept for good and pasted into request paths: only a player id is taken.
    if (!IsPlayerIdText(network.Id)) {
      _logger.Error("The Qid in the response is not a player id.");
      return Fail(onError);
    }
    _qid = network.Id;
    _persistencyService->SetString(QidConstants::PersistencyQidKey, network.Id, true);
    ReportLink(network.Id);
    if (onSuccess) onSuccess(network.Id);
    Finish(network.Id);
    return;
  }
  _logger.Error("Network Id value cannot be found in response: {0}", qalviNetwork);
  Fail(onError);
}

void QidServiceInternal::ProcessError(const std::string& message, const IQidService::ErrorCallback& onError) {
  _logger.Error("Qid Response Error: " + message);
  Fail(onError);
}

void QidServiceInternal::Fail(const IQidService::ErrorCallback& onError) {
  if (onError) onError();
  Finish(std::nullopt);
}

void QidServiceInternal::Finish(const std::optional<std::string>& qid) {
  if (!_pending) return;
  Pending pending = std::move(*_pending);
  _pending.reset();
  pending.TrySetResult(qid);
}

void QidServiceInternal::ReportLink(const std::string& qid) {
  Core::ServiceUtils::WhenReady<Analytics::IAnalyticsService>(
      [qid](const std::shared_ptr<Analytics::IAnalyticsService>& analytics) {
        if (!analytics) return;
        Analytics::AnalyticsStringMap data;
        data.Add(std::string(QidConstants::Analytics::EventDataKeyType),
                 std::string(QidConstants::Analytics::EventDataValueType));
        data.Add(std::string(QidConstants::Analytics::EventDataKeyLinkedId), qid);
        analytics->TrackEvent(QidConstants::Analytics::EventNameLinkId, data);
      });
}

}  // namespace TovelGames::Framework::Services::QId

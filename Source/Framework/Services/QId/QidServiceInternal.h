#pragma once
// Maps the install's user id to the Qid once through the gateway and keeps it in memory and in
// persistence for good. At most one mapping call is in flight; later callers wait for it and continue
// in a later frame. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::QId {

// Answers in flight keep it alive, so the service may go away first.
class QidServiceInternal : public std::enable_shared_from_this<QidServiceInternal> {
 public:
  QidServiceInternal();

  void SetLinks(std::shared_ptr<User::IUserService> userService,
                std::shared_ptr<Persistence::IPersistencyService> persistencyService,
                std::shared_ptr<QApi::QApiService> qApiService);
  // TVException 60400004 when a link is missing or its service is not registered.
  void Validate() const;

  void Get(IQidService::SuccessCallback successCallback, IQidService::ErrorCallback errorCallback);
  sys::Task<std::optional<std::string>> GetAsync();

 private:
  using Pending = sys::TaskCompletionSource<std::optional<std::string>>;

  // The known Qid: memory first, then persistence (read until it holds a player id; any other stored
  // value counts as none, so it is mapped again).
  const std::optional<std::string>& GetPersistedQid();
  bool HasKnownQid();
  std::shared_ptr<QApi::QidsMapRequestData> MappingRequest() const;
  // The pending fetch's task, continued in a later frame with the waiting logs.
  sys::Task<std::optional<std::string>> WaitForPending();
  void ProcessResponse(const QApi::QPostQidsMapResponse& response, const IQidService::SuccessCallback& onSuccess,
                       const IQidService::ErrorCallback& onError);
  void ProcessError(const std::string& message, const IQidService::ErrorCallback& onError);
  void Fail(const IQidService::ErrorCallback& onError);
  void Finish(const std::optional<std::string>& qid);
  static void ReportLink(const std::string& qid);

  std::shared_ptr<User::IUserService> _userService;
  std::shared_ptr<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<QApi::QApiService> _qApiService;
  std::optional<std::string> _qid;
  const Core::Logging::Logger& _logger;
  std::optional<Pending> _pending;
};

}  // namespace TovelGames::Framework::Services::QId

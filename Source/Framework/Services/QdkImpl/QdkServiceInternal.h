#pragma once
// Builds the SDK's container, starts its lifecycle and turns the parent company's JWT into a session of
// the SDK's service client; a session expiry the client reports starts a new log-in by itself, with a
// JWT the token proxy fetches anew.
// Main thread only. Owned through std::shared_ptr: a log-in in flight keeps it.

#include <memory>
#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Base/Tasks/TaskCompletionSource.h"
#include "Sdk/Core/Qdk/Qdk.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Common/Pavix/PavixTokens.h"
#include "Source/Framework/Services/PavixProxy/IPavixProxyService.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::QdkImpl {

class QdkServiceInternal final : public std::enable_shared_from_this<QdkServiceInternal> {
 public:
  QdkServiceInternal();

  void SetContext(Core::Context* context) { _context = context; }
  void SetPavixProxyService(std::shared_ptr<PavixProxy::IPavixProxyService> service) {
    _pavixProxyService = std::move(service);
  }
  void SetQidService(std::shared_ptr<QId::IQidService> service) { _qidService = std::move(service); }

  // Configures the SDK's logger, reads the parent company's app id (TVException 60400002 when there is
  // none), builds the container, starts its lifecycle on a new "_QdkController" unless one exists, and
  // follows the client's session expiries.
  void Initialize();

  const std::shared_ptr<Qalvi::Core::Util::Qdk>& Qdk() const { return _qdk; }
  bool IsLoggedIn() const;
  bool IsLoginInProgress() const { return _qdkLoginTaskCompletionSource.has_value(); }
  // A running log-in is shared; a failure to obtain the JWT or the session answers false.
  sys::Task<bool> Login();

 private:
  void InitializeQLogger() const;
  void InitializeQalviAppId();
  void InitializeQdk();
  void InitializeQdkLifecycle();
  void HandleSessionExpired();
  sys::Task<bool> RunLogin(sys::TaskCompletionSource<bool> marker);
  void EndLogin(sys::TaskCompletionSource<bool>& marker, bool loggedIn);

  const Core::Logging::Logger& _logger;
  std::shared_ptr<Qalvi::Core::Util::Qdk> _qdk;
  Core::Context* _context = nullptr;
  std::shared_ptr<PavixProxy::IPavixProxyService> _pavixProxyService;
  std::shared_ptr<QId::IQidService> _qidService;
  std::string _qalviAppId;
  std::optional<sys::TaskCompletionSource<bool>> _qdkLoginTaskCompletionSource;
  bool _isSessionExpired = false;
  std::shared_ptr<const Common::QJwtToken> _cachedQJwtToken;
};

}  // namespace TovelGames::Framework::Services::QdkImpl

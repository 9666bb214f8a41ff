#pragma once
// The base of service internals that call the gateway or the token proxy for the player: links to the
// services that provide the app id, the Qid and the tokens, and the queue that gathers them before a
// call. Main thread only.

#include <functional>
#include <memory>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/IAdsContextFetcher.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Common/Service/Internal/RequirementsData.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::Common::Service {

class QApiServiceInternalAbstract {
 public:
  using OnRequirements = std::function<void(RequirementsData& requirements)>;

  virtual ~QApiServiceInternalAbstract() = default;

  void SetAnalyticsService(std::shared_ptr<Analytics::IAnalyticsService> service) { _analyticsService = std::move(service); }
  void SetQidService(std::shared_ptr<QId::IQidService> service) { _qidService = std::move(service); }
  void SetProxyService(std::shared_ptr<PavixProxy::PavixProxyService> service) { _proxyService = std::move(service); }
  // Kept only when it is a QApiService.
  void SetQApiService(const std::shared_ptr<QApi::IQApiService>& service);
  void SetContext(Core::Context* context) { _context = context; }
  // The links a player's service makes at its start: the given analytics, the Qid, token proxy and
  // gateway services from the service container (loaded when missing), and the running context.
  void LinkPlayerServices(std::shared_ptr<Analytics::IAnalyticsService> analytics);
  void SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> service) {
    _persistencyService = std::move(service);
  }
  // The ad decision engine's settings, consulted when "ctx/pavix" holds no app id.
  void SetAdsFetcher(std::shared_ptr<const Advertising::IAdsContextFetcher> fetcher) { _adsFetcher = std::move(fetcher); }

  virtual void Initialize() { Validate(); }
  // TVException 60400004 for a missing link, 60400005 without a context.
  virtual void Validate() const;
  // False, logged and reported to onFail, when gathering stopped with an error.
  virtual bool PreRequirementsCheck(const RequirementsData& requirements, const std::function<void()>& onFail) const;
  // Gathers the flagged pieces in the order app id, Qid, maker's JWT, parent company's JWT; onComplete
  // runs once, inside the call when every provider answers at once.
  virtual void PreloadRequirements(OnRequirements onComplete, RequirementsOptions options);

 protected:
  QApiServiceInternalAbstract() = default;
  const Core::Logging::Logger& logger() const { return Core::Logging::Logger::Factory::Create(typeid(*this)); }

  std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
  std::shared_ptr<QId::IQidService> _qidService;
  std::shared_ptr<PavixProxy::PavixProxyService> _proxyService;
  std::shared_ptr<QApi::QApiService> _qApiService;
  Core::Context* _context = nullptr;
  std::shared_ptr<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<const Advertising::IAdsContextFetcher> _adsFetcher;
};

// Marks internals that call the maker's proxy.
class TApiServiceInternalAbstract : public QApiServiceInternalAbstract {};

}  // namespace TovelGames::Framework::Services::Common::Service

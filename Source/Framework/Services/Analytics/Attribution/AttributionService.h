#pragma once
// The game-side counter of sessions since install, which sends the conversion-value events of the
// current session through the install-attribution service. Installs that predate the counter are
// existing users and never count.

#include <atomic>
#include <cstdint>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/Attribution/AttributionManager.h"
#include "Source/Framework/Services/Analytics/Attribution/ITRVNAttributionService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

class AttributionService final : public Core::AbstractService {
 public:
  // The process's session index since install; -1 until a service has counted this process.
  static std::atomic<std::int32_t> cachedSessionValue;

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_persistencyService, &_trvnAttributionService};
  }

  void Awake() override;
  void Start() override;

  void SendEvent(AttributionEvent event);
  // The band event of a price in hundredths of the currency unit.
  void SendRevenueEvent(std::int64_t price);

 private:
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  Core::ServiceDependency<ITRVNAttributionService> _trvnAttributionService;
  AttributionManager* _attributionManager = nullptr;
  bool _existingUser = false;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution

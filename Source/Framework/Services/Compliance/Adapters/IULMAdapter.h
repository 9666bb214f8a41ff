#pragma once
// The compliance configurations read from the player's experiment assignments.

#include <functional>
#include <memory>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance {
class ULMCCPAConfig;
class ULMUAConfig;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

class IULMAdapter : public virtual IComplianceAdapter {
 public:
  virtual sys::Event<>& OnConfigsFetched() = 0;
  // None before the configurations were fetched, or when there is none.
  virtual std::shared_ptr<ULMUAConfig> UAConfig() const = 0;
  virtual std::shared_ptr<ULMCCPAConfig> CCPAConfig() const = 0;
  virtual bool DidQueriedOnce() const = 0;
  // Runs onFetched now and answers true when the configurations are at hand; else at the next fetch.
  virtual bool WhenConfigsFetched(std::function<void()> onFetched, bool ignoreCache) = 0;
  // Answer waiting callers at once once a query was made and none is in flight, even a failed one.
  virtual void SetForceInvokeWhenCallsAfterQueryMade(bool value) = 0;
  virtual void ForceFetchConfigs() = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

#pragma once
// The sunset phase of one run: asks a service container for the persistence service and computes the
// phase once when it is handed over, from the stored phase-2 flag or else the configured phase-2 start
// date against the current UTC time. SunsetActivation forwards to the process-wide one; tests make
// their own.

#include <atomic>
#include <functional>
#include <memory>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetState.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Compliance {

namespace Testing {
class SunsetActivationTesting;
}

class SunsetStateHolder : public std::enable_shared_from_this<SunsetStateHolder> {
 public:
  SunsetStateHolder() = default;
  SunsetStateHolder(const SunsetStateHolder&) = delete;
  SunsetStateHolder& operator=(const SunsetStateHolder&) = delete;

  // Computes the phase when the container hands over the started persistence service (at once when it
  // is started already). The container keeps only a weak reference to this holder.
  void RequestPersistencyService(Core::ServiceLocator& serviceLocator);

  sys::Event<>& OnInitialized() { return onInitialized_; }
  SunsetState State() const { return state_.load(); }
  bool IsPhase1() const { return State() == SunsetState::Phase1; }
  bool IsPhase2() const { return State() == SunsetState::Phase2; }
  bool IsInitialized() const { return isInitialized_.load(); }
  bool WhenInitialized(std::function<void()> onComplete);

  // Computes the phase, raises OnInitialized; nothing at all when it was computed already.
  void Initialize(Persistence::IPersistencyService& persistencyService);

 private:
  friend class Testing::SunsetActivationTesting;

  void HandlePersistencyServiceLoaded(const std::shared_ptr<Core::IService>& service);
  SunsetState GetState(Persistence::IPersistencyService& persistencyService) const;
  static bool IsPhase2Started(Persistence::IPersistencyService& persistencyService);
  static void SetPhase2Started(Persistence::IPersistencyService& persistencyService);
  void Settle(SunsetState state);

  sys::Event<> onInitialized_;
  std::atomic<SunsetState> state_{SunsetState::None};
  std::atomic<bool> isInitialized_{false};
};

}  // namespace TovelGames::Framework::Services::Compliance

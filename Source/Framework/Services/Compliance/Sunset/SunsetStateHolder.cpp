/*
 * Computes the sunset phase once, when the persistence service arrives, and tells those waiting
 * for it. A stored phase 2 flag comes first, then the configured start date is compared with the
 * current UTC time. Reaching the date stores the flag, so later runs no longer depend on the date
 * or the clock. RequestPersistencyService must be called on a holder owned by a shared_ptr.
 */
#include "Source/Framework/Services/Compliance/Sunset/SunsetStateHolder.h"

#include <optional>
#include <string>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetPhase2StartDate.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

// The lines carry the public holder's name, as every reader knows it.
Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<SunsetActivation>(); }

}  // namespace

void SunsetStateHolder::RequestPersistencyService(Core::ServiceLocator& serviceLocator) {
  serviceLocator.GetServiceAsync<Persistence::IPersistencyService>(
      [weakSelf = weak_from_this()](const std::shared_ptr<Core::IService>& service) {
        if (const auto self = weakSelf.lock()) self->HandlePersistencyServiceLoaded(service);
      });
}

bool SunsetStateHolder::WhenInitialized(std::function<void()> onComplete) {
  if (IsInitialized()) {
    // Runs inside this call, before it returns, so the caller must be ready for it at once.
    if (onComplete) onComplete();
    return true;
  }
  // The wrapper also accepts an empty onComplete, which would throw if it were called directly.
  onInitialized_.SubscribeOnce([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  return false;
}

void SunsetStateHolder::Initialize(Persistence::IPersistencyService& persistencyService) {
  // A second arrival changes nothing: the phase stays fixed for the run and the event is not
  // raised again.
  if (IsInitialized()) return;
  Settle(GetState(persistencyService));
  logger().Debug("Initialized.");
}

void SunsetStateHolder::HandlePersistencyServiceLoaded(const std::shared_ptr<Core::IService>& service) {
  // The cast gives null both for a null service and for one of another type, so one check covers
  // both.
  const auto persistencyService = std::dynamic_pointer_cast<Persistence::IPersistencyService>(service);
  // The container logs what a callback throws, and the phase stays uncomputed.
  if (!persistencyService) throw sys::ArgumentNullException("persistencyService");
  Initialize(*persistencyService);
}

SunsetState SunsetStateHolder::GetState(Persistence::IPersistencyService& persistencyService) const {
  // Asked before the date, so phase 2 holds even if the date is later removed or moved, or the
  // device clock is set back.
  if (IsPhase2Started(persistencyService)) {
    logger().Debug("Sunset Phase 2 in progress.");
    return SunsetState::Phase2;
  }
  std::optional<std::string> reason;
  const std::optional<sys::DateTime> phase2StartDate = FindSunsetPhase2StartDate(reason);
  if (!phase2StartDate) {
    logger().Debug("No sunset date detected: {0}", reason.value_or(std::string()));
    return SunsetState::None;
  }
  // The start itself already counts: with a start of 12:00:00 UTC, 11:59:59 gives Phase1 and
  // 12:00:00 gives Phase2.
  if (sys::DateTime::UtcNow() >= *phase2StartDate) {
    logger().Debug("Sunset Phase 2 has started.");
    SetPhase2Started(persistencyService);
    return SunsetState::Phase2;
  }
  logger().Debug("Sunset Phase 1 in progress or just started.");
  return SunsetState::Phase1;
}

bool SunsetStateHolder::IsPhase2Started(Persistence::IPersistencyService& persistencyService) {
  return persistencyService.GetBool(ComplianceServiceConsts::PersistencySunsetPhase2, false);
}

void SunsetStateHolder::SetPhase2Started(Persistence::IPersistencyService& persistencyService) {
  persistencyService.SetBool(ComplianceServiceConsts::PersistencySunsetPhase2, true, false);
  persistencyService.PersistData();
}

// The phase and the flag are set before the event is raised, so a handler already reads the final
// phase, and a WhenInitialized call from within it runs at once instead of waiting for an event
// that will not come again.
void SunsetStateHolder::Settle(SunsetState state) {
  state_ = state;
  isInitialized_ = true;
  onInitialized_.Raise();
}

}  // namespace TovelGames::Framework::Services::Compliance

/*
 * Forwards the static sunset calls to one current state holder. The first use creates the
 * process's holder and asks the service container for the persistence service; the phase is
 * computed when that service arrives. The current holder is an atomic pointer, so a test scope can
 * swap it while the readers keep the same calls.
 */
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

#include <atomic>
#include <memory>
#include <utility>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetStateHolder.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

std::shared_ptr<SunsetStateHolder> ProcessHolder() {
  // The static keeps ownership until the process ends, so the raw pointer CurrentHolder takes
  // stays valid after the returned copy is gone. The service is requested after make_shared
  // because the holder needs a shared owner for weak_from_this.
  static const std::shared_ptr<SunsetStateHolder> holder = [] {
    auto created = std::make_shared<SunsetStateHolder>();
    created->RequestPersistencyService(Core::ServiceLocator::Instance());
    return created;
  }();
  return holder;
}

// The holder readers see: the process's own, or one a test scope owns and put in its place.
std::atomic<SunsetStateHolder*>& CurrentHolder() {
  static std::atomic<SunsetStateHolder*> current{ProcessHolder().get()};
  return current;
}

}  // namespace

SunsetStateHolder& SunsetActivation::Holder() { return *CurrentHolder().load(); }

SunsetStateHolder* SunsetActivation::ReplaceHolder(SunsetStateHolder* holder) {
  // Exchange swaps and answers the old pointer in one step, so no replacement in between can be
  // lost.
  return CurrentHolder().exchange(holder);
}

// The event belongs to the holder current at this moment; handlers do not move along when the
// holder is replaced.
sys::Event<>& SunsetActivation::OnInitialized() { return Holder().OnInitialized(); }
SunsetState SunsetActivation::State() { return Holder().State(); }
bool SunsetActivation::IsPhase1() { return Holder().IsPhase1(); }
bool SunsetActivation::IsPhase2() { return Holder().IsPhase2(); }
bool SunsetActivation::IsInitialized() { return Holder().IsInitialized(); }

bool SunsetActivation::WhenInitialized(std::function<void()> onComplete) {
  return Holder().WhenInitialized(std::move(onComplete));
}

void SunsetActivation::EnsureInitialized() {
  Core::Logging::Logger::Factory::Create<SunsetActivation>().Debug("Initializing the Sunset state.");
  // Called only for its effect: the first call builds the holder, later ones just load the
  // pointer.
  Holder();
}

}  // namespace TovelGames::Framework::Services::Compliance

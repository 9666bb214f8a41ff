#pragma once
// The app-wide sunset phase that everything reads before it talks to a back-end, shows an ad, tracks an
// event or sells. It is settled once per run, right after the batch of services that starts the
// persistence service (tier 1), and never changes afterwards; earlier reads see None. Reads are safe
// from any thread; the first use sets the state up and belongs on the main thread, where the load-time
// hook makes it.

#include <functional>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetState.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetStateHolder;

namespace Testing {
class SunsetActivationTesting;
}

class SunsetActivation {
 public:
  SunsetActivation() = delete;

  // Raised once, right after the phase is computed; a handler added later never runs.
  static sys::Event<>& OnInitialized();
  static SunsetState State();
  static bool IsPhase1();
  static bool IsPhase2();
  static bool IsInitialized();
  // Once computed: runs onComplete (if given) at once and answers true. Before: runs it once at the
  // computation and answers false.
  static bool WhenInitialized(std::function<void()> onComplete);
  // The load-time hook: sets the holder up, which asks the service container for the persistence
  // service. Any other member sets it up as well.
  static void EnsureInitialized();

 private:
  friend class Testing::SunsetActivationTesting;
  static SunsetStateHolder& Holder();
  // Puts another holder in place of the current one and answers the one it replaced. Only a test scope
  // does, and it keeps its holder alive until it has put the previous one back; the process's own
  // lives as long as the process.
  static SunsetStateHolder* ReplaceHolder(SunsetStateHolder* holder);
};

}  // namespace TovelGames::Framework::Services::Compliance

/*
 * Remembers the last reachability it read and raises OnStatus only when a run reads a different
 * one.
 */
#include "Source/Framework/Core/AppLifeCycle/InternetAvailabilityCheckTaskRunnable.h"

#include <utility>

#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"

namespace TovelGames::Framework::Core {

// previousValue_ is read through the member because the parameter has been moved from by then, so
// platformBroadcaster_ must stay declared first and the broadcaster must be alive here.
InternetAvailabilityCheckTaskRunnable::InternetAvailabilityCheckTaskRunnable(
    stavo::Ref<StavoPlatformBroadcaster> platformBroadcaster)
    : platformBroadcaster_(std::move(platformBroadcaster)),
      previousValue_(platformBroadcaster_->IsInternetReachable()) {}

FrameControlledTaskExecutionState InternetAvailabilityCheckTaskRunnable::Run() {
  // A broadcaster that has gone has nothing left to report to.
  if (const auto* broadcaster = platformBroadcaster_.Get()) {
    const bool reachable = broadcaster->IsInternetReachable();
    // After a start at true, readings of true, false, false, true raise false once and then true
    // once.
    if (reachable != previousValue_) {
      onStatus_.Raise(*this, reachable);
      previousValue_ = reachable;
    }
  }
  return FrameControlledTaskExecutionState::Recurring;
}

}  // namespace TovelGames::Framework::Core

#pragma once
// Compares the engine's network reachability every 15 seconds of frame time and reports each change.

#include <string>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskRunnableAbstract.h"

namespace TovelGames::Framework::Core {

class StavoPlatformBroadcaster;

class InternetAvailabilityCheckTaskRunnable final : public FrameControlledTaskRunnableAbstract {
 public:
  // Starts from the reachability the broadcaster reports now.
  explicit InternetAvailabilityCheckTaskRunnable(stavo::Ref<StavoPlatformBroadcaster> platformBroadcaster);

  // Raised with the new value when the reachability has changed since the last run.
  sys::Event<const InternetAvailabilityCheckTaskRunnable&, bool>& OnStatus() { return onStatus_; }

  std::string Subject() const override { return "InternetAvailabilityCheckTaskRunnable"; }
  FrameControlledTaskOptions Options() const override { return FrameControlledTaskOptions::TimeBasedExecution; }
  std::optional<std::vector<std::int64_t>> GetIteratorThresholdList() const override {
    return std::vector<std::int64_t>{15};
  }
  // Recurring in every case.
  FrameControlledTaskExecutionState Run() override;

 private:
  stavo::Ref<StavoPlatformBroadcaster> platformBroadcaster_;
  bool previousValue_;
  sys::Event<const InternetAvailabilityCheckTaskRunnable&, bool> onStatus_;
};

}  // namespace TovelGames::Framework::Core

#pragma once
// The usual base of a runnable task: cancellation, no options, the manager's thresholds, and an
// OnComplete event that the manager raises when a run reports Done or Error.

#include <atomic>

#include "Base/Event.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Tasks/IFrameControlledTaskRunnable.h"

namespace TovelGames::Framework::Core {

class FrameControlledTaskRunnableAbstract : public IFrameControlledTaskRunnable {
 public:
  sys::SubscriptionId AddOnComplete(CompleteHandler handler) override;
  bool RemoveOnComplete(sys::SubscriptionId id) override;
  bool IsCancelled() const override { return isCancelled_.load(); }
  FrameControlledTaskOptions Options() const override { return FrameControlledTaskOptions::None; }
  void Cancel() override { isCancelled_.store(true); }
  void Reset() override { isCancelled_.store(false); }
  std::optional<std::vector<std::int64_t>> GetIteratorThresholdList() const override { return std::nullopt; }

 protected:
  FrameControlledTaskRunnableAbstract() = default;

  // The logger of the concrete class.
  Logging::Logger& logger() const;

 private:
  friend class FrameControlledTaskManager;
  void RaiseOnComplete(const FrameControlledTaskExecutionContext& sender, const FrameControlledTaskCompleteEventArgs& args);

  sys::Event<const FrameControlledTaskExecutionContext&, const FrameControlledTaskCompleteEventArgs&> onComplete_;
  std::atomic<bool> isCancelled_{false};
  // Resolved on first use: the concrete type is not known while this base is being constructed.
  mutable std::atomic<Logging::Logger*> logger_{nullptr};
};

}  // namespace TovelGames::Framework::Core

#pragma once
// One entry of a FrameControlledTaskManager: the task (a delegate or a runnable), its name and options,
// and the counters that decide when it runs next.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Tasks/FrameControlledTaskDelegate.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskOptions.h"
#include "Source/Framework/Core/Tasks/IFrameControlledTaskRunnable.h"

namespace TovelGames::Framework::Core {

class FrameControlledTaskExecutionContext {
 public:
  // Waits, in frames or seconds; each retry waits for the next one and the last one repeats.
  using ThresholdList = std::vector<std::int64_t>;

  FrameControlledTaskExecutionContext(std::string name, FrameControlledTaskDelegate task,
                                      FrameControlledTaskOptions options, ThresholdList thresholds);
  // The options are read from the runnable once, here.
  FrameControlledTaskExecutionContext(std::string name, std::shared_ptr<IFrameControlledTaskRunnable> runnable,
                                      ThresholdList thresholds);

  const std::string& Name() const { return name_; }
  FrameControlledTaskOptions Options() const { return options_; }
  // Exactly one of the two is set.
  const FrameControlledTaskDelegate& Delegate() const { return delegate_; }
  const std::shared_ptr<IFrameControlledTaskRunnable>& Runnable() const { return runnable_; }
  // From the push until the end of the first step not held back by DelayFirstExecution.
  bool IsNew() const { return isNew_; }

 private:
  friend class FrameControlledTaskManager;

  // Counts one step of `deltaTime` seconds.
  void CountStep(float deltaTime);
  bool ShouldExecute() const;
  FrameControlledTaskExecutionState Run() { return runnable_ ? runnable_->Run() : delegate_(); }
  // Restarts the counters; with nextIteration (and once the entry is not new) moves on to the next
  // threshold, staying at the last one.
  void Reschedule(bool nextIteration);
  // The bookkeeping at the end of every step, whether the task ran or not.
  void EndStep();

  std::string name_;
  FrameControlledTaskDelegate delegate_;
  std::shared_ptr<IFrameControlledTaskRunnable> runnable_;
  FrameControlledTaskOptions options_;
  bool isNew_ = true;
  ThresholdList iteratorFrameThresholdTryList_;
  std::size_t iteratorThresholdTryIndex_ = 0;
  std::int64_t frameCount_ = 0;
  float totalTime_ = 0;
  bool delayedFirstTime_ = false;
};

}  // namespace TovelGames::Framework::Core

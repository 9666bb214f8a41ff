/*
 * Decides for one task in which step it runs. Each step goes through CountStep, ShouldExecute and
 * EndStep in this order, with Reschedule in between when a run asks for another one. A new entry
 * ignores the thresholds; later runs wait for the current one, counted in frames or in summed
 * time.
 */
#include "Source/Framework/Core/Tasks/FrameControlledTaskExecutionContext.h"

#include <limits>
#include <utility>

namespace TovelGames::Framework::Core {

FrameControlledTaskExecutionContext::FrameControlledTaskExecutionContext(std::string name,
                                                                         FrameControlledTaskDelegate task,
                                                                         FrameControlledTaskOptions options,
                                                                         ThresholdList thresholds)
    : name_(std::move(name)),
      delegate_(std::move(task)),
      options_(options),
      iteratorFrameThresholdTryList_(std::move(thresholds)) {}

// options_ is read through the member runnable_, as the parameter has been moved from by then.
// This relies on runnable_ being declared before options_, and on a non-null runnable.
FrameControlledTaskExecutionContext::FrameControlledTaskExecutionContext(
    std::string name, std::shared_ptr<IFrameControlledTaskRunnable> runnable, ThresholdList thresholds)
    : name_(std::move(name)),
      runnable_(std::move(runnable)),
      options_(runnable_->Options()),
      iteratorFrameThresholdTryList_(std::move(thresholds)) {}

void FrameControlledTaskExecutionContext::CountStep(float deltaTime) {
  totalTime_ += deltaTime;
  frameCount_ = frameCount_ == std::numeric_limits<std::int64_t>::max() - 1 ? 1 : frameCount_ + 1;
}

bool FrameControlledTaskExecutionContext::ShouldExecute() const {
  if (isNew_) return !HasFlag(options_, FrameControlledTaskOptions::DelayFirstExecution);
  // The threshold list must not be empty; the index never passes its last element.
  const std::int64_t threshold = iteratorFrameThresholdTryList_[iteratorThresholdTryIndex_];
  if (HasFlag(options_, FrameControlledTaskOptions::TimeBasedExecution)) {
    return static_cast<double>(totalTime_) >= static_cast<double>(threshold);
  }
  // A threshold below one frame means every frame.
  return frameCount_ >= 1 && (threshold <= 1 || frameCount_ % threshold == 0);
}

void FrameControlledTaskExecutionContext::Reschedule(bool nextIteration) {
  frameCount_ = 0;
  totalTime_ = 0;
  // The first run of a new entry does not advance the index. With 30, 45, 75 the second run comes
  // 30 frames after the first, and its retry waits 45.
  if (nextIteration && !isNew_ && iteratorThresholdTryIndex_ + 1 < iteratorFrameThresholdTryList_.size()) {
    ++iteratorThresholdTryIndex_;
  }
}

void FrameControlledTaskExecutionContext::EndStep() {
  // With DelayFirstExecution the first step only sets delayedFirstTime_ and the second ends the
  // new state, so the third step is the earliest that can run the task.
  if (HasFlag(options_, FrameControlledTaskOptions::DelayFirstExecution) && !delayedFirstTime_) {
    delayedFirstTime_ = true;
  } else if (isNew_) {
    isNew_ = false;
  }
}

}  // namespace TovelGames::Framework::Core

/*
 * Repeats the consent-string check from a frame task: a Run that is not waiting makes one attempt,
 * OnChecked takes its answer and Complete delivers the outcome. The answer may come inside the
 * call or frames later, so the flags decide when the completion runs, not the state that Run
 * returns.
 */
#include "Source/Framework/Services/ConsentManagement/TCFStringRetryTask.h"

#include <algorithm>
#include <utility>

namespace TovelGames::Framework::Services::ConsentManagement {

using Core::FrameControlledTaskExecutionState;

TCFStringRetryTask::TCFStringRetryTask(std::weak_ptr<ICMPBase> service, ICMPBase::Completion onComplete,
                                       std::int32_t maxRetryCount)
    : service_(std::move(service)), onComplete_(std::move(onComplete)), maxRetryCount_(std::max(maxRetryCount, 1)) {}

FrameControlledTaskExecutionState TCFStringRetryTask::Run() {
  if (completed_) return FrameControlledTaskExecutionState::Done;
  if (inProgress_) return FrameControlledTaskExecutionState::InProgress;
  ++retryCount_;
  // With a maximum of 5, a miss on attempts 1 to 4 leaves the task recurring and a miss on the
  // fifth completes it with false.
  const bool lastAttempt = retryCount_ >= maxRetryCount_;
  const auto service = service_.lock();
  if (!service) {
    Complete(false);
    return FrameControlledTaskExecutionState::Done;
  }
  // Set before the call, because an answer given inside it clears the flag; set afterwards, it
  // would stay on and block further attempts.
  inProgress_ = true;
  // The answer may come in a later frame; it keeps the task alive until then.
  service->CheckTCFStringExists(
      [self = shared_from_this(), lastAttempt](bool found) { self->OnChecked(found, lastAttempt); }, false);
  return completed_ || lastAttempt ? FrameControlledTaskExecutionState::Done : FrameControlledTaskExecutionState::Recurring;
}

void TCFStringRetryTask::OnChecked(bool found, bool lastAttempt) {
  inProgress_ = false;
  if (found || lastAttempt) Complete(found);
}

void TCFStringRetryTask::Complete(bool found) {
  if (completed_) return;
  completed_ = true;
  // Moved out first, so whatever the callback captured is released once it has run.
  if (auto onComplete = std::exchange(onComplete_, nullptr)) onComplete(found);
}

}  // namespace TovelGames::Framework::Services::ConsentManagement

/*
 * Schedules the action as the continuation of a delay task. Delayer and continuation share one
 * cancellation state: Cancel and the destructor signal it, and the continuation checks its token
 * just before calling the action.
 */
#include "Sdk/Ads/Engine/TaskDelayer.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "Base/Tasks/SynchronizationContext.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"

namespace Qalvi::QADE {

TaskDelayer::TaskDelayer(double delaySeconds, std::function<void()> action)
    : pending_(std::make_shared<Pending>(Pending{run_})) {
  // Rounds to the nearest millisecond instead of cutting off: 0.0296 s becomes 30 ms, not 29.
  const auto milliseconds = static_cast<std::int64_t>(std::llround(delaySeconds * 1000.0));
  // Only the continuation observes the cancellation; the delay itself is left to finish.
  const sys::Task<> run = sys::Task<>::Delay(milliseconds).ContinueWith(
      [pending = pending_, token = run_.Token(), action = std::move(action)](const sys::Task<>& /*delay*/) {
        if (token.IsCancellationRequested()) return;
        action();
        // The captured pointer keeps this record alive even when the action destroys its own
        // delayer.
        pending->cancelTokenSource.reset();
      },
      sys::SynchronizationContext::Current());
  TaskContinuationUtil::AppendExceptionLogging(run);
}

TaskDelayer::~TaskDelayer() { run_.Cancel(); }

void TaskDelayer::Cancel() {
  if (!pending_->cancelTokenSource) return;
  pending_->cancelTokenSource->Cancel();
  Dispose();
}

void TaskDelayer::Dispose() { pending_->cancelTokenSource.reset(); }

}  // namespace Qalvi::QADE

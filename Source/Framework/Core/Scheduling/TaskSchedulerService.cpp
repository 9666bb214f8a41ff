/*
 * Turns a scheduling call into a coroutine that waits out the delay and then runs the callback
 * unless it was cancelled. Schedule puts the delay, callback and cancel flag in one Task shared by
 * the coroutine and the returned cancel action.
 */
#include "Source/Framework/Core/Scheduling/TaskSchedulerService.h"

#include <memory>
#include <utility>

#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"

namespace TovelGames::Framework::Core {
namespace {

// The task is taken by value so that the coroutine shares ownership across its suspension.
stavo::Routine RunAfterDelay(std::shared_ptr<TaskSchedulerService::Task> task, bool realtime) {
  // The engine's waits take seconds: a delay of 1500 becomes 1.5.
  const float seconds = task->Delay / 1000.0f;
  if (realtime) {
    co_yield stavo::WaitForSecondsRealtime{seconds};
  } else {
    co_yield stavo::WaitForSeconds{seconds};
  }
  // Taken out of the task, so that a callback holding its own cancel action is freed after the call.
  const TaskSchedulerService::Action callback = std::move(task->Callback);
  // The flag is read only after the wait, so cancelling does not end the coroutine early; it wakes
  // on time and skips the call.
  if (!task->Cancelled && callback) callback();
}

}  // namespace

ITaskSchedulerService::Action TaskSchedulerService::ScheduleTask(float delayTime, Action task) {
  return Schedule(delayTime, std::move(task), false);
}

ITaskSchedulerService::Action TaskSchedulerService::ScheduleTaskRealtime(float delayTime, Action task) {
  return Schedule(delayTime, std::move(task), true);
}

ITaskSchedulerService::Action TaskSchedulerService::Schedule(float delayTime, Action task, bool realtime) {
  auto scheduled = std::make_shared<Task>(Task{delayTime, std::move(task)});
  SceneAttachment::AttachCoroutine(RunAfterDelay(scheduled, realtime));
  return [scheduled] { scheduled->Cancelled = true; };
}

}  // namespace TovelGames::Framework::Core

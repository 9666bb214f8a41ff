/*
 * Runs a list of tasks step by step from Update, each at the pace its own thresholds and results
 * set. Update skips or drops removed and cancelled entries, counts the step and hands due ones to
 * Execute, whose result reschedules the entry, removes it or passes it to HandleError. Entries are
 * only marked as removed while a step is running and erased when the outermost step ends, so
 * indexes and references stay valid while tasks push, remove or clear. The process-wide manager is
 * held by the platform broadcaster and remembered in a slot.
 */
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/MainThread.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Platform/GlobalInstanceSlot.h"
#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskRunnableAbstract.h"

namespace TovelGames::Framework::Core {
namespace {

GlobalInstanceSlot<FrameControlledTaskManager>& TaskManagerSlot() {
  static GlobalInstanceSlot<FrameControlledTaskManager> slot;
  return slot;
}

constexpr std::string_view kNullTaskMessage = "Task execution function cannot be null.";

}  // namespace

const FrameControlledTaskManager::ThresholdList& FrameControlledTaskManager::DefaultThresholdList() {
  // Frames, or seconds for time-based tasks. A task without a first delay that keeps returning
  // Retry runs in steps 1, 31, 76 and 151, and in the end every 3600 frames.
  static const ThresholdList list{30, 45, 75, 150, 450, 900, 3600};
  return list;
}

FrameControlledTaskManager::FrameControlledTaskManager(ThresholdList iteratorThresholdList)
    : iteratorThresholdList_(std::move(iteratorThresholdList)) {}

// A manager already in the slot is returned before the thread check, so other threads can get it
// once it has been made. Until then they get null, which callers must expect.
std::shared_ptr<FrameControlledTaskManager> FrameControlledTaskManager::GlobalInstance() {
  if (auto known = TaskManagerSlot().Get()) return known;
  // The broadcaster is a scene object: only the main thread of a running engine can make it.
  if (!stavo::Engine::Exists() || !stavo::MainThread::IsCurrent()) return nullptr;
  const auto broadcaster = StavoPlatformBroadcaster::Initialize();
  // A manager the broadcaster already has is kept, along with the tasks in it.
  if (!broadcaster->GetTaskManager()) {
    broadcaster->SetFrameControlledTaskManager(std::make_shared<FrameControlledTaskManager>());
  }
  TaskManagerSlot().Set(broadcaster->GetTaskManager(), broadcaster->Presence());
  return broadcaster->GetTaskManager();
}

void FrameControlledTaskManager::EnsureGlobalInstanceCreatedOnMainThread() {
  logger().Debug("Global Instance has been initialized.");
  GlobalInstance();
}

Logging::Logger& FrameControlledTaskManager::logger() {
  static Logging::Logger& logger = Logging::Logger::Factory::Create<FrameControlledTaskManager>();
  return logger;
}

// Subject Loader and method Start give "Loader [Start]"; the name serves the log only, and tasks
// are never looked up by it.
std::string FrameControlledTaskManager::TaskName(std::string_view subject, std::string_view methodName) {
  std::string name(subject.empty() ? std::string_view("Undefined Subject") : subject);
  name.append(" [").append(methodName).append("]");
  return name;
}

const FrameControlledTaskManager::ThresholdList& FrameControlledTaskManager::ManagerThresholds() const {
  // An empty list falls back to the defaults, so each entry gets at least one threshold, which
  // ShouldExecute relies on.
  return iteratorThresholdList_.empty() ? DefaultThresholdList() : iteratorThresholdList_;
}

void FrameControlledTaskManager::Push(std::string_view subject, FrameControlledTaskDelegate frameControlledTask,
                                      FrameControlledTaskOptions options, std::string_view methodName) {
  if (!frameControlledTask) {
    logger().Error(kNullTaskMessage);
    return;
  }
  Insert(std::make_unique<FrameControlledTaskExecutionContext>(TaskName(subject, methodName),
                                                               std::move(frameControlledTask), options,
                                                               ManagerThresholds()));
}

void FrameControlledTaskManager::Push(std::shared_ptr<IFrameControlledTaskRunnable> runnable,
                                      std::string_view methodName) {
  if (!runnable) {
    logger().Error(kNullTaskMessage);
    return;
  }
  // The name and thresholds are taken from the runnable before it is moved into the entry below.
  std::string name = TaskName(runnable->Subject(), methodName);
  std::optional<ThresholdList> thresholds = runnable->GetIteratorThresholdList();
  // A runnable without a list of its own, or with an empty one, uses the manager's.
  if (!thresholds || thresholds->empty()) thresholds = ManagerThresholds();
  Insert(std::make_unique<FrameControlledTaskExecutionContext>(std::move(name), std::move(runnable),
                                                               std::move(*thresholds)));
}

void FrameControlledTaskManager::Insert(std::unique_ptr<FrameControlledTaskExecutionContext> context) {
  logger().Debug("Task '{0}' pushed.", context->Name());
  entries_.push_back({std::move(context)});
}

// Searches from the back and skips entries marked as removed. The same task may be pushed twice;
// one Remove then takes out only the later push. Testing the index before decrementing it ends the
// loop at 0 without wrapping, also for an empty list.
template <class Matches>
std::optional<std::size_t> FrameControlledTaskManager::FindNewest(Matches&& matches) const {
  for (std::size_t index = entries_.size(); index-- > 0;) {
    if (!entries_[index].removed && matches(*entries_[index].context)) return index;
  }
  return std::nullopt;
}

void FrameControlledTaskManager::Remove(const std::shared_ptr<IFrameControlledTaskRunnable>& runnable) {
  // Entries made from a delegate have a null runnable, so a null argument would match one of them.
  if (!runnable) return;
  const auto found = FindNewest([&](const auto& context) { return context.Runnable() == runnable; });
  if (found) RemoveAt(*found);
}

void FrameControlledTaskManager::Remove(const FrameControlledTaskDelegate& task) {
  if (!task) return;
  const auto found = FindNewest([&](const auto& context) { return context.Delegate() == task; });
  if (found) RemoveAt(*found);
}

// True while the task is in the list and not marked as removed, whether or not it is executing
// right now.
bool FrameControlledTaskManager::IsRunning(const std::shared_ptr<IFrameControlledTaskRunnable>& runnable) const {
  return runnable && FindNewest([&](const auto& context) { return context.Runnable() == runnable; });
}

bool FrameControlledTaskManager::IsRunning(const FrameControlledTaskDelegate& task) const {
  return task && FindNewest([&](const auto& context) { return context.Delegate() == task; });
}

void FrameControlledTaskManager::Clear() {
  logger().Debug("Task list cleared.");
  // From the back, so that removing outside a step never shifts an entry still to be removed.
  for (std::size_t index = entries_.size(); index-- > 0;) RemoveAt(index);
}

// Inside a step the entry is only marked, since erasing would shift the indexes Update is walking
// and destroy a context still in use. Outside a step it is erased at once.
void FrameControlledTaskManager::RemoveAt(std::size_t index) {
  Entry& entry = entries_[index];
  // Keeps removedCount_ exact when a task removes itself while running and then returns Done,
  // which asks for the removal again.
  if (entry.removed) return;
  if (stepDepth_ > 0) {
    entry.removed = true;
    ++removedCount_;
  } else {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void FrameControlledTaskManager::DropRemoved() {
  if (removedCount_ == 0) return;
  std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
  removedCount_ = 0;
}

// One step for every entry present at its start. A task may call Update itself: stepDepth_ then
// reaches 2, and marked entries stay until the outer call brings it back to 0.
void FrameControlledTaskManager::Update(float deltaTime) {
  // Ends the step's bookkeeping however the step ends.
  struct StepScope {
    FrameControlledTaskManager& manager;
    explicit StepScope(FrameControlledTaskManager& owner) : manager(owner) { ++manager.stepDepth_; }
    ~StepScope() {
      if (--manager.stepDepth_ == 0) manager.DropRemoved();
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;
  } scope(*this);

  // Entries pushed during this step lie beyond `count`: they wait for the next step.
  const std::size_t count = entries_.size();
  for (std::size_t index = 0; index < count; ++index) {
    // An earlier task in this step, or a nested Update, may have removed this entry.
    if (entries_[index].removed) continue;
    // Refers to the context, not to the Entry: a push from a running task can reallocate entries_,
    // but the context behind the pointer stays where it is.
    FrameControlledTaskExecutionContext& context = *entries_[index].context;
    // Cancellation is checked before counting, so a cancelled runnable leaves the list even when
    // its wait is not over.
    if (context.Runnable() && context.Runnable()->IsCancelled()) {
      RemoveAt(index);
      continue;
    }
    // Counted before the test, so a threshold of 30 is met in the 30th step after a reschedule.
    // EndStep comes last because ShouldExecute and Reschedule both need to know whether the entry
    // is still new.
    context.CountStep(deltaTime);
    if (context.ShouldExecute()) Execute(index);
    context.EndStep();
  }
}

void FrameControlledTaskManager::Execute(std::size_t index) {
  // The entry stays in memory until the step ends, even when the task removes it while it runs.
  FrameControlledTaskExecutionContext& context = *entries_[index].context;
  FrameControlledTaskExecutionState result = FrameControlledTaskExecutionState::Retry;
  try {
    result = context.Run();
    if (result == FrameControlledTaskExecutionState::Done || result == FrameControlledTaskExecutionState::Error) {
      // A delegate task has a null runnable, for which the cast gives null, so completion is
      // raised only for runnables of this base class. The entry is still listed while the handlers
      // run.
      if (auto* runnable = dynamic_cast<FrameControlledTaskRunnableAbstract*>(context.Runnable().get())) {
        runnable->RaiseOnComplete(context, {result});
      }
    }
  } catch (...) {
    // Also reached when a completion handler throws; the result is then ignored and the entry is
    // treated as failed.
    HandleError(index, std::current_exception());
    return;
  }
  switch (result) {
    case FrameControlledTaskExecutionState::Retry:
    case FrameControlledTaskExecutionState::Recurring:
      // Both results move on to the next, usually longer wait, while InProgress below repeats the
      // current one.
      context.Reschedule(true);
      break;
    case FrameControlledTaskExecutionState::InProgress:
      context.Reschedule(false);
      break;
    case FrameControlledTaskExecutionState::Done:
      RemoveAt(index);
      break;
    case FrameControlledTaskExecutionState::Error:
      // The null exception pointer marks an error the task reported itself and selects the message
      // without exception details.
      HandleError(index, nullptr);
      break;
  }
}

void FrameControlledTaskManager::HandleError(std::size_t index, const std::exception_ptr& exception) {
  const FrameControlledTaskExecutionContext& context = *entries_[index].context;
  // Read before anything is removed, because outside a step RemoveAt would destroy the context.
  const bool removeOnError = HasFlag(context.Options(), FrameControlledTaskOptions::RemoveOnError);
  if (exception) {
    logger().Error("Task '{0}' failure with an exception.{1}", context.Name(),
                   removeOnError ? " It will be removed from the task list." : "", exception);
  } else {
    logger().Error("Task '{0}' failure with an error during the execution. ", context.Name());
  }
  // Without RemoveOnError the entry keeps its counters and threshold.
  if (removeOnError) RemoveAt(index);
}

}  // namespace TovelGames::Framework::Core

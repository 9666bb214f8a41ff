/*
 * Runs an event queue across two threads. Public calls put tasks in taskQueue, or in waitTaskQueue
 * during an upload; the task thread takes them one at a time and applies them to buffer and the
 * file. A Send task only raises processSendEventTask, which the scene routine picks up to upload
 * the head, and a success comes back as further tasks. Locks nest in a fixed order: eventMutex or
 * syncLock before the others, and queueMutex before listMutex. Shutdown joins the thread, applies
 * the remaining tasks itself and writes the file a last time.
 */
#include "Source/Framework/Services/Analytics/SDK/Buffers/TaskQueueBuffer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "Base/Tasks/Thread.h"
#include "Engine/Routines/Waits.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferTask.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using Enums::BufferTaskType;

constexpr std::string_view kCleanupKey = "WXINF_4275_cleanup_completed";

// Both values must match exactly: "asset_bundle_load" with "8.3.1" is a fault event, with "8.2.1"
// it is not. A null pointer from Find and an empty optional are each ruled out before the double
// dereference.
bool IsAssetBundleFaultEvent(const Event& ev) {
  static const std::set<std::string> kNames = {"asset_bundle_load", "asset_bundle_download"};
  static const std::set<std::string> kVersions = {"8.2.0", "8.3.0", "8.3.1", "8.3.2"};
  if (!ev.d) return false;
  const std::optional<std::string>* name = ev.d->Find("ev");
  const std::optional<std::string>* version = ev.d->Find("app_version");
  return name && *name && kNames.contains(**name) && version && *version && kVersions.contains(**version);
}

}  // namespace

struct TaskQueueBuffer::State {
  State(LegacyBufferParts partsIn, TaskQueueBufferBehaviour behaviourIn)
      : parts(std::move(partsIn)),
        behaviour(std::move(behaviourIn)),
        file(parts.FilePath, parts.Cipher),
        logger(Core::Logging::Logger::Factory::Create<TaskQueueBuffer>()) {}

  LegacyBufferParts parts;
  TaskQueueBufferBehaviour behaviour;
  // Declared after parts, whose path and cipher initialise it.
  BufferFile file;
  Core::Logging::Logger& logger;

  // The queue, oldest first.
  std::mutex listMutex;
  std::deque<Event> buffer;

  // Guards the three task queues and isInProgress, so that a task is routed behind an answer exactly
  // when the answer has not yet moved the waiting tasks.
  std::mutex queueMutex;
  std::deque<BufferTask> taskQueue;
  std::deque<BufferTask> waitTaskQueue;
  std::deque<BufferTask> priorityTaskQueue;
  bool isInProgress = false;

  // The reset event (initially signalled) and the stop request, which cuts waits and sleeps short.
  std::mutex eventMutex;
  std::condition_variable wake;
  bool signalled = true;
  std::atomic<bool> queueRunning{false};

  std::mutex syncLock;  // file reads and writes
  // The upload request from the task thread to the scene routine. While it is up, ProcessNextTask
  // serves nothing, so the tasks behind a Send hold still until the request is picked up.
  std::atomic<bool> processSendEventTask{false};
  bool destroyed = false;
  std::unique_ptr<sys::Thread> taskQueueThread;

  // Picks the queue under queueMutex but signals after releasing it: ProcessNextTask takes
  // queueMutex while holding eventMutex, so the reverse nesting here could deadlock.
  void Enqueue(BufferTask task) {
    {
      std::lock_guard lock(queueMutex);
      (isInProgress ? waitTaskQueue : taskQueue).push_back(std::move(task));
    }
    Signal();
  }

  void MoveWaitTaskQueueToTaskQueueLocked() {
    while (!waitTaskQueue.empty()) {
      taskQueue.push_back(std::move(waitTaskQueue.front()));
      waitTaskQueue.pop_front();
    }
  }

  void Signal() {
    {
      std::lock_guard lock(eventMutex);
      signalled = true;
    }
    wake.notify_all();
  }

  // Counts queued tasks as well as stored events, so it is already true right after Send, before
  // the Add has run.
  bool HasPendingEvents() {
    {
      std::lock_guard lock(queueMutex);
      if (!taskQueue.empty() || !waitTaskQueue.empty() || !priorityTaskQueue.empty()) return true;
    }
    {
      std::lock_guard lock(listMutex);
      if (!buffer.empty()) return true;
    }
    return processSendEventTask;
  }

  std::optional<BufferTask> NextTask() {
    std::lock_guard lock(queueMutex);
    // The head removal that follows an upload must run before the next Send task, or the same
    // event would be uploaded again.
    std::deque<BufferTask>& from = !priorityTaskQueue.empty() ? priorityTaskQueue : taskQueue;
    if (from.empty()) return std::nullopt;
    BufferTask task = std::move(from.front());
    from.pop_front();
    return task;
  }

  // Serves at most one task. With destroyProcessInAction set, only adds and head removals take
  // effect, since the closing WriteToFile in Shutdown covers each skipped Persist.
  void ProcessNextTask(bool destroyProcessInAction) {
    if (processSendEventTask) return;
    if (std::optional<BufferTask> task = NextTask()) {
      switch (task->Type) {
        case BufferTaskType::Add: {
          processSendEventTask = false;
          std::lock_guard lock(listMutex);
          if (task->TaskEvent) buffer.push_back(*std::move(task->TaskEvent));
          break;
        }
        case BufferTaskType::RemoveHead: {
          processSendEventTask = false;
          std::lock_guard lock(listMutex);
          if (!buffer.empty()) buffer.pop_front();
          break;
        }
        case BufferTaskType::Persist:
          processSendEventTask = false;
          if (!destroyProcessInAction) WriteToFile();
          break;
        case BufferTaskType::Send:
          if (!destroyProcessInAction) processSendEventTask = true;
          break;
      }
    }
    if (destroyProcessInAction || !behaviour.WaitsOnResetEvent) return;
    // Checked under the event's lock: a task queued meanwhile signals after this.
    std::lock_guard lock(eventMutex);
    // A stored event alone keeps this signalled, so the thread goes on ticking every 16 ms until
    // buffer is empty too.
    if (!HasPendingEvents()) signalled = false;
  }

  void ProcessTaskQueue() {
    // One task is served per pause, and a new signal does not shorten it: the Add, Persist and
    // Send of one event are at least two pauses apart, 32 ms with the reset event and 2 ms
    // without.
    const auto pause = behaviour.WaitsOnResetEvent ? std::chrono::milliseconds(16) : std::chrono::milliseconds(1);
    while (queueRunning) {
      if (behaviour.WaitsOnResetEvent) {
        std::unique_lock lock(eventMutex);
        wake.wait(lock, [this] { return signalled || !queueRunning; });
      }
      if (!queueRunning) break;
      ProcessNextTask(false);
      if (!queueRunning) break;
      std::unique_lock lock(eventMutex);
      wake.wait_for(lock, pause, [this] { return !queueRunning.load(); });
    }
  }

  void LoadFromFile() {
    std::lock_guard lock(syncLock);
    const bool cleanup =
        behaviour.AppliesAssetBundleCleanup && parts.Persistency && !parts.Persistency->GetBool(kCleanupKey, false);
    bool skipped = false;
    try {
      // listLock ends with the try block, because WriteToFileLocked below takes listMutex itself
      // and std::mutex is not recursive.
      std::lock_guard listLock(listMutex);
      for (Event& ev : file.Read()) {
        if (cleanup && IsAssetBundleFaultEvent(ev)) {
          skipped = true;
          continue;
        }
        buffer.push_back(std::move(ev));
      }
    } catch (const std::exception&) {
      logger.Error("Failed to load from buffer", std::current_exception());
    }
    if (!cleanup) return;
    // Set even when nothing was skipped, so later starts load without filtering.
    parts.Persistency->SetBool(kCleanupKey, true, true);
    if (skipped) WriteToFileLocked();
  }

  void WriteToFile() {
    std::lock_guard lock(syncLock);
    WriteToFileLocked();
  }

  // The caller holds syncLock. The snapshot is taken inside it, so an older state cannot overwrite
  // a newer one, and listMutex is released before the slow disk work.
  void WriteToFileLocked() {
    try {
      std::vector<Event> snapshot;
      {
        std::lock_guard listLock(listMutex);
        snapshot.assign(buffer.begin(), buffer.end());
      }
      file.Write(snapshot);
    } catch (const std::exception&) {
      logger.Error("An error occured while writing the buffer file.", std::current_exception());
    }
  }

  // Main thread.
  void SendFirstInQueue(const std::shared_ptr<State>& self) {
    // A copy of the head, so that SendEvent runs with both locks released; an answer given inside
    // that call would otherwise block on them.
    std::optional<Event> head;
    {
      std::lock_guard queueLock(queueMutex);
      std::lock_guard listLock(listMutex);
      if (!isInProgress && !buffer.empty()) {
        isInProgress = true;
        head = buffer.front();
      }
    }
    if (!head) {
      processSendEventTask = false;
      return;
    }
    const std::weak_ptr<State> weak = self;
    parts.HttpAdapter->SendEvent(
        *parts.Config, *head,
        [weak](std::int64_t) {
          if (const auto state = weak.lock()) state->OnSuccess();
        },
        [weak](std::int64_t) {
          if (const auto state = weak.lock()) state->OnFailure();
        },
        0);
  }

  void OnSuccess() {
    parts.Config->SetSDKOnline();
    processSendEventTask = false;
    bool listEmpty = false;
    {
      std::lock_guard lock(listMutex);
      listEmpty = buffer.empty();
    }
    {
      // With A and B stored, taskQueue empty and the tasks of C waiting, this leaves RemoveHead
      // and Persist in the priority queue and Add C, Persist, Send, Send in taskQueue: A goes, C
      // joins, and B is uploaded next.
      std::lock_guard lock(queueMutex);
      isInProgress = false;
      priorityTaskQueue.emplace_back(BufferTaskType::RemoveHead, std::nullopt);
      priorityTaskQueue.emplace_back(BufferTaskType::Persist, std::nullopt);
      MoveWaitTaskQueueToTaskQueueLocked();
      // The uploaded head still counts until its removal runs.
      if (!listEmpty) taskQueue.emplace_back(BufferTaskType::Send, std::nullopt);
    }
    Signal();
  }

  void OnFailure() {
    parts.Config->SetSDKOffline();
    {
      std::lock_guard lock(listMutex);
      // The front is still the event that failed, since only a RemoveHead task pops it and that is
      // queued on success.
      if (!buffer.empty() && buffer.front().p) {
        buffer.front().p->Set(std::string(TAConfig::AnalyticsEventPayloadKeyEventCreateIsClientOnline),
                              parts.Config->IsSDKOnline());
      }
    }
    processSendEventTask = false;
    {
      std::lock_guard lock(queueMutex);
      // No Send is added here, so the head is retried when a waiting or later Send task runs, not
      // in a tight loop.
      isInProgress = false;
      MoveWaitTaskQueueToTaskQueueLocked();
    }
    Signal();
  }

  void StopThread() {
    // Cleared before Signal, which locks eventMutex: a waiter either sees the flag or is already
    // waiting and gets the notification.
    queueRunning = false;
    Signal();
    if (taskQueueThread) {
      taskQueueThread->Join();
      taskQueueThread.reset();
    }
  }

  // The per-frame routine on the scene adapter; ends once the buffer stops, and holds the state only
  // while a step runs.
  static stavo::Routine ProcessSendTasksInQueue(std::weak_ptr<State> weak) {
    while (true) {
      {
        const auto state = weak.lock();
        if (!state || !state->queueRunning) co_return;
        // Lowering the flag before the upload lets the task thread go on with its queue while the
        // request is in flight.
        if (state->processSendEventTask.exchange(false)) state->SendFirstInQueue(state);
        if (!state->queueRunning) co_return;
      }
      co_yield stavo::NextFrame{};
    }
  }

  // Applies what is queued without uploading and writes the file; once.
  void Shutdown() {
    // DestroyBuffer and the destructor both come here; the second call returns at once.
    if (destroyed) return;
    destroyed = true;
    {
      std::lock_guard lock(queueMutex);
      isInProgress = false;
    }
    StopThread();
    {
      std::lock_guard lock(queueMutex);
      MoveWaitTaskQueueToTaskQueueLocked();
    }
    // Must be down before the loop: ProcessNextTask returns early while it is up, so taskQueue
    // would never drain.
    processSendEventTask = false;
    while (true) {
      {
        std::lock_guard lock(queueMutex);
        // Testing taskQueue alone is enough: OnSuccess adds a Send there when an event is stored,
        // and priority tasks are served first, so a pending head removal keeps the loop going.
        if (taskQueue.empty()) break;
      }
      ProcessNextTask(true);
    }
    WriteToFile();
    logger.Info("BufferTaskQueue destroyed after ticks: {0}", 0);
  }
};

TaskQueueBuffer::TaskQueueBuffer(LegacyBufferParts parts, TaskQueueBufferBehaviour behaviour)
    : state_(std::make_shared<State>(std::move(parts), std::move(behaviour))) {
  state_->logger.Info("Buffer created...");
  // Loaded before the thread starts, so stored events stand ahead of new ones. No Send task is
  // queued for them; they wait for the first Send or KickQueue.
  state_->LoadFromFile();
  // Must be set before the thread and the routine start, as both end when they find it false.
  state_->queueRunning = true;
  // The raw pointer stays valid because the destructor joins the thread through Shutdown before
  // state_ is released.
  state_->taskQueueThread = std::make_unique<sys::Thread>([state = state_.get()] { state->ProcessTaskQueue(); },
                                                          state_->behaviour.ThreadName);
  state_->taskQueueThread->Start();
  if (Adapters::ISceneAdapter* host = state_->parts.SceneAdapter.Get()) {
    host->AttachCoroutine(State::ProcessSendTasksInQueue(state_));
  } else {
    state_->logger.Error("The analytics scene adapter is gone; the buffer uploads nothing.");
  }
}

TaskQueueBuffer::~TaskQueueBuffer() { state_->Shutdown(); }

void TaskQueueBuffer::Send(const Event& ev) {
  // The order matters: the event joins the queue, then the file is written, and only then is an
  // upload asked for.
  state_->Enqueue(BufferTask(BufferTaskType::Add, ev));
  state_->Enqueue(BufferTask(BufferTaskType::Persist, std::nullopt));
  state_->Enqueue(BufferTask(BufferTaskType::Send, std::nullopt));
}

void TaskQueueBuffer::Persist() { state_->Enqueue(BufferTask(BufferTaskType::Persist, std::nullopt)); }

// Looks at buffer only; an event whose Add is still queued has its own Send behind it.
void TaskQueueBuffer::KickQueue() {
  bool empty = false;
  {
    std::lock_guard lock(state_->listMutex);
    empty = state_->buffer.empty();
  }
  if (!empty) state_->Enqueue(BufferTask(BufferTaskType::Send, std::nullopt));
}

void TaskQueueBuffer::DestroyBuffer() { state_->Shutdown(); }

bool TaskQueueBuffer::HasPendingEvents() { return state_->HasPendingEvents(); }

}  // namespace TovelGames::Framework::Services::Analytics::SDK

#include "Source/Framework/Services/Analytics/SDK/Sqlite/BufferThreadedSqlite.h"

#include <algorithm>
#include <cmath>

#include "Base/Format.h"
#include "Source/Framework/Core/Threading/ThreadUtils.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchEventFactory.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

namespace {

using Core::FrameControlledTaskExecutionState;

constexpr auto InitializationRetryPause = std::chrono::milliseconds(50);
constexpr auto WorkerJoinLimit = std::chrono::milliseconds(200);

std::int64_t PassesFor(float seconds, int fps) {
  return static_cast<std::int64_t>(std::trunc(seconds * static_cast<float>(fps)));
}

}  // namespace

std::mutex BufferThreadedSqlite::syncObject;

BufferThreadedSqlite::BufferThreadedSqlite(std::string bufferFileName, std::shared_ptr<TAConfig> config,
                                           std::shared_ptr<Adapters::IHttpAdapter> httpAdapter,
                                           std::shared_ptr<Core::ThreadDispatcher> mainThread)
    : _bufferFileName(std::move(bufferFileName)),
      _legacyBufferFilePath(BufferFile::PathFor(_bufferFileName)),
      _bufferFilePath(_legacyBufferFilePath + ".db"),
      _cipher(Libraries::AnalyticsCipher::Default()),
      _config(std::move(config)),
      _httpAdapter(std::move(httpAdapter)),
      _mainThread(std::move(mainThread)),
      _logger(Core::Logging::Logger::Factory::Create<BufferThreadedSqlite>()) {
  if (!_mainThread) LogLooperError("No main-thread dispatcher: stored events will not be uploaded.");
}

BufferThreadedSqlite::~BufferThreadedSqlite() {
  // The worker uses this object, so it must end first; it stores what is still queued before it does.
  {
    std::lock_guard lock(syncObject);
    _requestForceCleanUp = true;
  }
  _sleep.RequestStop();
  if (_workerThread && _workerThread->IsAlive()) _workerThread->Join();
  if (_endingWorker) _endingWorker->Join();
}

void BufferThreadedSqlite::Send(const Event& ev) {
  if (_bufferInitializationHasFailed) {
    LogVerbose("Cannot enqueue event to sent.");
    return;
  }
  _pendingQueue.Enqueue(ev.Copy());
}

void BufferThreadedSqlite::KickQueue() {
  if (_workerThread) return;
  // The worker of a destroy that did not wait for it to end must be gone before its stop is taken back.
  if (_endingWorker) {
    _endingWorker->Join();
    _endingWorker.reset();
  }
  _sleep.Rearm();
  _requestForceCleanUp = false;
  _workerThread = Core::ThreadUtils::RunOnThread([this] { WorkerLooper(); }, std::string(WorkerThreadName));
  LogLooperDebug("Buffer Sqlite Worker Thread has started.");
}

void BufferThreadedSqlite::DestroyBuffer() {
  {
    std::lock_guard lock(syncObject);
    _requestForceCleanUp = true;
  }
  const int checks = std::max(_config->MaxIterationForPendingEventsOnDestroy, 1);
  for (int check = 0; check < checks && HasPendingEvents(); ++check) {
  }
  _eventsCountInProgress = 0;
  if (_workerThread && _workerThread->IsAlive()) {
    LogLooperDebug("Thread is being aborted due to DestroyBuffer.");
    try {
      _sleep.RequestStop();
      if (!_workerThread->Join(sys::TimeSpan::FromMilliseconds(WorkerJoinLimit.count()))) {
        LogLooperWarning("The worker thread did not end in time; it stores what is queued as it ends.");
        _endingWorker = std::move(_workerThread);
      }
      _workerThread.reset();
    } catch (const std::exception& e) {
      LogLooperError(std::string("An exception occurred while aborting and joining the Worker Thread: ") + e.what(),
                     std::current_exception());
    }
  }
  // A worker still ending stores the queued events and deletes the uploaded rows on its way out.
  if (!_endingWorker) {
    _pendingQueue.Clear();
    _sentStack.Clear();
  }
  _readyStack.Clear();
  _inProgress = false;
}

void BufferThreadedSqlite::WorkerLooper() {
  _workerStarted = std::chrono::steady_clock::now();
  const int wait = 1000 / std::max(_config->WorkerThreadFpsFrequency, 1);
  LogLooperDebug(sys::Format("FPS emulation wait time (ms) for WorkerThread: {0}", wait));
  _bufferStorageSystem = std::make_unique<TBufferStorageSqlite>(_bufferFilePath, _cipher.HexKey, _cipher.IV);
  _bufferStorageSystem->SetLegacyBufferFilePath(_legacyBufferFilePath);

  int state = 0;
  try {
    if (OpenStorage()) {
      _bufferStorageSystem->RunMigrationIfNecessary();
      _migrationState = _bufferStorageSystem->MigrationState;
      _workerFrameControlledTaskManager = std::make_unique<Core::FrameControlledTaskManager>(
          CollectionThresholds(_config->MaxBatchEventCooldownInSeconds, _config->WorkerThreadFpsFrequency));
      _workerFrameControlledTaskManager->Push(
          "Event Sent Task", [this] { return CollectEventsIntervalTask(); },
          Core::FrameControlledTaskOptions::DelayFirstExecution, "WorkerLooper");
      bool hasStoredEvents = false;
      while (true) {
        state = 4;
        CleanUp();
        const bool storedEvents = ProcessPendingQueue(false);
        state = 6;
        if (_requestForceCleanUp) ProcessPendingQueue(true);
        if (storedEvents) hasStoredEvents = true;
        state = 7;
        if (hasStoredEvents && !_inProgress) _workerFrameControlledTaskManager->Update(0.0F);
        state = 9;
        _sleep.For(std::chrono::milliseconds(wait));
      }
    }
  } catch (const WorkerStopRequested&) {
    // What the main thread handed over before stopping the worker is stored, failures dropped.
    if (_requestForceCleanUp && _bufferStorageSystem->IsReady()) {
      CleanUp();
      ProcessPendingQueue(true);
    }
  } catch (const std::exception& e) {
    LogLooperError(sys::Format("WorkerLoop exception: {0} at State: {1}, Buffer lifetime: {2}s", std::string(e.what()),
                               state, LifetimeSeconds()),
                   std::current_exception());
  }
  _workerFrameControlledTaskManager.reset();
  _bufferStorageSystem->Dispose();
  _bufferStorageSystem.reset();
  LogLooperDebug(sys::Format("Buffer ended. Lifetime: {0}s", LifetimeSeconds()));
}

bool BufferThreadedSqlite::OpenStorage() {
  while (!_bufferStorageSystem->Initialize()) {
    _sleep.For(InitializationRetryPause);
    if (!_bufferStorageSystem->IsConnecting()) {
      LogLooperError("Buffer Storage system connection has failed for some reason.");
      PostToMainThread(&BufferThreadedSqlite::OnBufferInitializationError);
      return false;
    }
  }
  LogLooperDebug("Buffer Storage System connection successful.");
  return true;
}

Core::FrameControlledTaskManager::ThresholdList BufferThreadedSqlite::CollectionThresholds(float cooldownSeconds,
                                                                                           int fps) {
  fps = std::max(fps, 1);
  return {5, PassesFor(std::min(cooldownSeconds, 1.0F), fps), PassesFor(std::min(cooldownSeconds, 1.5F), fps),
          PassesFor(std::min(cooldownSeconds, 2.5F), fps), PassesFor(cooldownSeconds, fps)};
}

double BufferThreadedSqlite::LifetimeSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _workerStarted).count();
}

bool BufferThreadedSqlite::ProcessPendingQueue(bool skipFailOver) {
  if (_pendingQueue.Count() == 0) return false;
  if (!_bufferStorageSystem->IsReady()) {
    LogLooperError("Buffer Storage System is not ready. Trying to reinitialize now...");
    _bufferStorageSystem->Initialize();
  }
  auto batch = Batch::BatchEventFactory::CreateBatchInsertEvent(*_bufferStorageSystem);
  batch->BeginTransaction();
  while (auto event = _pendingQueue.TryDequeue()) {
    batch->SetEvent(*event, Core::Time::DateTimeUtils::GetCurrentEpochSeconds());
    if (batch->Execute() < 1 && !skipFailOver) {
      LogLooperError("Inserting event has failed. We'll try again in a moment.");
      _pendingQueue.Enqueue(std::move(*event));
      break;
    }
  }
  batch->CommitTransaction();
  return true;
}

void BufferThreadedSqlite::CleanUp() {
  if (_sentStack.IsEmpty()) return;
  auto batch = _bufferStorageSystem->PrepareEventBatchDelete();
  batch->BeginTransaction();
  while (const auto id = _sentStack.TryPop()) batch->AddId(*id);
  batch->Execute();
  batch->CommitTransaction();
  batch->Dispose();
}

FrameControlledTaskExecutionState BufferThreadedSqlite::CollectEventsIntervalTask() {
  if (!_bufferStorageSystem->IsReady()) {
    _bufferStorageSystem->Initialize();
    return FrameControlledTaskExecutionState::Retry;
  }
  if (_inProgress) return FrameControlledTaskExecutionState::Retry;
  CleanUp();
  std::vector<EventRow> rows = _bufferStorageSystem->PrepareNextEventsForSending(_config->MaxBatchEventCountToSent);
  if (rows.empty()) return FrameControlledTaskExecutionState::Retry;
  LogLooperDebug(sys::Format("Total '{0}' event(s) has been processed to sent.", static_cast<std::int64_t>(rows.size())));
  std::reverse(rows.begin(), rows.end());
  _readyStack.PushRange(std::move(rows));
  SetInProgress(true);
  PostToMainThread(&BufferThreadedSqlite::OnEventsReady);
  return FrameControlledTaskExecutionState::Retry;
}

void BufferThreadedSqlite::PostToMainThread(void (BufferThreadedSqlite::*action)()) {
  if (!_mainThread) return;
  _mainThread->RunOnOwnerThreadAsync([this, action, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) (this->*action)();
  });
}

void BufferThreadedSqlite::OnEventsReady() {
  if (_readyStack.IsEmpty()) return;
  _eventsCountInProgress = static_cast<int>(_readyStack.Count());
  LogLooperDebug(sys::Format("Sending '{0}' event(s) trough Http.", _eventsCountInProgress));
  const std::weak_ptr<bool> alive = _alive;
  const auto onSuccess = [this, alive](std::int64_t uid) {
    if (!alive.expired()) OnSentSuccess(uid);
  };
  const auto onFailure = [this, alive](std::int64_t uid) {
    if (!alive.expired()) OnSentFailure(uid);
  };
  while (auto row = _readyStack.TryPop()) {
    _httpAdapter->SendEvent(*_config, row->Value, onSuccess, onFailure, row->EventId);
  }
}

void BufferThreadedSqlite::OnSentSuccess(std::int64_t uid) {
  _sentStack.Push(uid);
  HandleSentResult(uid, true);
}

void BufferThreadedSqlite::OnSentFailure(std::int64_t uid) { HandleSentResult(uid, false); }

void BufferThreadedSqlite::HandleSentResult(std::int64_t uid, bool success) {
  --_eventsCountInProgress;
  LogLooperDebug(sys::Format("Received Http for Event: '{0}', Success={1}, Remaining events: {2}", uid, success,
                             _eventsCountInProgress));
  if (_eventsCountInProgress < 1) {
    LogLooperDebug("All events has been sent.");
    SetInProgress(false);
  }
}

void BufferThreadedSqlite::SetInProgress(bool value) {
  std::lock_guard lock(syncObject);
  _inProgress = value;
}

void BufferThreadedSqlite::OnBufferInitializationError() {
  LogLooperError("Buffer initialization failed error received. All data will be lost.");
  _bufferInitializationHasFailed = true;
}

void BufferThreadedSqlite::LogVerbose(std::string_view message) const { _logger.Debug(message); }

void BufferThreadedSqlite::LogLooperDebug(std::string_view message) const { _logger.Debug(message); }

void BufferThreadedSqlite::LogLooperError(std::string_view message, const std::exception_ptr& e) const {
  if (e) {
    _logger.Error(message, e);
  } else {
    _logger.Error(message);
  }
}

void BufferThreadedSqlite::LogLooperWarning(std::string_view message) const { _logger.Warn(message); }

}  // namespace TovelGames::Framework::Services::Analytics::SDK

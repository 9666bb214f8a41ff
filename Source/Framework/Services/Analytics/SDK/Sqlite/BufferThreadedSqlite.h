#pragma once
// The event buffer that keeps queued events encrypted in a SQLite database. Send only queues in memory;
// a worker thread of its own stores the events, moves the legacy buffer file's events in on its first
// start, collects the oldest rows at a pace counted in its own passes and hands them to the main
// thread, which uploads each one; the worker deletes the rows whose upload succeeded. One batch at a
// time. The main thread meets the worker only through the three queues and two flags.
//
// Created, driven and destroyed on the main thread; the destructor has the worker store what is still
// queued, stops it and waits for it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Base/Tasks/Thread.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskExecutionState.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"
#include "Source/Framework/Core/Threading/ConcurrentQueue.h"
#include "Source/Framework/Services/Analytics/SDK/AbstractBuffer.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/IHttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/EventRow.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/ConcurrentStack.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqliteConsts.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/WorkerSleep.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class TBufferStorageSqlite;

class BufferThreadedSqlite : public AbstractBuffer {
 public:
  static constexpr std::string_view WorkerThreadName = "Analytics Buffer SQLite Worker Thread.";

  // Opens and starts nothing. The database is the persistent-data folder's `bufferFileName` + ".db";
  // the legacy buffer file is `bufferFileName` there. Results reach the main thread through
  // `mainThread` (the global dispatcher unless given).
  BufferThreadedSqlite(std::string bufferFileName, std::shared_ptr<TAConfig> config,
                       std::shared_ptr<Adapters::IHttpAdapter> httpAdapter,
                       std::shared_ptr<Core::ThreadDispatcher> mainThread = Core::ThreadDispatcher::GlobalInstance());
  ~BufferThreadedSqlite() override;

  // Any thread: queues a copy of the event, or drops it once the database failed to open.
  void Send(const Event& ev) override;
  // The worker stores events on its own.
  void Persist() override {}
  // Starts the worker once.
  void KickQueue() override;
  // Stores the events still queued, stops the worker (waiting at most 200 ms) and forgets what is in
  // memory; rows in the database stay for the next run. A worker that takes longer keeps what is queued
  // and stores it as it ends. A later KickQueue starts a new worker once the old one has ended.
  void DestroyBuffer() override;
  // Events accepted and not yet stored.
  bool HasPendingEvents() override { return _pendingQueue.Count() > 0; }

  bool IsInProgress() const { return _inProgress.load(); }
  // NotInitialized until the worker has opened the database and decided on the migration.
  TBufferSqliteMigrationState MigrationState() const { return _migrationState.load(); }
  const std::string& BufferFilePath() const { return _bufferFilePath; }
  const std::string& LegacyBufferFilePath() const { return _legacyBufferFilePath; }

  // The worker's pass counts between collections: 5, then the passes of at most 1, 1.5, 2.5 seconds
  // and of the whole cool-down, each product in single precision cut toward zero.
  static Core::FrameControlledTaskManager::ThresholdList CollectionThresholds(float cooldownSeconds, int fps);

 private:
  void WorkerLooper();
  bool OpenStorage();
  void RunLoop();
  void CleanUp();
  bool ProcessPendingQueue(bool skipFailOver);
  Core::FrameControlledTaskExecutionState CollectEventsIntervalTask();
  void OnEventsReady();
  void OnSentSuccess(std::int64_t uid);
  void OnSentFailure(std::int64_t uid);
  void HandleSentResult(std::int64_t uid, bool success);
  void SetInProgress(bool value);
  void OnBufferInitializationError();
  // Runs `action` on the main thread while this buffer lives.
  void PostToMainThread(void (BufferThreadedSqlite::*action)());
  double LifetimeSeconds() const;

  void LogVerbose(std::string_view message) const;
  void LogLooperDebug(std::string_view message) const;
  void LogLooperError(std::string_view message, const std::exception_ptr& e = nullptr) const;
  void LogLooperWarning(std::string_view message) const;

  // Guards the writes of the two flags the worker reads, across all instances.
  static std::mutex syncObject;

  Core::ConcurrentQueue<Event> _pendingQueue;
  ConcurrentStack<EventRow> _readyStack;
  ConcurrentStack<std::int64_t> _sentStack;
  int _eventsCountInProgress = 0;  // main thread only
  std::string _bufferFileName;
  std::string _legacyBufferFilePath;
  std::string _bufferFilePath;
  // Read from the deployment on the constructing (main) thread; the worker only uses it.
  const Libraries::AnalyticsCipher _cipher;
  std::shared_ptr<TAConfig> _config;
  std::shared_ptr<Adapters::IHttpAdapter> _httpAdapter;
  std::shared_ptr<Core::ThreadDispatcher> _mainThread;
  // Worker thread only, while it runs.
  std::unique_ptr<TBufferStorageSqlite> _bufferStorageSystem;
  std::unique_ptr<Core::FrameControlledTaskManager> _workerFrameControlledTaskManager;
  std::chrono::steady_clock::time_point _workerStarted;
  std::unique_ptr<sys::Thread> _workerThread;
  // Asked to stop by a destroy that did not wait for it to end.
  std::unique_ptr<sys::Thread> _endingWorker;
  WorkerSleep _sleep;
  std::atomic<bool> _requestForceCleanUp{false};
  std::atomic<bool> _bufferInitializationHasFailed{false};
  std::atomic<bool> _inProgress{false};
  std::atomic<TBufferSqliteMigrationState> _migrationState{TBufferSqliteMigrationState::NotInitialized};
  // Main-thread callbacks reach the buffer only while this lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

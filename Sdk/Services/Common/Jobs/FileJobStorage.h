#pragma once
// A batched job storage on files: each batch is the text file "<path>/<fileName><N>.txt", one
// serialized job per line (UTF-8, "\n"), batch ids 0 to MaxConcurrentBatches and then 0 again. Every
// file operation runs on the storage's own I/O thread, in the order the caller asked for it; the
// caller waits for the disk only in Dispose and when a new storage disposes an older one of the same
// folder. Each line is flushed to the operating system when written, and the file to the device when
// its batch is switched and at disposal. The I/O thread takes every call waiting for it at once and
// writes the lines of the jobs stored back to back with one write and one flush (a piece at a time in a
// long burst): a job counts as written (QueuedCount) once its line is flushed. Events are raised on the
// main-thread dispatcher.
//
// A full disk raises OnInsufficientJobStorage, deletes the batch being written and skips writes until
// the next batch; other file failures are logged and also skip writes until the next batch. Nothing
// reaches the caller. Storages of one job type share one writer lock and a registry by folder: a second
// storage on a folder disposes the first. A storage whose construction failed a check stays inert:
// every operation logs a failed precondition and does nothing (BeginBatch answers 0).
//
// No call is dropped: while MaxQueuedJobs jobs wait for the I/O thread, Store waits for room; batch
// switches and deletions pass the cap, since a lost switch would write into the batch being sent and
// a lost deletion would send a confirmed batch again. Dispose blocks until every job accepted
// before it is written. A destroyed storage raises no more events, even those already queued.
//
// Owned by its client, which disposes it; the dispatchers, settings, serializer and file system are
// shared. The I/O dispatcher is disposed with the storage even when the caller supplied it.

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Base/Invariant.h"
#include "Sdk/Core/FileSystem/FileSystem.h"
#include "Sdk/Core/FileSystem/IFileSystem.h"
#include "Sdk/Core/Jobs/BatcherSettings.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"
#include "Sdk/Services/Common/Jobs/FileJobLoader.h"
#include "Sdk/Services/Common/Jobs/FileJobStorageLog.h"
#include "Sdk/Services/Common/Jobs/IBatchedJobStorage.h"
#include "Sdk/Services/Common/Jobs/IJobSerializer.h"
#include "Sdk/Services/Common/Jobs/QueuedJobCalls.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

template <class TJob>
class FileJobStorage : public IBatchedJobStorage<TJob> {
 public:
  using Base = IBatchedJobStorage<TJob>;
  using Serializer = IJobSerializer<TJob>;

  // `path` is the base folder under which `jobPath` lies. No I/O dispatcher: a new one whose queue holds
  // MaxQueuedJobs actions; no file system: the device's.
  FileJobStorage(std::shared_ptr<Core::Threading::ThreadDispatcherBase> mainThreadDispatcher, std::string jobPath,
                 const std::string& path, std::string fileName,
                 std::shared_ptr<Core::Threading::SingleThreadDispatcher> ioDispatcher,
                 std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                 std::shared_ptr<Serializer> serializer, std::shared_ptr<Core::Util::IFileSystem> fileSystem);
  FileJobStorage(std::shared_ptr<Core::Threading::ThreadDispatcherBase> mainThreadDispatcher, std::string jobPath,
                 const std::string& path, std::string fileName,
                 std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                 std::shared_ptr<Serializer> serializer)
      : FileJobStorage(std::move(mainThreadDispatcher), std::move(jobPath), path, std::move(fileName), nullptr,
                       std::move(batcherSettings), std::move(serializer), nullptr) {}
  ~FileJobStorage() override;

  FileJobStorage(const FileJobStorage&) = delete;
  FileJobStorage& operator=(const FileJobStorage&) = delete;

  typename Base::JobLoadedEvent& OnJobLoaded() override { return events_->jobLoaded; }
  typename Base::InsufficientJobStorageEvent& OnInsufficientJobStorage() override { return events_->insufficient; }
  bool IsDisposed() const override { return disposed_.load(); }
  std::int32_t QueuedCount() const { return calls_ ? calls_->Count() : 0; }

  void Init() override;
  void Store(const TJob& job) override;
  std::int32_t BeginBatch() override;
  void EndBatch(std::int32_t batchId) override;
  void Dispose() override;

 protected:
  virtual void Dispose(bool disposing);

 private:
  using Log = Core::QLogger::Log<FileJobStorageLog>;
  using WhenFull = Core::Threading::SingleThreadDispatcher::WhenFull;
  using BatchCall = typename QueuedJobCalls<TJob>::BatchCall;

  // Owned by the storage alone: the raises queued on the main-thread dispatcher hold it weakly, so that
  // those running after the storage is gone do nothing.
  struct Events {
    typename Base::JobLoadedEvent jobLoaded;
    typename Base::InsufficientJobStorageEvent insufficient;
  };

  // How much of a refused line a log message shows.
  static constexpr std::size_t kLoggedLineUnits = 10240;
  // Held lines are written once they reach this many bytes even while more jobs follow: a long burst
  // keeps reaching the operating system as it goes.
  static constexpr std::size_t kHeldLineBytes = std::size_t{16} << 10;

  static std::string Decimal(std::int32_t value) { return sys::ToInvariantString(static_cast<std::int64_t>(value)); }
  std::string BatchFile(std::int32_t batchId) const {
    return (std::filesystem::path(path_) / (fileName_ + Decimal(batchId) + ".txt")).string();
  }
  bool CheckInitializedAndNotDisposed() const {
    return static_cast<bool>(Core::ErrorHandling::Preconditions::True(initialized_ && !disposed_.load(),
                                                                      "initialized && !disposed"));
  }

  // The caller's: an action on the I/O thread that takes the queued calls.
  void QueueTake();

  // I/O thread, each under the writer lock.
  void LoadJobs();
  // Runs every queued call, in order.
  void RunQueuedCalls();
  // The jobs [from, to) of the calls taken.
  void WriteJobs(const std::vector<TJob>& jobs, std::size_t from, std::size_t to);
  void SwitchToNewBatch(std::int32_t batchId);
  void OpenStream(std::int32_t batchId, bool warnWhenItHeldJobs);
  void DeleteBatch(std::int32_t batchId);
  // The lock is held by the caller.
  // Holds the job's line for WriteHeldLines, or tells why it is not written.
  void WriteCall(const TJob& job);
  void WriteHeldLines();
  void OnWriteFailure(const std::exception_ptr& error, const TJob& job);
  void OnOutputException(const std::exception_ptr& error, const std::string& text, const TJob& job);
  void CloseCurrentStream();
  void Unregister();

  // Per job type: the registry of live storages by folder, and the lock every file operation takes.
  // The registry lock is recursive: a storage disposed while a newer one registers leaves the registry
  // on the same thread.
  static inline std::recursive_mutex lockInstancesObj;
  static inline std::unordered_map<std::string, FileJobStorage*> instances;
  static inline std::mutex lockWriterObj;

  const std::shared_ptr<Events> events_ = std::make_shared<Events>();
  std::string jobPath_;
  std::shared_ptr<Core::Threading::ThreadDispatcherBase> mainThreadDispatcher_;
  std::shared_ptr<Core::Threading::SingleThreadDispatcher> fileIODispatcher_;
  std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings_;
  std::shared_ptr<Serializer> serializer_;
  std::shared_ptr<Core::Util::IFileSystem> fileSystem_;
  std::string path_;
  std::string fileName_;
  bool configured_ = false;

  // I/O side, under the writer lock.
  std::unique_ptr<Core::Util::IFileStreamWrapper> currentFileStream_;
  std::int64_t usedStorage_ = 0;
  bool disableCallsForBatch_ = false;
  // The batch whose file is open; the caller's current id runs ahead of it until the switch has run.
  std::int32_t openBatchId_ = 0;
  // Nothing was written to the open batch. Kept with the file it describes: a flag the caller reset
  // in BeginBatch would be cleared again by the previous batch's writes still queued.
  bool currentBatchEmpty_ = true;
  // The lines of jobs taken together, each with its "\n", not yet written; held only while the file
  // is open and writable, and written before the writer lock is let go.
  std::string heldLines_;
  // The first of them, among the calls taken: a full-disk event names it when their write fails, as
  // the job whose write would have failed first had each been written alone.
  const TJob* firstHeldJob_ = nullptr;

  // Changed by the caller's thread at every Store: on cache lines of their own, so that the I/O
  // thread's reads of the fields beside them do not miss each time. None when unconfigured.
  static constexpr std::size_t kCacheLine = 64;
  alignas(kCacheLine) std::optional<QueuedJobCalls<TJob>> calls_;
  alignas(kCacheLine) std::atomic<bool> disposed_{false};
  // Set once the I/O thread has run what was queued before disposal; queued work then does nothing.
  std::atomic<bool> ioStopped_{false};
  // The caller's: the batch new jobs belong to.
  std::atomic<std::int32_t> currentBatchId_{0};
  bool initialized_ = false;
};

template <class TJob>
FileJobStorage<TJob>::FileJobStorage(std::shared_ptr<Core::Threading::ThreadDispatcherBase> mainThreadDispatcher,
                                     std::string jobPath, const std::string& path, std::string fileName,
                                     std::shared_ptr<Core::Threading::SingleThreadDispatcher> ioDispatcher,
                                     std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                                     std::shared_ptr<Serializer> serializer,
                                     std::shared_ptr<Core::Util::IFileSystem> fileSystem) {
  using Core::ErrorHandling::Preconditions;
  bool valid = static_cast<bool>(Preconditions::NotNull(mainThreadDispatcher, "mainThreadDispatcher"));
  valid = static_cast<bool>(Preconditions::True(!path.empty(), "!string.IsNullOrEmpty(path)")) && valid;
  valid = static_cast<bool>(Preconditions::True(!fileName.empty(), "!string.IsNullOrEmpty(fileName)")) && valid;
  valid = static_cast<bool>(Preconditions::NotNull(batcherSettings, "batcherSettings")) && valid;
  valid = static_cast<bool>(Preconditions::NotNull(serializer, "serializer")) && valid;
  if (!valid) return;

  batcherSettings_ = std::move(batcherSettings);
  mainThreadDispatcher_ = std::move(mainThreadDispatcher);
  fileIODispatcher_ = ioDispatcher ? std::move(ioDispatcher)
                                   : std::make_shared<Core::Threading::SingleThreadDispatcher>(
                                         batcherSettings_->MaxQueuedJobs);
  calls_.emplace(batcherSettings_->MaxQueuedJobs);
  jobPath_ = std::move(jobPath);
  path_ = (std::filesystem::path(path) / jobPath_).string();
  fileName_ = std::move(fileName);
  serializer_ = std::move(serializer);
  fileSystem_ = fileSystem ? std::move(fileSystem) : std::make_shared<Core::Util::FileSystem>();
  configured_ = true;

  std::lock_guard lock(lockInstancesObj);
  if (const auto existing = instances.find(path_); existing != instances.end()) {
    Log::Warn("Creating a file job storage for {0} that already exists in memory.  Make sure you are properly "
              "disposing the FileJobStorage (e.g., through TrackPackage.Dispose or BatchedTrackServiceBase.Dispose "
              "or BatchedLogService.Dispose) before creating another instance for the same path.",
              path_);
    existing->second->Dispose();
  }
  instances.emplace(path_, this);
}

template <class TJob>
FileJobStorage<TJob>::~FileJobStorage() {
  Dispose(true);
  // A storage that was disposed before still must not stay reachable through the registry.
  Unregister();
}

template <class TJob>
void FileJobStorage<TJob>::Init() {
  using Core::ErrorHandling::Preconditions;
  if (!Preconditions::True(configured_, "configured")) return;
  if (!Preconditions::True(!initialized_ && !disposed_.load(), "!initialized && !disposed")) return;
  Log::Trace("Initialized called.");
  initialized_ = true;
  fileIODispatcher_->Invoke([this] { LoadJobs(); }, WhenFull::Exceed);
  // Batch 0's jobs were just read back: emptying its file loses none of them.
  fileIODispatcher_->Invoke([this] { OpenStream(0, false); }, WhenFull::Exceed);
}

template <class TJob>
void FileJobStorage<TJob>::Store(const TJob& job) {
  using Core::ErrorHandling::Preconditions;
  const bool isJob = static_cast<bool>(Preconditions::True(!(job == TJob{}), "!job.Equals(default(TJob))"));
  const bool usable = CheckInitializedAndNotDisposed();
  if (!isJob || !usable) return;
  Log::Trace("Storing job call: {0}", job);
  if (calls_->AddJob(job, [&] { return !fileIODispatcher_->IsRunningOnThisThread(); })) QueueTake();
}

template <class TJob>
void FileJobStorage<TJob>::QueueTake() {
  // Only a dispatcher its owner disposed refuses the action; that refusal was logged.
  if (!fileIODispatcher_->Invoke([this] { RunQueuedCalls(); }, WhenFull::Exceed)) calls_->DropAdded();
}

template <class TJob>
std::int32_t FileJobStorage<TJob>::BeginBatch() {
  if (!CheckInitializedAndNotDisposed()) return 0;
  const std::int32_t previous = currentBatchId_.load();
  Log::Trace("Beginning batch #{0}", previous);
  const std::int32_t next = previous + 1 > batcherSettings_->MaxConcurrentBatches ? 0 : previous + 1;
  currentBatchId_.store(next);
  if (calls_->AddBatchCall({BatchCall::Kind::Switch, next})) QueueTake();
  Log::Trace("Current batch switched to #{0}", next);
  return previous;
}

template <class TJob>
void FileJobStorage<TJob>::EndBatch(std::int32_t batchId) {
  if (!CheckInitializedAndNotDisposed()) return;
  Log::Trace("Ending batch #{0}", batchId);
  if (calls_->AddBatchCall({BatchCall::Kind::Delete, batchId})) QueueTake();
}

template <class TJob>
void FileJobStorage<TJob>::Dispose() {
  Log::Trace("Disposing FileJobStorage.");
  Dispose(true);
}

template <class TJob>
void FileJobStorage<TJob>::Dispose(bool disposing) {
  if (!disposing || disposed_.exchange(true)) return;
  try {
    // Every job accepted before disposal is written: the client counts it as stored.
    if (fileIODispatcher_) {
      fileIODispatcher_->Dispose();
      Log::Trace("File I/O thread dispatcher disposed, waiting for jobs to finish...");
      fileIODispatcher_->WaitToFinish();
      Log::Trace("File I/O thread jobs finished.");
    }
    ioStopped_.store(true);
    std::lock_guard lock(lockWriterObj);
    if (configured_ && (currentFileStream_ || currentBatchEmpty_)) {
      const std::int32_t batchId = openBatchId_;
      if (currentFileStream_) {
        Log::Trace("Closing stream {0}/{1}{2}.txt", path_, fileName_, batchId);
        try {
          currentFileStream_->Flush(true);
        } catch (...) {
          CloseCurrentStream();
          throw;
        }
        CloseCurrentStream();
        disableCallsForBatch_ = true;
      }
      if (currentBatchEmpty_) {
        Log::Trace("Deleting empty file {0}/{1}{2}.txt", path_, fileName_, batchId);
        const std::string file = BatchFile(batchId);
        if (fileSystem_->File().Exists(file)) fileSystem_->File().Delete(file);
        auto& directory = fileSystem_->Directory();
        if (directory.Exists(path_) && directory.GetFiles(path_).empty() && directory.GetDirectories(path_).empty()) {
          directory.Delete(path_);
        }
      }
    }
  } catch (...) {
    Log::Error(std::current_exception(), "Error while closing stream.");
  }
  Unregister();
}

template <class TJob>
void FileJobStorage<TJob>::Unregister() {
  if (path_.empty()) return;
  std::lock_guard lock(lockInstancesObj);
  if (const auto entry = instances.find(path_); entry != instances.end() && entry->second == this) instances.erase(entry);
}

template <class TJob>
void FileJobStorage<TJob>::LoadJobs() {
  if (!Core::ErrorHandling::Preconditions::True(path_.ends_with(jobPath_), "path.EndsWith(jobPath)")) return;
  auto& directory = fileSystem_->Directory();
  if (!directory.Exists(path_)) return;
  Log::Trace("Loading track calls from file storage.");
  std::lock_guard lock(lockWriterObj);
  if (!directory.Exists(path_)) return;
  std::vector<std::string> files;
  try {
    files = directory.GetFiles(path_);
  } catch (...) {
    LogFileJobException(std::current_exception(), "Error while getting a file list from the directory " + path_,
                                    "Directory " + path_ + " is inaccessible to get a file list");
  }
  usedStorage_ = 0;
  const FileJobLoader loader(*fileSystem_, batcherSettings_->MaxQueuedJobs);
  const std::string batchZeroName = fileName_ + "0.txt";
  // Read into from line to line; a job handed to the listeners is moved out of it.
  TJob job{};
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).filename().string();
    if (!name.starts_with(fileName_)) continue;
    loader.Load(
        file, name == batchZeroName,
        [this, &job, &jobLoaded = events_->jobLoaded](std::string_view data, std::string_view additional) {
          serializer_->DeserializeInto(data, additional, job);
          if (jobLoaded.Count() == 0) return;
          mainThreadDispatcher_->Invoke([weakEvents = std::weak_ptr<Events>(events_), sender = static_cast<Base*>(this),
                                         job = std::move(job)] {
            if (const auto events = weakEvents.lock()) {
              events->jobLoaded.Raise(&Log::Instance(), sender, JobEventArgs<TJob>(job));
            }
          });
        },
        usedStorage_);
  }
}

template <class TJob>
void FileJobStorage<TJob>::RunQueuedCalls() {
  const auto& calls = calls_->Take();
  std::size_t written = 0;
  for (const BatchCall& call : calls.batchCalls) {
    WriteJobs(calls.jobs, written, call.beforeJob);
    written = call.beforeJob;
    if (call.kind == BatchCall::Kind::Switch) {
      SwitchToNewBatch(call.batchId);
    } else {
      DeleteBatch(call.batchId);
    }
  }
  WriteJobs(calls.jobs, written, calls.jobCount);
}

template <class TJob>
void FileJobStorage<TJob>::WriteJobs(const std::vector<TJob>& jobs, std::size_t from, std::size_t to) {
  if (from == to) return;
  if (!ioStopped_.load()) {
    std::lock_guard lock(lockWriterObj);
    if (!ioStopped_.load()) {
      for (std::size_t job = from; job < to; ++job) WriteCall(jobs[job]);
      WriteHeldLines();
    }
  }
  calls_->Written(to - from);
}

template <class TJob>
void FileJobStorage<TJob>::WriteCall(const TJob& job) {
  if (disableCallsForBatch_ || !currentFileStream_) return;
  try {
    const std::string line = serializer_->Serialize(job);
    const std::int64_t lineBytes = static_cast<std::int64_t>(line.size()) + 1;
    const std::int64_t maxStorageUsage = batcherSettings_->MaxStorageUsage;
    const auto reason = SerializedJobLine::Invalidity(line);
    const std::int64_t usedStorage = usedStorage_ + static_cast<std::int64_t>(heldLines_.size());
    if (!reason && (maxStorageUsage <= 0 || usedStorage + lineBytes <= maxStorageUsage)) {
      if (heldLines_.empty()) firstHeldJob_ = &job;
      heldLines_.append(line).push_back('\n');
      if (heldLines_.size() >= kHeldLineBytes) WriteHeldLines();
      return;
    }
    // The jobs before it are written first, and a failed write of theirs skips it.
    WriteHeldLines();
    if (disableCallsForBatch_ || !currentFileStream_) return;
    if (reason) {
      Log::Error("Validation error while serialize job call from line: {0} for batch {1}. Reason: {2}",
                 std::string(SerializedJobLine::Prefix(line, kLoggedLineUnits)), openBatchId_, *reason);
    } else {
      Log::Error("Storage size limit is reached and couldn't write the job to the storage. MaxStorageUsage:{0} "
                 "UsedStorage:{1} Job:{2}",
                 maxStorageUsage, usedStorage_, std::string(SerializedJobLine::Prefix(line, kLoggedLineUnits)));
    }
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    WriteHeldLines();
    if (!disableCallsForBatch_ && currentFileStream_) OnWriteFailure(error, job);
  }
}

template <class TJob>
void FileJobStorage<TJob>::WriteHeldLines() {
  if (heldLines_.empty()) return;
  std::exception_ptr failure;
  try {
    currentFileStream_->Stream().write(heldLines_.data(), static_cast<std::streamsize>(heldLines_.size()));
    currentFileStream_->Flush(false);
    usedStorage_ += static_cast<std::int64_t>(heldLines_.size());
    currentBatchEmpty_ = false;
  } catch (...) {
    failure = std::current_exception();
  }
  // Let go before the failure is handled: whatever that handling throws, the lines are not written again.
  heldLines_.clear();
  if (failure) OnWriteFailure(failure, *firstHeldJob_);
}

template <class TJob>
void FileJobStorage<TJob>::OnWriteFailure(const std::exception_ptr& error, const TJob& job) {
  disableCallsForBatch_ = true;
  OnOutputException(error,
                    "Could not write job to a file for backup, disabling future writes for the remainder of the batch.",
                    job);
}

template <class TJob>
void FileJobStorage<TJob>::SwitchToNewBatch(std::int32_t batchId) {
  {
    std::lock_guard lock(lockWriterObj);
    if (ioStopped_.load()) {
      disableCallsForBatch_ = true;
      return;
    }
    try {
      if (currentFileStream_) currentFileStream_->Flush(true);
    } catch (...) {
      OnOutputException(std::current_exception(),
                        "Error closing current stream while switching to new batch: " + Decimal(batchId), TJob{});
    }
    CloseCurrentStream();
  }
  OpenStream(batchId, true);
}

template <class TJob>
void FileJobStorage<TJob>::OpenStream(std::int32_t batchId, bool warnWhenItHeldJobs) {
  if (ioStopped_.load()) return;
  std::lock_guard lock(lockWriterObj);
  if (ioStopped_.load()) return;
  Log::Trace("Open file {0}/{1}{2}.txt", path_, fileName_, batchId);
  const std::string file = BatchFile(batchId);
  try {
    CloseCurrentStream();
    auto& files = fileSystem_->File();
    if (!fileSystem_->Directory().Exists(path_)) fileSystem_->Directory().CreateDirectory(path_);
    const std::int64_t heldBytes = files.Exists(file) ? files.Size(file) : 0;
    openBatchId_ = batchId;
    currentBatchEmpty_ = true;
    currentFileStream_ = fileSystem_->FileStream(file, Core::Util::FileMode::Create, Core::Util::FileAccess::Write,
                                                 Core::Util::FileShare::None);
    disableCallsForBatch_ = false;
    // Emptying the file frees what it held: the count must not keep refusing jobs for it.
    usedStorage_ -= heldBytes;
    if (heldBytes > 0 && warnWhenItHeldJobs) {
      Log::Warn("Batch file {0} still held {1} bytes of jobs that were never confirmed; they are dropped.", file,
                heldBytes);
    }
  } catch (...) {
    disableCallsForBatch_ = true;
    OnOutputException(std::current_exception(), "Error while opening stream for new batch: " + Decimal(batchId), TJob{});
    CloseCurrentStream();
  }
}

template <class TJob>
void FileJobStorage<TJob>::DeleteBatch(std::int32_t batchId) {
  if (ioStopped_.load()) return;
  std::lock_guard lock(lockWriterObj);
  if (ioStopped_.load()) return;
  const std::string file = BatchFile(batchId);
  Log::Trace("Deleting file {0}", file);
  try {
    auto& files = fileSystem_->File();
    if (!files.Exists(file)) return;
    if (batchId == openBatchId_) CloseCurrentStream();
    usedStorage_ -= files.Size(file);
    files.SetAttributes(file, Core::Util::FileAttributes::Normal);
    files.Delete(file);
  } catch (...) {
    LogFileJobException(std::current_exception(), "Could not delete batchId " + Decimal(batchId) + ": " + file,
                                    std::nullopt);
  }
}

template <class TJob>
void FileJobStorage<TJob>::OnOutputException(const std::exception_ptr& error, const std::string& text, const TJob& job) {
  if (!IsDiskFull(error)) {
    LogFileJobException(error, text, "Access denied. " + text);
    return;
  }
  Log::Info(error, "Disk is full. {0}", text);
  if (events_->insufficient.Count() > 0) {
    mainThreadDispatcher_->Invoke([weakEvents = std::weak_ptr<Events>(events_), sender = static_cast<Base*>(this), job] {
      if (const auto events = weakEvents.lock()) {
        events->insufficient.Raise(&Log::Instance(), sender, InsufficientJobStorageEventArgs<TJob>(job));
      }
    });
  }
  disableCallsForBatch_ = true;
  CloseCurrentStream();
  // The batch whose file is open is the one the failure hit, even when the caller has moved on.
  try {
    auto& files = fileSystem_->File();
    const std::string file = BatchFile(openBatchId_);
    if (files.Exists(file)) {
      usedStorage_ -= files.Size(file);
      files.Delete(file);
    }
  } catch (...) {
    Log::Info(std::current_exception(), "Failed to delete possibly corrupted file {0}/{1}{2}.txt", path_, fileName_,
              openBatchId_);
  }
}

template <class TJob>
void FileJobStorage<TJob>::CloseCurrentStream() {
  if (!currentFileStream_) return;
  try {
    currentFileStream_->Dispose();
  } catch (...) {
    // The stream is gone either way; what it failed to write is what the batch loses.
  }
  currentFileStream_.reset();
}

}  // namespace Qalvi::Qdk::Services::Common

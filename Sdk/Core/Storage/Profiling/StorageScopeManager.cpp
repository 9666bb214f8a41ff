/*
 * Adds a reported transfer, under one lock, to the total, to the reporting thread's current scope
 * and to the file's record. Beginning a scope sets a thread-local uid that Register later uses to
 * find the scope's record, so work handed to another thread is not counted for the scope. Results
 * are assembled from the same records that Register updates. The singleton makes its manager once
 * and lets go of it on disposal, after which reports through the helper do nothing.
 */
#include "Sdk/Core/Storage/Profiling/StorageScopeManager.h"

#include <exception>
#include <filesystem>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Util::Storage::Profiling {

namespace {

// Belongs to the thread and not to a manager: two managers used on one thread see the same current
// uid.
thread_local std::optional<std::string> currentStorageScopeUid;

}  // namespace

std::shared_ptr<StorageScopeManager> StorageScopeManager::StorageScopeManagerInstance() {
  return StorageScopeManagerSingleton::Process().Instance();
}

StorageScopeManager::StorageScopeManager(StorageScopeManagerSingleton* owner) : owner_(owner) {}

void StorageScopeManager::OnScopeBegin(const std::string& storageScopeName, const std::string& storageScopeUid) {
  {
    std::lock_guard lock(StorageScopeManagerAccessLock);
    auto& scopes = profilerState->UsedScopeInfos;
    if (auto* scope = scopes.Find(storageScopeUid)) {
      // A known uid keeps the name it was first opened with; the name passed now is ignored.
      ++(*scope)->NumberOfCalls;
    } else {
      auto added = std::make_shared<StorageScopeInfo>(storageScopeName);
      added->NumberOfCalls = 1;
      scopes.Set(storageScopeUid, std::move(added));
    }
  }
  currentStorageScopeUid = storageScopeUid;
}

// Takes the uid the caller saved before OnScopeBegin, none at the outermost level. The counts are
// not touched.
void StorageScopeManager::OnScopeEnd(const std::optional<std::string>& previousStorageScopeUid) {
  currentStorageScopeUid = previousStorageScopeUid;
}

const std::optional<std::string>& StorageScopeManager::CurrentStorageScopeUid() { return currentStorageScopeUid; }

void StorageScopeManager::RegisterStorageInputTransfer(const std::string& file, std::uint64_t dataSize,
                                                       const MethodBase& methodBase) {
  Register(Direction::Input, file, dataSize, methodBase);
}

void StorageScopeManager::RegisterStorageOutputTransfer(const std::string& file, std::uint64_t dataSize,
                                                        const MethodBase& methodBase) {
  Register(Direction::Output, file, dataSize, methodBase);
}

void StorageScopeManager::Register(Direction direction, const std::string& file, std::uint64_t dataSize,
                                   const MethodBase& methodBase) {
  // Resolved before the lock is taken, so neither the path lookup nor the logging of a failure
  // holds up other threads.
  std::string fileId;
  try {
    fileId = GetFileId(file);
  } catch (...) {
    QLogger::Log<StorageScopeManager>::Error(std::current_exception(), "Cannot get full path for {0}", file);
    return;
  }
  const std::string caller = GetMethodId(methodBase);
  // Adds the transfer to one side of a record: an Input of 100 bytes raises InputBytes by 100 and
  // InputTransfers by 1, and with keepSize also appends 100 to InputBytesList.
  const auto count = [&](StorageTransferInfo& info, bool keepSize) {
    auto& bytes = direction == Direction::Input ? info.InputBytes : info.OutputBytes;
    auto& transfers = direction == Direction::Input ? info.InputTransfers : info.OutputTransfers;
    bytes += dataSize;
    ++transfers;
    if (keepSize) (direction == Direction::Input ? info.InputBytesList : info.OutputBytesList).push_back(dataSize);
  };

  std::lock_guard lock(StorageScopeManagerAccessLock);
  count(*profilerState->TotalTransferInfo, false);
  if (currentStorageScopeUid) {
    // The uid can be unknown here, for instance when the scope was opened through another manager;
    // the transfer then counts only for the total and the file.
    if (auto* scope = profilerState->UsedScopeInfos.Find(*currentStorageScopeUid)) {
      count(*(*scope)->TransferInfo, false);
      (*scope)->TransferInfo->AddTransferCaller(caller);
    }
  }
  auto& files = profilerState->FileTransferInfos;
  std::shared_ptr<StorageTransferInfo>* record = files.Find(fileId);
  if (!record) {
    files.Set(fileId, std::make_shared<StorageTransferInfo>());
    // Looked up again because the record pointer must refer to the entry held in the map.
    record = files.Find(fileId);
  }
  count(**record, true);
  (*record)->AddTransferCaller(caller);
}

std::shared_ptr<StorageProfilingResult> StorageScopeManager::GetStorageProfilingResult() {
  std::lock_guard lock(StorageScopeManagerAccessLock);
  auto result = std::make_shared<StorageProfilingResult>();
  result->TotalTransferInfo = profilerState->TotalTransferInfo;
  for (const auto& [uid, scope] : profilerState->UsedScopeInfos) {
    // Scopes that were opened without any transfer are left out. Files need no such test, since
    // Register creates a file's record together with its first transfer, even one of 0 bytes.
    if (scope->TransferInfo->IsTransferDetected()) result->StorageScopeInfos.push_back(scope);
  }
  for (const auto& [file, transfer] : profilerState->FileTransferInfos) {
    result->FileTransferInfos.push_back({file, transfer});
  }
  return result;
}

void StorageScopeManager::Reset() {
  std::lock_guard lock(StorageScopeManagerAccessLock);
  profilerState->Reset();
}

std::shared_ptr<ProfilerState> StorageScopeManager::SaveState() {
  std::lock_guard lock(StorageScopeManagerAccessLock);
  return std::make_shared<ProfilerState>(profilerState);
}

void StorageScopeManager::SetState(const std::shared_ptr<ProfilerState>& state) {
  std::lock_guard lock(StorageScopeManagerAccessLock);
  // Builds a new state object from the given one, so the caller's object does not itself become
  // the live one.
  profilerState = std::make_shared<ProfilerState>(state);
}

void StorageScopeManager::Dispose() {
  {
    std::lock_guard lock(StorageScopeManagerAccessLock);
    if (isDisposed_) return;
    isDisposed_ = true;
  }
  // Called after the access lock is released, so the two locks are not held together. It stays
  // last because the owner drops its reference to this manager here.
  if (owner_) owner_->Forget(this);
}

bool StorageScopeManager::IsDisposed() const {
  std::lock_guard lock(StorageScopeManagerAccessLock);
  return isDisposed_;
}

// Makes different spellings of a path share one record: "/data/a/../b/" becomes "/data/b/" and
// then "/data/b", while the root "/" keeps its only character. Relative paths depend on the
// current directory at the time of the call. The normalization is purely textual, so a symbolic
// link and its target count as two files.
std::string StorageScopeManager::GetFileId(const std::string& file) {
  if (file.empty()) throw sys::ArgumentException("The path is empty. (Parameter 'path')");
  if (file.find('\0') != std::string::npos) throw sys::ArgumentException("Null character in path. (Parameter 'path')");
  std::string id = std::filesystem::absolute(std::filesystem::path(file)).lexically_normal().string();
  while (id.size() > 1 && id.back() == '/') id.pop_back();
  return id;
}

// Callers are kept in a set, so repeated transfers with the same id add one entry to a record.
std::string StorageScopeManager::GetMethodId(const MethodBase& methodBase) {
  return methodBase.ReflectedTypeName + "/" + methodBase.Text;
}

StorageScopeManagerSingleton& StorageScopeManagerSingleton::Process() {
  static StorageScopeManagerSingleton process;
  return process;
}

std::shared_ptr<StorageScopeManager> StorageScopeManagerSingleton::Instance() {
  std::lock_guard lock(StorageScopeManagerLock);
  // Both tests are needed: with the pointer alone, a call after Forget would make a second
  // manager.
  if (!storageScopeManager && !wasInstanceCreated_) {
    storageScopeManager = std::make_shared<StorageScopeManager>(this);
    wasInstanceCreated_ = true;
  }
  return storageScopeManager;
}

bool StorageScopeManagerSingleton::WasInstanceCreated() const {
  std::lock_guard lock(StorageScopeManagerLock);
  return wasInstanceCreated_;
}

void StorageScopeManagerSingleton::Forget(const StorageScopeManager* manager) {
  std::lock_guard lock(StorageScopeManagerLock);
  // Compared by address, so another manager constructed with this owner cannot clear the one held
  // here.
  if (storageScopeManager.get() == manager) storageScopeManager.reset();
}

void StorageScopeManagerHelper::RegisterStorageInputTransfer(const std::string& file, std::uint64_t dataSize,
                                                             const MethodBase& methodBase) {
  // The local shared pointer keeps the manager alive through the call even if another thread
  // disposes it meanwhile.
  if (auto manager = StorageScopeManager::StorageScopeManagerInstance()) {
    manager->RegisterStorageInputTransfer(file, dataSize, methodBase);
  }
}

void StorageScopeManagerHelper::RegisterStorageOutputTransfer(const std::string& file, std::uint64_t dataSize,
                                                              const MethodBase& methodBase) {
  if (auto manager = StorageScopeManager::StorageScopeManagerInstance()) {
    manager->RegisterStorageOutputTransfer(file, dataSize, methodBase);
  }
}

}  // namespace Qalvi::Core::Util::Storage::Profiling

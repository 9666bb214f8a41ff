#pragma once
// The recorder behind the storage profiler: counts transfers per file, per open scope and in total.
// One lock guards the counts; the innermost open scope is per thread. The process has one manager,
// made on first use and gone for good once disposed (StorageScopeManagerSingleton).

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Sdk/Core/Storage/Profiling/ProfilerState.h"
#include "Sdk/Core/Storage/Profiling/StorageProfilingResult.h"

namespace Qalvi::Core::Util::Storage::Profiling {

// The method that reported a transfer; its id is "<ReflectedTypeName>/<Text>".
struct MethodBase {
  std::string ReflectedTypeName;
  std::string Text;
};

class StorageScopeManagerSingleton;

class StorageScopeManager {
 public:
  // The process's manager (Algorithm of StorageScopeManagerSingleton::Instance); none once disposed.
  static std::shared_ptr<StorageScopeManager> StorageScopeManagerInstance();

  // `owner` is told when this manager is disposed; none for a manager of its own.
  explicit StorageScopeManager(StorageScopeManagerSingleton* owner = nullptr);

  // Counts one more call of the scope and makes it this thread's current one.
  void OnScopeBegin(const std::string& storageScopeName, const std::string& storageScopeUid);
  static void OnScopeEnd(const std::optional<std::string>& previousStorageScopeUid);
  static const std::optional<std::string>& CurrentStorageScopeUid();

  // A path that cannot be resolved is logged and not counted at all.
  void RegisterStorageInputTransfer(const std::string& file, std::uint64_t dataSize, const MethodBase& methodBase);
  void RegisterStorageOutputTransfer(const std::string& file, std::uint64_t dataSize, const MethodBase& methodBase);

  // Shares the records with the live state.
  std::shared_ptr<StorageProfilingResult> GetStorageProfilingResult();
  void Reset();
  std::shared_ptr<ProfilerState> SaveState();
  void SetState(const std::shared_ptr<ProfilerState>& profilerState);

  // Once; the process's manager is then never made again.
  void Dispose();
  bool IsDisposed() const;

  // The file's full path, without trailing separators; throws when the path cannot be resolved.
  static std::string GetFileId(const std::string& file);
  static std::string GetMethodId(const MethodBase& methodBase);

 private:
  enum class Direction { Input, Output };
  void Register(Direction direction, const std::string& file, std::uint64_t dataSize, const MethodBase& methodBase);

  StorageScopeManagerSingleton* const owner_;
  mutable std::mutex StorageScopeManagerAccessLock;
  std::shared_ptr<ProfilerState> profilerState = std::make_shared<ProfilerState>();
  bool isDisposed_ = false;
};

// Holds the one manager: made on first use unless one was made before, none after its disposal.
// The process has one (Process()); tests make their own.
class StorageScopeManagerSingleton {
 public:
  static StorageScopeManagerSingleton& Process();

  std::shared_ptr<StorageScopeManager> Instance();
  bool WasInstanceCreated() const;

 private:
  friend class StorageScopeManager;
  void Forget(const StorageScopeManager* manager);

  mutable std::mutex StorageScopeManagerLock;
  std::shared_ptr<StorageScopeManager> storageScopeManager;
  bool wasInstanceCreated_ = false;
};

// Reports to the process's manager; dropped when there is none.
class StorageScopeManagerHelper {
 public:
  static void RegisterStorageInputTransfer(const std::string& file, std::uint64_t dataSize,
                                           const MethodBase& methodBase);
  static void RegisterStorageOutputTransfer(const std::string& file, std::uint64_t dataSize,
                                            const MethodBase& methodBase);
};

}  // namespace Qalvi::Core::Util::Storage::Profiling

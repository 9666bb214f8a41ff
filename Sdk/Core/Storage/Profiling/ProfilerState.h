#pragma once
// What the recorder has counted: per place in the code (by scope uid), per file (by file id) and in total.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Base/OrderedMap.h"
#include "Sdk/Core/Storage/Profiling/StorageTransferInfo.h"

namespace Qalvi::Core::Util::Storage::Profiling {

class StorageScopeInfo {
 public:
  explicit StorageScopeInfo(std::string scopeName) : scopeName_(std::move(scopeName)) {}

  const std::string& ScopeName() const { return scopeName_; }
  std::uint64_t NumberOfCalls = 0;
  const std::shared_ptr<StorageTransferInfo> TransferInfo = std::make_shared<StorageTransferInfo>();

 private:
  std::string scopeName_;
};

struct FileTransferInfo {
  std::string FileName;
  std::shared_ptr<StorageTransferInfo> TransferInfo;
};

class ProfilerState {
 public:
  ProfilerState() = default;
  // New maps and total: scope records shared, file records and the total copied.
  explicit ProfilerState(const std::shared_ptr<ProfilerState>& other);

  void Reset();

  sys::OrderedMap<std::string, std::shared_ptr<StorageScopeInfo>> UsedScopeInfos;
  sys::OrderedMap<std::string, std::shared_ptr<StorageTransferInfo>> FileTransferInfos;
  std::shared_ptr<StorageTransferInfo> TotalTransferInfo = std::make_shared<StorageTransferInfo>();
};

}  // namespace Qalvi::Core::Util::Storage::Profiling

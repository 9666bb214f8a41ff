#include "Sdk/Core/Storage/Profiling/ProfilerState.h"

namespace Qalvi::Core::Util::Storage::Profiling {

ProfilerState::ProfilerState(const std::shared_ptr<ProfilerState>& other) {
  if (!other) return;
  for (const auto& [uid, scope] : other->UsedScopeInfos) UsedScopeInfos.Set(uid, scope);
  for (const auto& [file, transfer] : other->FileTransferInfos) {
    FileTransferInfos.Set(file, std::make_shared<StorageTransferInfo>(transfer));
  }
  TotalTransferInfo = std::make_shared<StorageTransferInfo>(other->TotalTransferInfo);
}

void ProfilerState::Reset() {
  UsedScopeInfos.Clear();
  FileTransferInfos.Clear();
  TotalTransferInfo = std::make_shared<StorageTransferInfo>();
}

}  // namespace Qalvi::Core::Util::Storage::Profiling

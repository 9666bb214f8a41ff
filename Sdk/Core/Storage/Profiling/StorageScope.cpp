/*
 * Saves the thread's current scope uid when a scope opens and puts it back when it closes, so
 * nested scopes unwind like a stack if closed in reverse order on the thread that opened them.
 */
#include "Sdk/Core/Storage/Profiling/StorageScope.h"

#include "Sdk/Core/Storage/Profiling/StorageScopeManager.h"

namespace Qalvi::Core::Util::Storage::Profiling {

StorageScope::StorageScope(const std::string& storageScopeName, const std::string& storageScopeUid) {
  const auto manager = StorageScopeManager::StorageScopeManagerInstance();
  if (!manager) return;
  // Read before OnScopeBegin, which overwrites the current uid.
  parentStorageScopeUid = StorageScopeManager::CurrentStorageScopeUid();
  manager->OnScopeBegin(storageScopeName, storageScopeUid);
  opened_ = true;
}

void StorageScope::Dispose() {
  if (IsDisposed) return;
  IsDisposed = true;
  if (opened_) StorageScopeManager::OnScopeEnd(parentStorageScopeUid);
  parentStorageScopeUid.reset();
}

bool StorageScope::IsStorageScope() { return StorageScopeManager::CurrentStorageScopeUid().has_value(); }

}  // namespace Qalvi::Core::Util::Storage::Profiling

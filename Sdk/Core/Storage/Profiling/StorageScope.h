#pragma once
// Marks a place in the code for the duration of a block, so that transfers reported inside it on this
// thread are counted for the place too. Scopes nest per thread.
//
//   { StorageScope scope("Save batches", "batch-store-save"); file.WriteAllBytes(...); }

#include <optional>
#include <string>

namespace Qalvi::Core::Util::Storage::Profiling {

class StorageScope {
 public:
  static constexpr std::nullopt_t NoSuchScopeUid = std::nullopt;

  // Opens the scope when the process has a recorder.
  StorageScope(const std::string& storageScopeName, const std::string& storageScopeUid);
  ~StorageScope() { Dispose(); }
  StorageScope(const StorageScope&) = delete;
  StorageScope& operator=(const StorageScope&) = delete;

  // Once: the scope that was current when this one opened becomes current again.
  void Dispose();

  // Whether this thread has an open scope.
  static bool IsStorageScope();

 private:
  std::optional<std::string> parentStorageScopeUid;
  bool opened_ = false;
  bool IsDisposed = false;
};

}  // namespace Qalvi::Core::Util::Storage::Profiling

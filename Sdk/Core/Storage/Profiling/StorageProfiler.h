#pragma once
// The facade that file code reports whole-file transfers to. Profiling is off in this build: the facade
// says so and drops every report; only Reset and Dispose reach the recorder. Callers count text as two
// bytes per character and binary data by its length.
//
// The logger's configuration loader reaches the facade by its full name through sys::TypeRegistry
// ("get_IsEnabled" and "RegisterStorageInputTransfer"), so it needs no link to this library.

#include <cstdint>
#include <memory>
#include <string>

#include "Sdk/Core/Storage/Profiling/ProfilerState.h"
#include "Sdk/Core/Storage/Profiling/StorageProfilingResult.h"

namespace Qalvi::Core::Util::Storage::Profiling {

class StorageProfiler {
 public:
  static constexpr bool IsEnabled() { return false; }
  static bool TryActivate() { return false; }

  static void RegisterStorageInputTransfer(const std::string& /*file*/, std::uint64_t /*dataSize*/) {}
  static void RegisterStorageOutputTransfer(const std::string& /*file*/, std::uint64_t /*dataSize*/) {}

  static std::shared_ptr<StorageProfilingResult> GetStorageProfilingResult() { return nullptr; }
  static std::shared_ptr<ProfilerState> SaveState() { return nullptr; }
  static void SetState(const std::shared_ptr<ProfilerState>& /*profilerState*/) {}

  // Of the process's recorder (made if none was ever made); nothing once it is disposed.
  static void Reset();
  static void Dispose();
};

}  // namespace Qalvi::Core::Util::Storage::Profiling

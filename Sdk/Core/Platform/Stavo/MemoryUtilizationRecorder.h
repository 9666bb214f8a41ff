#pragma once
// Reads the engine's memory-profiler counters once: start recorders for the wanted counters, read them
// into a MemoryUtilizationInfo (whole megabytes), stop them. Started at most once until disposed.

#include <array>
#include <cstdint>
#include <string_view>

#include "Engine/Core/ProfilerRecorder.h"
#include "Sdk/Core/Platform/DeviceInfoEnums.h"
#include "Sdk/Core/Platform/DeviceInfoRecords.h"

namespace Qalvi::Core::Platform {

class MemoryUtilizationRecorder {
 public:
  static constexpr int BitShiftNeededForMbConversion = 20;

  // The engine's names of the memory counters.
  struct MemoryMetric {
    static constexpr std::string_view VideoUsedMemory = "Video Used Memory";
    static constexpr std::string_view VideoReservedMemory = "Video Reserved Memory";
    static constexpr std::string_view TotalReservedMemory = "Total Reserved Memory";
    static constexpr std::string_view TotalUsedMemory = "Total Used Memory";
    static constexpr std::string_view ProfilerUsedMemory = "Profiler Used Memory";
    static constexpr std::string_view ProfilerReservedMemory = "Profiler Reserved Memory";
    static constexpr std::string_view GxfUsedMemory = "Gfx Used Memory";
    static constexpr std::string_view GxfReservedMemory = "Gfx Reserved Memory";
    static constexpr std::string_view GcUsedMemory = "GC Used Memory";
    static constexpr std::string_view GcfReservedMemory = "GC Reserved Memory";
    static constexpr std::string_view AudioUsedMemory = "Audio Used Memory";
    static constexpr std::string_view AudioReservedMemory = "Audio Reserved Memory";
    static constexpr std::string_view SystemUsedMemory = "System Used Memory";
  };

  // Starts one recorder per counter set in `counters` (All starts every one); nothing when started.
  void PerformanceMemoryUtilizationInit(MemoryUtilizationCounters counters);
  // The recorded counters now; 0 for those not recorded. PerformanceProfile "Stavo Memory Profiler".
  MemoryUtilizationInfo GetPerformanceMemoryUtilization() const;
  void PerformanceMemoryUtilizationDispose();

  // A recorder of the counter in the engine's memory category: capacity 1, default options.
  static stavo::ProfilerRecorder StartMemoryRecorder(std::string_view counterName);
  // Every bit of `counter` is recorded.
  bool ShouldRecordCounter(MemoryUtilizationCounters counter) const;

 private:
  static constexpr std::size_t kCounters = 13;

  std::int64_t Megabytes(std::size_t counter) const;

  MemoryUtilizationCounters countersToRecord_ = MemoryUtilizationCounters::None;
  // In the order of the counter table, one per counter.
  std::array<stavo::ProfilerRecorder, kCounters> recorders_;
  bool memoryProfilerInitialized_ = false;
};

}  // namespace Qalvi::Core::Platform

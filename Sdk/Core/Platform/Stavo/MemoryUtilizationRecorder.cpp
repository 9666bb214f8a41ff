/*
 * Drives a set of engine profiler recorders through one table that pairs each counter's flag with
 * its engine name. Init stores the wanted flags and starts the matching recorders, the getter
 * reads them as megabytes, and Dispose stops them and permits another Init. All three steps
 * consult the same stored flags, so a recorder that was never started is neither read nor
 * disposed.
 */
#include "Sdk/Core/Platform/Stavo/MemoryUtilizationRecorder.h"

namespace Qalvi::Core::Platform {
namespace {

using Counters = MemoryUtilizationCounters;
using Metric = MemoryUtilizationRecorder::MemoryMetric;

struct CounterEntry {
  Counters flag;
  std::string_view name;
};

// The order of the recorders and of MemoryUtilizationInfo's fields below.
constexpr CounterEntry kCounterTable[] = {
    {Counters::VideoUsedMemory, Metric::VideoUsedMemory},
    {Counters::VideoReservedMemory, Metric::VideoReservedMemory},
    {Counters::TotalReservedMemory, Metric::TotalReservedMemory},
    {Counters::TotalUsedMemory, Metric::TotalUsedMemory},
    {Counters::ProfilerUsedMemory, Metric::ProfilerUsedMemory},
    {Counters::ProfilerReservedMemory, Metric::ProfilerReservedMemory},
    {Counters::GxfUsedMemory, Metric::GxfUsedMemory},
    {Counters::GxfReservedMemory, Metric::GxfReservedMemory},
    {Counters::GcUsedMemory, Metric::GcUsedMemory},
    {Counters::GcfReservedMemory, Metric::GcfReservedMemory},
    {Counters::AudioUsedMemory, Metric::AudioUsedMemory},
    {Counters::AudioReservedMemory, Metric::AudioReservedMemory},
    {Counters::SystemUsedMemory, Metric::SystemUsedMemory},
};

// Each value is a position in the table above and in recorders_, so both lists must change
// together: GfxUsed is 6, the row of GxfUsedMemory. A row moved in one list alone would report one
// counter's value as another's.
enum CounterIndex : std::size_t {
  VideoUsed,
  VideoReserved,
  TotalReserved,
  TotalUsed,
  ProfilerUsed,
  ProfilerReserved,
  GfxUsed,
  GfxReserved,
  GcUsed,
  GcReserved,
  AudioUsed,
  AudioReserved,
  SystemUsed
};

}  // namespace

// A second call before Dispose is ignored, even with other counters; the first set stays in force.
void MemoryUtilizationRecorder::PerformanceMemoryUtilizationInit(MemoryUtilizationCounters counters) {
  if (memoryProfilerInitialized_) return;
  memoryProfilerInitialized_ = true;
  // Must be set before the loop, which reads it through ShouldRecordCounter.
  countersToRecord_ = counters;
  for (std::size_t i = 0; i < kCounters; ++i) {
    if (ShouldRecordCounter(kCounterTable[i].flag)) recorders_[i] = StartMemoryRecorder(kCounterTable[i].name);
  }
}

// Shifting right by 20 divides by 1,048,576 and drops the rest: 5,767,168 bytes (5.5 MB) give 5.
std::int64_t MemoryUtilizationRecorder::Megabytes(std::size_t counter) const {
  if (!ShouldRecordCounter(kCounterTable[counter].flag)) return 0;
  return recorders_[counter].CurrentValue() >> BitShiftNeededForMbConversion;
}

MemoryUtilizationInfo MemoryUtilizationRecorder::GetPerformanceMemoryUtilization() const {
  // The arguments follow the constructor's order, not the table's: total used comes before total
  // reserved here.
  return MemoryUtilizationInfo(Megabytes(VideoUsed), Megabytes(VideoReserved), Megabytes(TotalUsed),
                               Megabytes(TotalReserved), Megabytes(SystemUsed), Megabytes(ProfilerUsed),
                               Megabytes(ProfilerReserved), "Stavo Memory Profiler", Megabytes(GfxUsed),
                               Megabytes(GfxReserved), Megabytes(GcUsed), Megabytes(GcReserved), Megabytes(AudioUsed),
                               Megabytes(AudioReserved));
}

void MemoryUtilizationRecorder::PerformanceMemoryUtilizationDispose() {
  for (std::size_t i = 0; i < kCounters; ++i) {
    if (ShouldRecordCounter(kCounterTable[i].flag)) recorders_[i].Dispose();
  }
  memoryProfilerInitialized_ = false;
}

stavo::ProfilerRecorder MemoryUtilizationRecorder::StartMemoryRecorder(std::string_view counterName) {
  return stavo::ProfilerRecorder::StartNew(stavo::ProfilerCategory::Memory, counterName, 1);
}

// A mask of several bits needs all of them: asking for binary 11 when only 01 is recorded gives
// false.
bool MemoryUtilizationRecorder::ShouldRecordCounter(MemoryUtilizationCounters counter) const {
  return (countersToRecord_ & counter) == counter;
}

}  // namespace Qalvi::Core::Platform

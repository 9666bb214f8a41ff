/*
 * Pairs each started recorder with one unit of a process-wide count. The running_ flag marks who
 * owes that unit back: moves pass it on, and Dispose clears it. Values are not stored but read
 * from the machine facts on demand.
 */
#include "Engine/Core/ProfilerRecorder.h"

#include <utility>

#include "Engine/Core/MachineFacts.h"

namespace stavo {

ProfilerRecorder::ProfilerRecorder(std::string category, std::string statName)
    : category_(std::move(category)), statName_(std::move(statName)), running_(true) {
  ++running;
}

// The count stays unchanged, since the source's flag is cleared and its destructor then gives
// nothing back.
ProfilerRecorder::ProfilerRecorder(ProfilerRecorder&& other) noexcept
    : category_(std::move(other.category_)),
      statName_(std::move(other.statName_)),
      running_(std::exchange(other.running_, false)) {}

ProfilerRecorder& ProfilerRecorder::operator=(ProfilerRecorder&& other) noexcept {
  if (this != &other) {
    // Gives back this recorder's own unit before running_ is overwritten, or the count would stay
    // too high.
    Dispose();
    category_ = std::move(other.category_);
    statName_ = std::move(other.statName_);
    running_ = std::exchange(other.running_, false);
  }
  return *this;
}

ProfilerRecorder::~ProfilerRecorder() { Dispose(); }

ProfilerRecorder ProfilerRecorder::StartNew(std::string_view category, std::string_view statName, std::int32_t,
                                            ProfilerRecorderOptions) {
  return ProfilerRecorder(std::string(category), std::string(statName));
}

std::int64_t ProfilerRecorder::CurrentValue() const {
  if (!running_ || category_ != ProfilerCategory::Memory) return 0;
  return Machine::Facts()->memoryCounter(statName_);
}

void ProfilerRecorder::Dispose() {
  // Makes repeated calls harmless, including the destructor's after an explicit Dispose.
  if (!std::exchange(running_, false)) return;
  --running;
}

}  // namespace stavo

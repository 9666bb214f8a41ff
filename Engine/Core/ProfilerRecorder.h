#pragma once
// Recorders of the engine's profiler counters. A recorder started on a counter of the "Memory"
// category answers the counter's current value (bytes) from the machine facts; a counter the machine
// does not measure reads 0. A recorder holds its counter until Dispose or destruction. The stand-in keeps
// no samples, so the capacity and the options change nothing.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace stavo {

struct ProfilerCategory {
  static constexpr std::string_view Memory = "Memory";
};

enum class ProfilerRecorderOptions : std::uint32_t {
  None = 0,
  WrapAroundWhenCapacityReached = 1 << 3,
  SumAllSamplesInFrame = 1 << 4,
  Default = SumAllSamplesInFrame | WrapAroundWhenCapacityReached,
};

class ProfilerRecorder {
 public:
  ProfilerRecorder() = default;
  ProfilerRecorder(ProfilerRecorder&& other) noexcept;
  ProfilerRecorder& operator=(ProfilerRecorder&& other) noexcept;
  ProfilerRecorder(const ProfilerRecorder&) = delete;
  ProfilerRecorder& operator=(const ProfilerRecorder&) = delete;
  ~ProfilerRecorder();

  static ProfilerRecorder StartNew(std::string_view category, std::string_view statName, std::int32_t capacity = 1,
                                   ProfilerRecorderOptions options = ProfilerRecorderOptions::Default);

  bool Valid() const { return running_; }
  // The counter's value now; 0 once disposed.
  std::int64_t CurrentValue() const;
  void Dispose();

  // Recorders started and not yet disposed, process-wide.
  static int Running() { return running.load(); }

 private:
  ProfilerRecorder(std::string category, std::string statName);

  static inline std::atomic<int> running{0};

  std::string category_;
  std::string statName_;
  bool running_ = false;
};

}  // namespace stavo

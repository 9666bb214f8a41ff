/*
 * Supplies the current UTC time in ticks and the local offset for a moment, from the system or
 * from functions set in their place. Each read takes a shared pointer to the current setting under
 * a lock and calls the function after the lock is released. Override and Reset replace that
 * pointer as a whole. Replacement functions can run on several threads at once.
 */
#include <time.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

#include "Base/DateTime.h"

namespace sys {

namespace {

// An empty function leaves that half on its real source. The object is const once published, so
// readers use it without a lock.
struct ClockOverride {
  std::function<std::int64_t()> utcNowTicks;
  std::function<TimeSpan(std::int64_t)> localOffset;
};

// The one process-wide clock setting; readers copy the pointer so an override never changes under a call.
class ClockSetting {
 public:
  static ClockSetting& Instance() {
    static ClockSetting setting;
    return setting;
  }
  std::shared_ptr<const ClockOverride> Get() const {
    std::lock_guard lock(mutex_);
    return current_;
  }
  void Set(std::shared_ptr<const ClockOverride> value) {
    std::lock_guard lock(mutex_);
    current_ = std::move(value);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const ClockOverride> current_;
};

std::int64_t RealUtcNowTicks() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
}

// The C library's time zone rules (TZ or /etc/localtime).
TimeSpan RealLocalOffsetAt(std::int64_t utcTicks) {
  const std::int64_t ticksSinceEpoch = utcTicks - DateTime::UnixEpochTicks;
  std::int64_t seconds = ticksSinceEpoch / TimeSpan::TicksPerSecond;
  // Division truncates towards zero, but moments before 1970 need the second below. One tick
  // before the epoch gives 0 with remainder -1, so it becomes second -1.
  if (ticksSinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds;
  const auto moment = static_cast<time_t>(seconds);
  tm local{};
  // A moment the C library cannot convert gets the default TimeSpan instead of an error.
  if (localtime_r(&moment, &local) == nullptr) return TimeSpan();
  return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace

std::int64_t WallClock::UtcNowTicks() {
  // This copy keeps the function alive while it runs, even if another thread calls Reset
  // meanwhile.
  const auto setting = ClockSetting::Instance().Get();
  return setting && setting->utcNowTicks ? setting->utcNowTicks() : RealUtcNowTicks();
}

TimeSpan WallClock::LocalOffsetAt(std::int64_t utcTicks) {
  const auto setting = ClockSetting::Instance().Get();
  return setting && setting->localOffset ? setting->localOffset(utcTicks) : RealLocalOffsetAt(utcTicks);
}

void WallClock::Override(std::function<std::int64_t()> utcNowTicks, std::function<TimeSpan(std::int64_t)> localOffset) {
  if (!utcNowTicks && !localOffset) {
    Reset();
    return;
  }
  ClockSetting::Instance().Set(
      std::make_shared<const ClockOverride>(ClockOverride{std::move(utcNowTicks), std::move(localOffset)}));
}

void WallClock::Reset() { ClockSetting::Instance().Set(nullptr); }

}  // namespace sys

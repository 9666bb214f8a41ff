#pragma once

#include <memory>

#include "Base/DateTime.h"

namespace Qalvi::Core::Util {

// Shared with the scheduler, which reads Interval on every beat.
class PeriodicJobSchedulerSettings {
 public:
  class Builder;

  PeriodicJobSchedulerSettings() = default;
  explicit PeriodicJobSchedulerSettings(sys::TimeSpan interval) : Interval(interval) {}

  sys::TimeSpan Interval;
};

class PeriodicJobSchedulerSettings::Builder {
 public:
  Builder() = default;
  explicit Builder(const PeriodicJobSchedulerSettings& settings) : Interval(settings.Interval) {}

  // None, with the failed check logged, unless the interval is above zero.
  std::shared_ptr<PeriodicJobSchedulerSettings> Build() const;

  sys::TimeSpan Interval = sys::TimeSpan::FromSeconds(60);
};

}  // namespace Qalvi::Core::Util

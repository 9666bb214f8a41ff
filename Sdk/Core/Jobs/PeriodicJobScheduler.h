#pragma once
// Raises OnUpdate at most once per interval, driven by a heart-beat: each beat compares the clock
// (TimeUtil) with the time of the last run. Runs do not catch up after a gap. No lock: everything runs on
// the heart-beat's thread. Once disposed, every operation logs the failed "disposed" check and returns
// false, zero or Stopped.

#include <cstdint>
#include <memory>
#include <optional>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Sdk/Core/Jobs/PeriodicJobSchedulerSettings.h"
#include "Sdk/Core/Timers/IHeartBeat.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Util {

enum class PeriodicJobSchedulerState : std::int32_t { Stopped = 0, Running = 1 };

struct PeriodicJobSchedulerUpdateEventArgs {};

class PeriodicJobSchedulerBase : public IDisposable {
 public:
  using UpdateEvent = sys::Event<PeriodicJobSchedulerBase& /*sender*/, const PeriodicJobSchedulerUpdateEventArgs&>;

  // Without a delay the first run comes on the next beat; with one, on the first beat that much later.
  virtual bool Start(std::optional<sys::TimeSpan> initialDelay = std::nullopt) = 0;
  virtual bool Stop() = 0;
  virtual sys::TimeSpan Interval() const = 0;
  virtual void Interval(sys::TimeSpan value) = 0;
  virtual PeriodicJobSchedulerState State() const = 0;
  virtual UpdateEvent& OnUpdate() = 0;

  void Dispose() override { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing) = 0;
};

class PeriodicJobScheduler final : public PeriodicJobSchedulerBase {
 public:
  // Keeps neither when a check fails (a missing heart-beat or settings, an interval not above zero).
  PeriodicJobScheduler(std::shared_ptr<Threading::IHeartBeat> heartBeat,
                       std::shared_ptr<PeriodicJobSchedulerSettings> settings);
  ~PeriodicJobScheduler() override;

  using PeriodicJobSchedulerBase::Dispose;
  bool Start(std::optional<sys::TimeSpan> initialDelay = std::nullopt) override;
  bool Stop() override;
  sys::TimeSpan Interval() const override;
  // Refuses (logging) values not above zero.
  void Interval(sys::TimeSpan value) override;
  PeriodicJobSchedulerState State() const override;
  UpdateEvent& OnUpdate() override { return onUpdate_; }

  // The beat handler.
  void Update();

 protected:
  void Dispose(bool disposing) override;

 private:
  bool NotDisposed(const char* message = "disposed") const;
  void Unsubscribe();
  void RaiseOnUpdate();

  std::shared_ptr<Threading::IHeartBeat> heartBeat;
  std::shared_ptr<PeriodicJobSchedulerSettings> settings;
  bool disposed = false;
  bool updating = false;
  PeriodicJobSchedulerState state = PeriodicJobSchedulerState::Stopped;
  sys::DateTime runReferenceTimestamp;
  std::optional<sys::SubscriptionId> subscription_;
  UpdateEvent onUpdate_;
};

}  // namespace Qalvi::Core::Util

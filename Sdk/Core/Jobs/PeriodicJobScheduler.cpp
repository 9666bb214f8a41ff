/*
 * Turns heart-beats into timed runs. Start subscribes Update to the heart-beat and sets the
 * reference time; each beat then measures the time since that reference against the shared
 * settings' interval, and a due beat moves the reference and raises the event. Stop, Dispose and
 * the destructor all end the subscription through Unsubscribe.
 */
#include "Sdk/Core/Jobs/PeriodicJobScheduler.h"

#include <exception>

#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Time/TimeUtil.h"

namespace Qalvi::Core::Util {

namespace {

using ErrorHandling::Preconditions;

constexpr const char* kPositiveInterval = "Interval > TimeSpan.Zero";

}  // namespace

std::shared_ptr<PeriodicJobSchedulerSettings> PeriodicJobSchedulerSettings::Builder::Build() const {
  if (!Preconditions::True(Interval > sys::TimeSpan(), kPositiveInterval)) return nullptr;
  return std::make_shared<PeriodicJobSchedulerSettings>(Interval);
}

PeriodicJobScheduler::PeriodicJobScheduler(std::shared_ptr<Threading::IHeartBeat> heartBeat,
                                           std::shared_ptr<PeriodicJobSchedulerSettings> settings)
    : runReferenceTimestamp(TimeUtil::Epoch) {
  // The three checks run before any return, so one call logs every failed argument; missing
  // settings fail both the second and the third.
  const bool hasHeartBeat = Preconditions::NotNull(heartBeat, "heartBeat");
  const bool hasSettings = Preconditions::NotNull(settings, "settings");
  const bool positive = Preconditions::True(settings && settings->Interval > sys::TimeSpan(), "settings.Interval > TimeSpan.Zero");
  if (!hasHeartBeat || !hasSettings || !positive) return;
  this->heartBeat = std::move(heartBeat);
  this->settings = std::move(settings);
}

// The subscribed handler captures this, so the subscription must not outlive the object.
PeriodicJobScheduler::~PeriodicJobScheduler() { Unsubscribe(); }

bool PeriodicJobScheduler::Start(std::optional<sys::TimeSpan> initialDelay) {
  if (!NotDisposed() || state != PeriodicJobSchedulerState::Stopped) return false;
  // A scheduler whose construction failed has nothing to run on.
  if (!Preconditions::NotNull(heartBeat, "heartBeat")) return false;
  const sys::TimeSpan interval = settings->Interval;
  // Places the reference so that the first run falls due after the delay: with an interval of 60 s
  // and a delay of 10 s it lies 50 s back, and 60 s have passed 10 s from now.
  runReferenceTimestamp = TimeUtil::CurrentDateTime() + (sys::TimeSpan() - interval) + initialDelay.value_or(sys::TimeSpan());
  subscription_ = heartBeat->HeartBeat().Subscribe([this] { Update(); });
  state = PeriodicJobSchedulerState::Running;
  return true;
}

bool PeriodicJobScheduler::Stop() {
  if (!NotDisposed() || state != PeriodicJobSchedulerState::Running) return false;
  Unsubscribe();
  state = PeriodicJobSchedulerState::Stopped;
  return true;
}

sys::TimeSpan PeriodicJobScheduler::Interval() const {
  if (!NotDisposed() || !settings) return {};
  return settings->Interval;
}

// Writes into the shared settings object, so its other holders see the change. The reference time
// stays, so a shorter interval can make the very next beat due.
void PeriodicJobScheduler::Interval(sys::TimeSpan value) {
  const bool notDisposed = NotDisposed();
  const bool positive = Preconditions::True(value > sys::TimeSpan(), "value > TimeSpan.Zero");
  if (notDisposed && positive && settings) settings->Interval = value;
}

PeriodicJobSchedulerState PeriodicJobScheduler::State() const {
  return NotDisposed() ? state : PeriodicJobSchedulerState::Stopped;
}

void PeriodicJobScheduler::Update() {
  if (!NotDisposed() || updating || !settings) return;
  // A beat that arrives while a handler is still running, raised from within it, is ignored.
  updating = true;
  const sys::DateTime now = TimeUtil::CurrentDateTime();
  if (now - runReferenceTimestamp >= settings->Interval) {
    // Counts from this beat, not from when the run was due: with 60 s, a run at 95 s puts the next
    // at 155 s. Set before the handlers run, so their duration does not shift it.
    runReferenceTimestamp = now;
    RaiseOnUpdate();
  }
  updating = false;
}

void PeriodicJobScheduler::RaiseOnUpdate() {
  if (!NotDisposed("PeriodicJobScheduler was already disposed when calling RaiseOnBatchFlush()")) return;
  // An exception from a handler ends here, so Update goes on to clear its flag and later beats can
  // still run.
  try {
    onUpdate_.Raise(*this, PeriodicJobSchedulerUpdateEventArgs{});
  } catch (...) {
    QLogger::Log<PeriodicJobScheduler>::Error(std::current_exception(), "RaiseOnUpdate() failed");
  }
}

void PeriodicJobScheduler::Dispose(bool disposing) {
  if (disposed) return;
  disposed = true;
  if (disposing) Unsubscribe();
}

bool PeriodicJobScheduler::NotDisposed(const char* message) const {
  return Preconditions::False(disposed, message);
}

// Clearing the id makes a repeated call harmless, as when the destructor follows Stop or Dispose.
void PeriodicJobScheduler::Unsubscribe() {
  if (subscription_ && heartBeat) heartBeat->HeartBeat().Unsubscribe(*subscription_);
  subscription_.reset();
}

}  // namespace Qalvi::Core::Util

/*
 * Keeps the online, first-check and lag state, raises events when the status is set, and drives
 * the repeating probe. Request outcomes and probe results meet in SetIsOnline, the one place that
 * writes online_ after construction. The waits subscribe once to events raised there. RunCycle
 * chains ActiveCheck, a delay and itself until the running flag is cleared. The setter, the waits
 * and the request hooks test Live first, so after disposal they change nothing.
 */
#include "Sdk/Core/Net/NetStatusCommon.h"

#include "Sdk/Core/Net/WebRequestBase.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Time/TimeUtil.h"

namespace Qalvi::Core::Net {

using ErrorHandling::Preconditions;
using NetStatusCommonLog = QLogger::Log<NetStatusCommon>;
using Util::TimeUtil;

NetStatusCommon::NetStatusCommon(std::shared_ptr<const NetSettings> settings,
                                 std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher) {
  if (!Preconditions::NotNull(settings, "settings")) return;
  settings_ = std::move(settings);
  threadDispatcher_ = std::move(threadDispatcher);
}

// Callers leave early on false. Dispose and RunCycle read disposed_ directly instead, since
// meeting a disposed object is normal there.
bool NetStatusCommon::Live() const { return Preconditions::False(disposed_, "disposed"); }

void NetStatusCommon::SetIsOnline(bool online) {
  if (!Live()) return;
  // Taken before the events, so a handler that sets the status again cannot change which events
  // this call goes on to raise. A first call with false raises ConnectionUpdated and
  // FirstCheckPerformed but not WentOffline, because online_ starts false.
  const bool wasOnline = online_;
  const bool wasChecked = firstCheckPerformed_;
  online_ = online;
  firstCheckPerformed_ = true;
  ConnectionUpdated().Raise(*this);
  if (!wasChecked) FirstCheckPerformed().Raise(*this);
  if (!wasOnline && online) {
    NetStatusCommonLog::Info("Went online.");
    WentOnline().Raise(*this);
    StatusChanged().Raise(*this);
  } else if (wasOnline && !online) {
    NetStatusCommonLog::Info("Went offline.");
    WentOffline().Raise(*this);
    StatusChanged().Raise(*this);
  }
}

bool NetStatusCommon::IsLagging() const {
  if (!Live()) return false;
  // A request still open counts as slow as soon as the threshold passes; until then the verdict on
  // the last finished request holds.
  if (checkingRequest_) return TimeUtil::CurrentTime() >= lagTime_ || lagging_;
  return lagging_;
}

// A disposed status yields false at once, a condition already met yields true, and otherwise the
// task completes when the event is next raised.
sys::Task<bool> NetStatusCommon::WaitFor(bool already, Event& event) {
  if (!Live()) return sys::Task<>::FromResult(false);
  if (already) return sys::Task<>::FromResult(true);
  sys::TaskCompletionSource<bool> source;
  event.SubscribeOnce([source](NetStatusBase&) mutable { source.TrySetResult(true); });
  return source.GetTask();
}

sys::Task<bool> NetStatusCommon::WaitUntilOnline() { return WaitFor(online_, WentOnline()); }

sys::Task<bool> NetStatusCommon::WaitForFirstCheck() { return WaitFor(firstCheckPerformed_, FirstCheckPerformed()); }

sys::Task<> NetStatusCommon::RunWhenOnline(std::function<void(bool)> action, sys::TimeSpan timeout) {
  if (!Live()) return sys::Task<>::CompletedTask();
  return Tasks::QTaskExtensions::CallbackWithTimeout(
      WaitUntilOnline(),
      [action = std::move(action)](const sys::Task<bool>&, bool timedOut) {
        if (action) action(!timedOut);
      },
      timeout < sys::TimeSpan() ? sys::TimeSpan() : timeout, threadDispatcher_);
}

void NetStatusCommon::NotifyRequestStarted(sys::TimeSpan timeout) {
  if (!Live()) return;
  NetStatusCommonLog::Trace("Network request started at {0}.", TimeUtil::CurrentDateTime());
  // Only the first of overlapping requests sets the threshold; an outcome clears the flag. With a
  // fraction of 0.5, a 10 second timeout and a start at 100, lagTime_ is 105, and a success at 106
  // leaves lagging_ true.
  if (checkingRequest_) return;
  checkingRequest_ = true;
  lagTime_ = TimeUtil::CurrentTime() +
             Settings().LagSignalThresholdFraction() * static_cast<float>(timeout.TotalSeconds());
}

void NetStatusCommon::NotifyRequestSuccess() { NotifyRequestSuccess(WebRequestEventArgs(std::nullopt, nullptr)); }

void NetStatusCommon::NotifyRequestSuccess(const WebRequestEventArgs& args) {
  if (!Live()) return;
  NetStatusCommonLog::Trace("Network request successful.");
  // Local files say nothing about the network.
  if (!args.Request() || !args.Request()->Url().starts_with("file://")) SetIsOnline(true);
  // A local file still ends the lag measurement.
  checkingRequest_ = false;
  lagging_ = TimeUtil::CurrentTime() >= lagTime_;
}

void NetStatusCommon::NotifyRequestError() {
  if (!Live()) return;
  NetStatusCommonLog::Trace("Network request unsuccessful, going offline.");
  SetIsOnline(false);
  checkingRequest_ = false;
  lagging_ = false;
}

void NetStatusCommon::StartPeriodicCheck() {
  if (!Live() || periodicCheckRunning_) return;
  NetStatusCommonLog::Trace("Starting periodic check.");
  periodicCheckRunning_ = true;
  RunCycle();
}

void NetStatusCommon::RunCycle() {
  if (disposed_) return;
  if (!periodicCheckRunning_) {
    NetStatusCommonLog::Trace("Exiting periodic check.");
    return;
  }
  NetStatusCommonLog::Trace("Running periodic net status check now.");
  const std::weak_ptr<NetStatusCommon> weakSelf = weak_from_this();
  // The weak pointer lets the status be destroyed while a delay is pending. The delay starts after
  // the probe ends, so a 3 second probe with a 10 second delay gives about 13 seconds between
  // starts.
  Tasks::QTaskExtensions::Callback(ActiveCheck(), [weakSelf](const sys::Task<>& probe) {
    const auto self = weakSelf.lock();
    if (!self) return;
    if (probe.IsFaulted()) NetStatusCommonLog::Info(probe.FirstException(), "Error during active check, ignoring.");
    if (!self->periodicCheckRunning_) {
      NetStatusCommonLog::Trace("Exiting periodic check.");
      return;
    }
    Tasks::QTaskExtensions::Callback(
        Tasks::TaskUtil::Delay(self->Settings().PeriodicCheckDelayTimeSpan(), self->threadDispatcher_),
        [weakSelf](const sys::Task<>&) {
          if (const auto later = weakSelf.lock(); later && later->periodicCheckRunning_) later->RunCycle();
        });
  });
}

void NetStatusCommon::Dispose(bool disposing) {
  if (disposed_) return;
  disposed_ = true;
  if (disposing) {
    NetStatusCommonLog::Trace("Setting flag to STOP periodic check.");
    StopPeriodicCheck();
  }
}

}  // namespace Qalvi::Core::Net

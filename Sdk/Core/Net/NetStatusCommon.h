/*
 * Declares the shared half of a status object: a subclass supplies ActiveCheck, while the fields
 * stay private and change through SetIsOnline, the notify methods, the periodic check methods and
 * Dispose. The fields carry no lock.
 */
#pragma once
// The state, events, waits, periodic loop and request hooks of a network status; the probe is the
// subclass's. Status objects are owned through std::shared_ptr.

#include <memory>

#include "Sdk/Core/Net/NetSettings.h"
#include "Sdk/Core/Net/NetStatusBase.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

namespace Qalvi::Core::Net {

class NetStatusCommon : public NetStatusBase, public std::enable_shared_from_this<NetStatusCommon> {
 public:
  // Dispose() as well as the overridden Dispose(bool).
  using NetStatusBase::Dispose;
  bool IsOnline() const override { return online_; }
  void SetIsOnline(bool online) override;
  bool IsLagging() const override;
  sys::Task<bool> WaitUntilOnline() override;
  sys::Task<> RunWhenOnline(std::function<void(bool)> action, sys::TimeSpan timeout) override;
  sys::Task<bool> WaitForFirstCheck() override;
  void StartPeriodicCheck() override;
  // Only clears the flag; a probe or delay under way runs to its end, and the callbacks in
  // RunCycle then stop.
  void StopPeriodicCheck() override { periodicCheckRunning_ = false; }
  void NotifyRequestStarted(sys::TimeSpan timeout) override;
  void NotifyRequestSuccess() override;
  void NotifyRequestSuccess(const WebRequestEventArgs& args) override;
  void NotifyRequestError() override;

  // The probe.
  virtual sys::Task<> ActiveCheck() = 0;

 protected:
  NetStatusCommon(std::shared_ptr<const NetSettings> settings,
                  std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher);
  void Dispose(bool disposing) override;
  bool Live() const;
  bool IsDisposed() const { return disposed_; }
  // Dereferences settings_, which is null when the constructor was given none, so callers must
  // rule that out first.
  const NetSettings& Settings() const { return *settings_; }

 private:
  sys::Task<bool> WaitFor(bool already, Event& event);
  void RunCycle();

  std::shared_ptr<const NetSettings> settings_;
  std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher_;
  bool disposed_ = false;
  bool online_ = false;
  bool firstCheckPerformed_ = false;
  // Compared with TimeUtil::CurrentTime(); set by the request that starts a measurement.
  float lagTime_ = 0.0f;
  // True from that request until the next success or error notification.
  bool checkingRequest_ = false;
  bool lagging_ = false;
  bool periodicCheckRunning_ = false;
};

}  // namespace Qalvi::Core::Net

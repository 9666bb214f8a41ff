#pragma once
// Whether the device is online and whether requests are slow, from the outcomes of ordinary requests
// and an optional periodic probe. Meant for the main thread.

#include <functional>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Net/WebRequestEvent.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Net {

class NetStatusBase : public Util::IDisposable {
 public:
  using Event = sys::Event<NetStatusBase&>;

  NetStatusBase() = default;
  NetStatusBase(const NetStatusBase&) = delete;
  NetStatusBase& operator=(const NetStatusBase&) = delete;
  ~NetStatusBase() override = default;

  void Dispose() final { Dispose(true); }

  Event& WentOnline() { return wentOnline_; }
  Event& WentOffline() { return wentOffline_; }
  Event& StatusChanged() { return statusChanged_; }
  // Every time the status is set.
  Event& ConnectionUpdated() { return connectionUpdated_; }
  Event& FirstCheckPerformed() { return firstCheckPerformed_; }

  virtual bool IsOnline() const = 0;
  virtual void SetIsOnline(bool online) = 0;
  virtual bool IsLagging() const = 0;
  virtual sys::Task<bool> WaitUntilOnline() = 0;
  // Calls the action with true once online, or with false when the timeout (zero or less: none) came first.
  virtual sys::Task<> RunWhenOnline(std::function<void(bool)> action, sys::TimeSpan timeout) = 0;
  virtual sys::Task<bool> WaitForFirstCheck() = 0;
  virtual void StartPeriodicCheck() = 0;
  virtual void StopPeriodicCheck() = 0;
  virtual void NotifyRequestStarted(sys::TimeSpan timeout) = 0;
  virtual void NotifyRequestSuccess() = 0;
  virtual void NotifyRequestSuccess(const WebRequestEventArgs& args) = 0;
  virtual void NotifyRequestError() = 0;

 protected:
  virtual void Dispose(bool disposing) = 0;

 private:
  Event wentOnline_;
  Event wentOffline_;
  Event statusChanged_;
  Event connectionUpdated_;
  Event firstCheckPerformed_;
};

}  // namespace Qalvi::Core::Net

#pragma once
// The network status that polls a reachability function (the engine's network reachability) instead
// of probing a host.

#include <functional>

#include "Sdk/Core/Net/NetStatusCommon.h"

namespace Qalvi::Core::Net {

class ReachabilityNetStatus final : public NetStatusCommon {
 public:
  // 0 not reachable, 1 through the carrier's data network, 2 through a local area network.
  using ReachabilityFunc = std::function<std::int32_t()>;

  ReachabilityNetStatus(ReachabilityFunc internetReachabilityFunc, std::shared_ptr<const NetSettings> settings,
                        std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher);
  using NetStatusBase::Dispose;

  Event& LostReachability() { return lostReachability_; }
  Event& GainedCarrierDataNet() { return gainedCarrierDataNet_; }
  Event& GainedLocalAreaNet() { return gainedLocalAreaNet_; }

  std::int32_t Reachability() const { return IsDisposed() ? 0 : reachability_; }
  void SetReachability(std::int32_t value);
  bool GetLatestOnlineStatus();
  void StartPeriodicCheck() override;
  void StopPeriodicCheck() override;
  sys::Task<> ActiveCheck() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void RaiseReachabilityEvent(std::int32_t previous, std::int32_t next);

  ReachabilityFunc internetReachabilityFunc_;
  std::int32_t reachability_ = 0;
  bool monitoring_ = false;
  Event lostReachability_;
  Event gainedCarrierDataNet_;
  Event gainedLocalAreaNet_;
};

}  // namespace Qalvi::Core::Net

#pragma once
// The network status that follows a web client's requests and probes a host over HTTPS.

#include "Sdk/Core/Net/NetStatusCommon.h"
#include "Sdk/Core/Net/WebClientBase.h"

namespace Qalvi::Core::Net {

class NetStatus : public NetStatusCommon {
 public:
  // Dispose() as well as the overridden Dispose(bool).
  using NetStatusBase::Dispose;
  NetStatus(std::shared_ptr<WebClientBase> webClient, std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher,
            std::shared_ptr<const NetSettings> settings);
  ~NetStatus() override;

  // A probe that reaches the host still reports offline.
  bool ForceFailPeriodicCheck = false;

  sys::Task<> ActiveCheck() override;

 protected:
  void Dispose(bool disposing) override;
  virtual void HandleOnRequestStarted(const WebRequestEventArgs& args);
  virtual void HandleOnSuccess(const WebRequestEventArgs& args);
  void HandleOnError(const WebRequestEventArgs& args);

 private:
  static sys::Task<> Probe(std::shared_ptr<NetStatus> self);
  void Unsubscribe();

  std::shared_ptr<WebClientBase> webClient_;
  std::string testConnectUrl_;
  sys::SubscriptionId onError_{};
  sys::SubscriptionId onSuccess_{};
  sys::SubscriptionId onRequestStarted_{};
};

}  // namespace Qalvi::Core::Net

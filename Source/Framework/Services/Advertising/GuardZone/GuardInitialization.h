#pragma once
// Runs a continuation once the ad engine has started, at once when it already has. Owned through
// std::shared_ptr: while it waits, the service's event keeps it alive, so callers may drop it at
// once; it reaches the service weakly. Main thread only.

#include <functional>
#include <memory>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Services/Advertising/GuardZone/IGuardInitialization.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"

namespace TovelGames::Framework::Services::Advertising::GuardZone {

class GuardInitialization final : public IGuardInitialization {
 public:
  using ContinueCallback = std::function<void(bool isInitialized)>;

  // sys::ArgumentNullException naming "service" when it is missing. With the engine started the task
  // completes with true and onContinue (which may be none) runs before this returns.
  static std::shared_ptr<GuardInitialization> Create(const std::shared_ptr<IAdvertisingService>& service,
                                                     ContinueCallback onContinue);

  bool IsInitialized() const override;
  sys::Task<bool> InitializationTask() const override { return _taskCompletion.GetTask(); }

 private:
  GuardInitialization(const std::shared_ptr<IAdvertisingService>& service, ContinueCallback onContinue)
      : _service(service), _onContinue(std::move(onContinue)) {}

  void Complete(bool isInitialized);
  void HandleOnSdkInitialization(const AdEventArgs::SdkInitializedEventArgs& args);

  std::weak_ptr<IAdvertisingService> _service;
  sys::TaskCompletionSource<bool> _taskCompletion;
  ContinueCallback _onContinue;
  sys::SubscriptionId _subscription = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::GuardZone

/*
 * Settles a guard along one of three paths: at once with true, at once with false, or later from
 * the service's start event. Each path ends in Complete, which settles the task and then runs the
 * continuation.
 */
#include "Source/Framework/Services/Advertising/GuardZone/GuardInitialization.h"

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Services::Advertising::GuardZone {

std::shared_ptr<GuardInitialization> GuardInitialization::Create(const std::shared_ptr<IAdvertisingService>& service,
                                                                  ContinueCallback onContinue) {
  if (!service) throw sys::ArgumentNullException("service");
  // The constructor is private, which std::make_shared cannot reach, hence the plain new.
  std::shared_ptr<GuardInitialization> guard(new GuardInitialization(service, std::move(onContinue)));
  if (service->IsInitialized()) {
    guard->Complete(true);
    return guard;
  }
  // In sunset phase 2 the engine never starts, and its failed start was reported before any later
  // guard could hear it.
  if (Compliance::SunsetActivation::IsPhase2()) {
    guard->Complete(false);
    return guard;
  }
  guard->_subscription = service->OnSdkInitialized().Subscribe(
      [guard](AdEventArgs::AdEventSender, const AdEventArgs::SdkInitializedEventArgs& args) {
        guard->HandleOnSdkInitialization(args);
      });
  return guard;
}

bool GuardInitialization::IsInitialized() const {
  const auto service = _service.lock();
  return service && service->IsInitialized();
}

void GuardInitialization::HandleOnSdkInitialization(const AdEventArgs::SdkInitializedEventArgs& args) {
  // Unsubscribes before Complete, so the guard no longer listens by the time the continuation
  // runs.
  if (const auto service = _service.lock()) service->OnSdkInitialized().Unsubscribe(_subscription);
  Complete(args.Success);
}

void GuardInitialization::Complete(bool isInitialized) {
  // The task is settled first, so a continuation that looks at InitializationTask finds it
  // completed.
  _taskCompletion.TrySetResult(isInitialized);
  if (_onContinue) _onContinue(isInitialized);
}

}  // namespace TovelGames::Framework::Services::Advertising::GuardZone

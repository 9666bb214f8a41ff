#include "Source/Framework/Services/Advertising/GuardZone/GuardInitialization.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Advertising::GuardZone {

std::shared_ptr<GuardInitialization> GuardInitialization::Create(const std::shared_ptr<IAdvertisingService>& service,
                                                                  ContinueCallback onContinue) {
  if (!service) throw sys::ArgumentNullException("service");
  std::shared_ptr<GuardInitialization> guard(new GuardInitialization(service, std::move(onContinue)));
  if (service->IsInitialized()) {
    guard->Complete(true);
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
  if (const auto service = _service.lock()) service->OnSdkInitialized().Unsubscribe(_subscription);
  Complete(args.Success);
}

void GuardInitialization::Complete(bool isInitialized) {
  _taskCompletion.TrySetResult(isInitialized);
  if (_onContinue) _onContinue(isInitialized);
}

}  // namespace TovelGames::Framework::Services::Advertising::GuardZone

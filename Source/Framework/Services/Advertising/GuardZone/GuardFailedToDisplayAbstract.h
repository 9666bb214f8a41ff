#pragma once
// Shows a full-screen ad through its type's API and reports its single outcome. Owned through
// std::shared_ptr: while it waits for the outcome the API's events keep it alive, so callers may drop
// it at once. It reaches the API weakly, so a waiting guard never keeps the service's parts alive.
// Main thread only.

#include <memory>

#include "Base/Exception.h"
#include "Source/Framework/Services/Advertising/GuardZone/IGuardFailedToDisplay.h"

namespace TovelGames::Framework::Services::Advertising::GuardZone {

template <class TApi, class TArgs, class TFailedArgs>
class GuardFailedToDisplayAbstract : public IGuardFailedToDisplay,
                                     public std::enable_shared_from_this<GuardFailedToDisplayAbstract<TApi, TArgs, TFailedArgs>> {
 public:
  using FinalizeCallback = GuardFinalizeCallback<TArgs, TFailedArgs>;

  bool IsAvailable() override { return IsAvailableInternal(); }

  void Show(const AdEventArgs::NullableText& surfaceName) override {
    if (!IsAvailableInternal()) {
      _onFinalize(false, nullptr, nullptr);
      return;
    }
    SubscribeEvents();
    ShowInternal(surfaceName);
  }

  void ShowIfAvailableOrPrecache(const AdEventArgs::NullableText& surfaceName) override {
    if (IsAvailableInternal()) {
      SubscribeEvents();
      ShowInternal(surfaceName);
      return;
    }
    PrecacheInternal();
    _onFinalize(false, nullptr, nullptr);
  }

 protected:
  // sys::ArgumentNullException naming "onFinalize" when it is missing.
  GuardFailedToDisplayAbstract(const std::shared_ptr<TApi>& api, FinalizeCallback onFinalize)
      : _api(api), _onFinalize(std::move(onFinalize)) {
    if (!_onFinalize) throw sys::ArgumentNullException("onFinalize");
  }

  // Every API is asked the same way; only how it shows differs (a prestitial takes no surface).
  virtual bool IsAvailableInternal() {
    const auto api = this->api();
    return api && api->IsAvailable();
  }
  virtual void ShowInternal(const AdEventArgs::NullableText& surfaceName) = 0;
  virtual void PrecacheInternal() {
    if (const auto api = this->api()) api->Precache();
  }

  // The API, or none once the service dropped it.
  std::shared_ptr<TApi> api() const { return _api.lock(); }

  // The first dismissal or display failure of the type after this finalises the guard.
  virtual void SubscribeEvents() {
    const auto api = this->api();
    if (!api) return;
    const auto self = this->shared_from_this();
    _dismissedSubscription = api->OnDismissed().Subscribe(
        [self](AdEventArgs::AdEventSender sender, const TArgs& eventArgs) { self->HandleDismissed(sender, eventArgs); });
    _failedSubscription = api->OnFailedToDisplay().Subscribe(
        [self](AdEventArgs::AdEventSender sender, const TFailedArgs& eventArgs) {
          self->HandleFailedToDisplay(sender, eventArgs);
        });
  }

  virtual void UnsubscribeEvents() {
    const auto api = this->api();
    if (!api) return;
    api->OnDismissed().Unsubscribe(_dismissedSubscription);
    api->OnFailedToDisplay().Unsubscribe(_failedSubscription);
  }

 private:
  void HandleDismissed(AdEventArgs::AdEventSender, const TArgs& eventArgs) {
    UnsubscribeEvents();
    _onFinalize(true, &eventArgs, nullptr);
  }

  void HandleFailedToDisplay(AdEventArgs::AdEventSender, const TFailedArgs& eventArgs) {
    UnsubscribeEvents();
    _onFinalize(false, nullptr, &eventArgs);
  }

  std::weak_ptr<TApi> _api;
  FinalizeCallback _onFinalize;
  sys::SubscriptionId _dismissedSubscription = 0;
  sys::SubscriptionId _failedSubscription = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::GuardZone

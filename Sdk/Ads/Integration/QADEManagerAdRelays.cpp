// The facade's relays: each hooked ad event raises the facade's event of the same name with the sender
// and the arguments unchanged. A relay holds the facade by a handle, so an ad outliving the facade
// raises nothing through it.
#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE {

namespace {

using Unhooks = std::vector<std::function<void()>>;

// Subscribes `handler` to `event` and keeps what removes it.
template <class Event, class Handler>
void Hook(Unhooks& unhooks, Event& event, Handler handler) {
  const sys::SubscriptionId id = event.Subscribe(std::move(handler));
  unhooks.push_back([&event, id] { event.Unsubscribe(id); });
}

// Raises the facade's `field` with what the ad's event received.
template <class Owner, class Field>
auto RelayTo(const stavo::Ref<QADEManager>& facade, Field Owner::*field) {
  return [facade, field](const auto&... arguments) {
    if (QADEManager* alive = facade.Get()) (alive->*field).Raise(arguments...);
  };
}

// The ad's list of hooks, emptied: an entry left by an ad that was dropped with its table (never
// unhooked) must not be run for a new ad at the same address.
Unhooks& FreshHooks(std::map<const AdObject*, Unhooks>& hooks, const AdObject& ad) {
  Unhooks& list = hooks[&ad];
  list.clear();
  return list;
}

}  // namespace

void QADEManager::HookRelays(RewardedAd& ad) {
  const stavo::Ref<QADEManager> self(*this);
  Unhooks& unhooks = FreshHooks(relayHooks_, ad);
  Hook(unhooks, ad.AdLoaded, RelayTo(self, &QADEManager::OnRewardedAdLoaded));
  Hook(unhooks, ad.AdDisplayed, RelayTo(self, &QADEManager::OnRewardedAdDisplayed));
  Hook(unhooks, ad.AdFailedToDisplay, [self](const RewardedAd* sender, const RewardedAdEventArgs& arguments) {
    if (QADEManager* alive = self.Get()) {
      AdLogger::Trace("QADEManagerRewardedAd", "RewardedAdAdFailedToDisplay", arguments.SurfaceName);
      alive->OnRewardedAdFailedToDisplay.Raise(sender, arguments);
    }
  });
  Hook(unhooks, ad.AdFailedToLoad, RelayTo(self, &QADEManager::OnRewardedAdFailedToLoad));
  Hook(unhooks, ad.AdDismissedWithResult, RelayTo(self, &QADEManager::OnRewardedAdDismissedWithResult));
  Hook(unhooks, ad.AdFailedMemoryThreshold, RelayTo(self, &QADEManager::OnRewardedAdFailedMemoryThreshold));
  Hook(unhooks, ad.AdClicked, RelayTo(self, &QADEManager::OnRewardedAdClicked));
}

void QADEManager::HookRelays(InterstitialAd& ad) {
  const stavo::Ref<QADEManager> self(*this);
  Unhooks& unhooks = FreshHooks(relayHooks_, ad);
  Hook(unhooks, ad.AdLoaded, RelayTo(self, &QADEManager::OnInterstitialAdLoaded));
  Hook(unhooks, ad.AdDismissed, RelayTo(self, &QADEManager::OnInterstitialAdDismissed));
  Hook(unhooks, ad.AdDisplayed, RelayTo(self, &QADEManager::OnInterstitialAdDisplayed));
  Hook(unhooks, ad.AdFailedToDisplay, RelayTo(self, &QADEManager::OnInterstitialAdFailedToDisplay));
  Hook(unhooks, ad.AdFailedToLoad, RelayTo(self, &QADEManager::OnInterstitialAdFailedToLoad));
  Hook(unhooks, ad.AdSkipped, RelayTo(self, &QADEManager::OnInterstitialAdSkipped));
  Hook(unhooks, ad.AdClicked, RelayTo(self, &QADEManager::OnInterstitialAdClicked));
  Hook(unhooks, ad.AdFailedMemoryThreshold, RelayTo(self, &QADEManager::OnInterstitialAdFailedMemoryThreshold));
}

// A prestitial's memory-threshold failure has no facade event.
void QADEManager::HookRelays(PrestitialAd& ad) {
  const stavo::Ref<QADEManager> self(*this);
  Unhooks& unhooks = FreshHooks(relayHooks_, ad);
  Hook(unhooks, ad.AdLoaded, RelayTo(self, &QADEManager::OnPrestitialAdLoaded));
  Hook(unhooks, ad.AdDismissed, RelayTo(self, &QADEManager::OnPrestitialAdDismissed));
  Hook(unhooks, ad.AdDisplayed, RelayTo(self, &QADEManager::OnPrestitialAdDisplayed));
  Hook(unhooks, ad.AdFailedToDisplay, RelayTo(self, &QADEManager::OnPrestitialAdFailedToDisplay));
  Hook(unhooks, ad.AdFailedToLoad, RelayTo(self, &QADEManager::OnPrestitialAdFailedToLoad));
  Hook(unhooks, ad.AdSkipped, RelayTo(self, &QADEManager::OnPrestitialAdSkipped));
  Hook(unhooks, ad.AdClicked, RelayTo(self, &QADEManager::OnPrestitialAdClicked));
}

void QADEManager::HookRelays(BannerAd& ad) {
  const stavo::Ref<QADEManager> self(*this);
  Unhooks& unhooks = FreshHooks(relayHooks_, ad);
  Hook(unhooks, ad.AdLoaded, RelayTo(self, &QADEManager::OnBannerAdLoaded));
  Hook(unhooks, ad.AdDisplayed, RelayTo(self, &QADEManager::OnBannerAdDisplayed));
  Hook(unhooks, ad.AdClicked, RelayTo(self, &QADEManager::OnBannerAdClicked));
  Hook(unhooks, ad.AdFailedToDisplay, RelayTo(self, &QADEManager::OnBannerAdFailedToDisplay));
  Hook(unhooks, ad.AdFailedMemoryThreshold, RelayTo(self, &QADEManager::OnBannerAdFailedMemoryThreshold));
}

void QADEManager::HookRelays(DynamicAdPlacement& ad) {
  const stavo::Ref<QADEManager> self(*this);
  Unhooks& unhooks = FreshHooks(relayHooks_, ad);
  Hook(unhooks, ad.DAPIconLoaded, RelayTo(self, &QADEManager::OnDAPIconLoaded));
  Hook(unhooks, ad.DAPIconDisplayed, RelayTo(self, &QADEManager::OnDAPIconDisplayed));
  Hook(unhooks, ad.DAPIconClicked, RelayTo(self, &QADEManager::OnDAPIconClicked));
  Hook(unhooks, ad.DAPIconFailedToDisplay, RelayTo(self, &QADEManager::OnDAPIconFailedToDisplay));
  Hook(unhooks, ad.DAPFailedMemoryThreshold, RelayTo(self, &QADEManager::OnDAPFailedMemoryThreshold));
  Hook(unhooks, ad.FullScreenAdDisplayed, RelayTo(self, &QADEManager::OnFullScreenAdDisplayed));
  Hook(unhooks, ad.FullScreenAdClicked, RelayTo(self, &QADEManager::OnFullScreenAdClicked));
  Hook(unhooks, ad.FullScreenAdFailedToDisplay, RelayTo(self, &QADEManager::OnFullScreenAdFailedToDisplay));
  Hook(unhooks, ad.FullScreenAdFailedToLoad, RelayTo(self, &QADEManager::OnFullScreenAdFailedToLoad));
  Hook(unhooks, ad.FullScreenAdLoaded, RelayTo(self, &QADEManager::OnFullScreenAdLoaded));
  Hook(unhooks, ad.FullScreenAdDismissed, RelayTo(self, &QADEManager::OnFullScreenAdDismissed));
}

void QADEManager::HookRelays(CustomContentLoader& ad) {
  const stavo::Ref<QADEManager> self(*this);
  Unhooks& unhooks = FreshHooks(relayHooks_, ad);
  Hook(unhooks, ad.ContentFailedToLoad, RelayTo(self, &QADEManager::OnCustomContentFailedToLoad));
  Hook(unhooks, ad.ContentLoaded, RelayTo(self, &QADEManager::OnCustomContentLoaded));
  Hook(unhooks, ad.FailedHandleClick, RelayTo(self, &QADEManager::OnCustomContentFailedHandleClick));
  Hook(unhooks, ad.HandledClick, RelayTo(self, &QADEManager::OnCustomContentHandledClick));
}

void QADEManager::Unhook(const AdObject& ad) {
  const auto hooks = relayHooks_.find(&ad);
  if (hooks == relayHooks_.end()) return;
  for (const auto& unhook : hooks->second) unhook();
  relayHooks_.erase(hooks);
}

}  // namespace Qalvi::QADE

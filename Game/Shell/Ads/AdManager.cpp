#include "Game/Shell/Ads/AdManager.h"

#include <utility>

#include "Engine/Core/Time.h"
#include "Game/Shell/Ads/AdEngineAccess.h"
#include "Engine/Routines/Routine.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/SceneAttach/SceneAttachment.h"

namespace Plovix::Shell {
namespace {

namespace Advertising = TovelGames::Framework::Services::Advertising;
using Assets::Scripts::Framework::SceneAttach::SceneAttachment;

// Counts unscaled frame time, so that pauses and time scaling do not stretch the delay.
stavo::Routine AfterUnscaledDelay(float delay, std::function<void()> action) {
  float elapsed = 0.0F;
  while (elapsed < delay) {
    elapsed += stavo::Time::unscaledDeltaTime();
    co_yield stavo::NextFrame{};
  }
  action();
}

}  // namespace

bool AdManager::HasRemoveAds() { return ServiceProvider::GetDB()->GetBool(RemoveAdsKey, false); }

void AdManager::ShowBanner() {
  if (HasRemoveAds()) return;
  AdEngineAccess::WhenEngineStarted([](Advertising::IAdvertisingService& service) {
    if (const auto banner = service.BannerAd()) banner->Show();
  });
}

void AdManager::HideBanner() {
  AdEngineAccess::WhenEngineStarted([](Advertising::IAdvertisingService& service) {
    if (const auto banner = service.BannerAd()) banner->Hide();
  });
}

bool AdManager::CanShowInterstitial() {
  if (HasRemoveAds()) return false;
  const auto service = AdEngineAccess::Advertising();
  if (!service || !service->IsInitialized()) return false;
  const auto interstitial = service->InterstitialAd();
  return interstitial && interstitial->IsAvailable();
}

void AdManager::PrepareInterstitial() {
  if (HasRemoveAds()) return;
  AdEngineAccess::WhenEngineStarted([](Advertising::IAdvertisingService& service) {
    const auto interstitial = service.InterstitialAd();
    if (interstitial && !interstitial->IsAvailable()) interstitial->Precache();
  });
}

void AdManager::ShowInterstitial() {
  if (!CanShowInterstitial()) {
    PrepareInterstitial();
    return;
  }
  // The fixed configuration's delay when none is bound yet, rather than failing the request.
  const auto netConfig = PlovixServiceProvider::GetService<NetConfigManager>();
  const float delay = netConfig ? netConfig->interstitialDelay() : NetConfigManager().interstitialDelay();
  // On the persistent host, so that a scene load right after the request does not cancel it.
  SceneAttachment::AttachCoroutine(AfterUnscaledDelay(delay, [] {
    AdEngineAccess::WhenEngineStarted([](Advertising::IAdvertisingService& service) {
      if (const auto interstitial = service.InterstitialAd()) interstitial->Show(InterstitialSurfaceName);
    });
  }));
}

void AdManager::ShowInterstitial(std::function<void()> onFinished) {
  if (!CanShowInterstitial()) {
    PrepareInterstitial();
    return;
  }
  const auto interstitial = AdEngineAccess::Advertising()->InterstitialAd();
  // A failed display finishes too, so the caller goes on as if no interstitial could be shown.
  interstitial
      ->CreateGuardFailedToDisplayZone([onFinished = std::move(onFinished)](bool, const auto*, const auto*) {
        if (onFinished) onFinished();
      })
      ->ShowIfAvailableOrPrecache(InterstitialSurfaceName);
}

}  // namespace Plovix::Shell

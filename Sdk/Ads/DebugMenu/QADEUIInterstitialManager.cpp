/*
 * Drives one slot's interstitial through the facade and turns the facade's events into reports,
 * button changes and the branded HUD picture. A button action checks StoppedByEditor, then the
 * facade, calls it by SlotName() and sets the buttons for the next step; the shared variants leave
 * the buttons alone. Subscribe ties handlers to the facade's events, and a loaded ad goes on
 * through HandleAdLoaded to hud_.
 */
#include "Sdk/Ads/DebugMenu/QADEUIInterstitialManager.h"

#include <string>

#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using Kind = Commons::DebugUIType;

void SetPlaceholderAppLoadId() { NativeInterface::SetQadeAppLoadId(QADEUIInterstitialManager::PlaceholderAppLoadId); }

}  // namespace

// An ad the slot already has is destroyed first. Dispose leaves the buttons at Create, so the last
// call here must follow it to offer Precache, Show and Dispose instead.
void QADEUIInterstitialManager::Create() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade) return;
  if (facade->IsInterstitialAdExists(SlotName())) Dispose();
  // Has to come before the create call, so that the native side holds the id by the time the ad is
  // made.
  SetPlaceholderAppLoadId();
  facade->CreateInterstitialAd(SlotName());
  SetButtonInteractable(false, true, true, true);
}

void QADEUIInterstitialManager::Precache() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  // Without an ad in the slot nothing happens, and the buttons stay as they are.
  if (!facade || !facade->IsInterstitialAdExists(SlotName())) return;
  facade->PrecacheInterstitialAd(SlotName());
  SetButtonInteractable(false, false, true, true);
}

void QADEUIInterstitialManager::Show() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade || !facade->IsInterstitialAdExists(SlotName())) return;
  facade->ShowInterstitialAd(SlotName(), GetSurfaceName());
  // Leaves Dispose alone on offer, so an ad shown once has to be disposed and created again before
  // the next show.
  SetButtonInteractable(false, false, false, true);
}

void QADEUIInterstitialManager::Dispose() {
  if (StoppedByEditor()) return;
  if (auto facade = QADEManager::Instance(); facade && facade->IsInterstitialAdExists(SlotName())) {
    facade->DestroyInterstitialAd(SlotName());
    SetButtonInteractable(true, false, false, false);
  }
  // Outside the check above, so a HUD picture is switched off even when the ad is already gone.
  hud_.SetBrandedInteractable(false, false, false, false);
}

// The id is set before the facade is looked up, so the native side gets it even when there is no
// facade. The other two shared actions do the same.
void QADEUIInterstitialManager::CreateForShared() {
  if (StoppedByEditor()) return;
  SetPlaceholderAppLoadId();
  if (auto facade = QADEManager::Instance()) facade->CreateInterstitialAd(SlotName());
}

void QADEUIInterstitialManager::PrecacheForShared() {
  if (StoppedByEditor()) return;
  SetPlaceholderAppLoadId();
  if (auto facade = QADEManager::Instance()) facade->PrecacheInterstitialAd(SlotName());
}

void QADEUIInterstitialManager::ShowForShared() {
  if (StoppedByEditor()) return;
  SetPlaceholderAppLoadId();
  if (auto facade = QADEManager::Instance()) facade->ShowInterstitialAd(SlotName(), GetSurfaceName());
}

void QADEUIInterstitialManager::Subscribe(QADEManager& facade) {
  const stavo::Ref<QADEManager> owner(facade);
  // Called outside the slot check in the handlers below, which is how another slot's failure also
  // reaches these buttons.
  const auto failed = [this] { SetButtonInteractable(false, false, false, true); };
  // The events that carry a surface and show it in a toast, with whether they leave Dispose only.
  struct SurfaceEvent {
    IQADEManager::InterstitialAdEvent IQADEManager::*event;
    std::string_view name;
    std::string_view message;
    bool failure;
  };
  // This array is local and gone when Subscribe returns, so the handlers capture each row by
  // value. The string_views in a row point to literals, which stay valid.
  const SurfaceEvent surfaceEvents[] = {
      {&IQADEManager::OnInterstitialAdClicked, "HandleAdClicked", "Ad clicked at surface {0}", false},
      {&IQADEManager::OnInterstitialAdDisplayed, "HandleAdDisplayed", "Ad displayed at surface {0}", false},
      {&IQADEManager::OnInterstitialAdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display at surface {0}",
       true},
  };
  for (const auto& e : surfaceEvents) {
    facadeSubscriptions_.Add(
        owner, facade.*(e.event), [this, failed, e](const InterstitialAd* ad, const AdEventArgs& args) {
          // For surface "main_SHOW_BUTTON" the first row gives "Ad clicked at surface
          // main_SHOW_BUTTON".
          HandleEvent(SlotOf(ad), e.name, sys::Format(e.message, EventText(args.SurfaceName)), Kind::Toast);
          if (e.failure) failed();
        });
  }
  facadeSubscriptions_.Add(owner, facade.OnInterstitialAdFailedMemoryThreshold,
                           [this, failed](const InterstitialAd* ad, const AdEventArgs& args) {
                             HandleEvent(SlotOf(ad), "HandleAdFailedMemoryThreshold",
                                         sys::Format("Ad failed to display: low memory at '{0}' at surface {1}",
                                                     EventText(args.Stage), EventText(args.SurfaceName)),
                                         Kind::Toast);
                             failed();
                           });
  facadeSubscriptions_.Add(owner, facade.OnInterstitialAdSkipped, [this, failed](const InterstitialAd* ad) {
    HandleEvent(SlotOf(ad), "HandleAdSkipped", "Ad skipped.", Kind::Toast);
    failed();
  });
  facadeSubscriptions_.Add(owner, facade.OnInterstitialAdFailedToLoad, [this, failed](const InterstitialAd* ad) {
    // Goes through Hears and Report itself because it is shown the way GetAutomationUIType() says,
    // not always as a toast like its neighbours.
    if (Hears(SlotOf(ad))) Report("HandleAdFailedToLoad", "Ad failed to load.", Commons::GetAutomationUIType());
    failed();
  });
  facadeSubscriptions_.Add(
      owner, facade.OnInterstitialAdDismissed, [this](const InterstitialAd* ad, const AdEventArgs& args) {
        HandleEvent(SlotOf(ad), "HandleAdDismissed",
                    sys::Format("Ad dismissed at surface {0}", EventText(args.SurfaceName)), Kind::Toast);
        if (!IsShared()) return;
        // Destroys the ad of this panel's own slot, whichever slot the dismissed ad had.
        if (auto current = QADEManager::Instance()) current->DestroyInterstitialAd(SlotName());
      });
  facadeSubscriptions_.Add(owner, facade.OnInterstitialAdLoaded,
                           [this](const InterstitialAd* ad, const AdEventArgs& args) { HandleAdLoaded(ad, args); });
}

// Ads of other slots are dropped first. The load is logged and shown before the facade is asked
// for, so it is reported even when no facade is left to name a HUD icon.
void QADEUIInterstitialManager::HandleAdLoaded(const InterstitialAd* sender, const AdEventArgs& e) {
  if (!Hears(SlotOf(sender))) return;
  const std::string details = e.LoadedAdDetails ? e.LoadedAdDetails->ToString() : std::string();
  AdLogger::Info("QADEUIInterstitialManager: HandleAdLoaded with loadedAdDetails " + details);
  Commons::ShowDebugUI(Commons::GetAutomationUIType(), LoadedAdMessage(e.LoadedAdDetails));
  auto facade = QADEManager::Instance();
  if (!facade) return;
  hud_.FetchAndShow(*this, facade->GetInterstitialBrandedHudIcon(SlotName()));
}

}  // namespace Qalvi::QADE::DebugMenu

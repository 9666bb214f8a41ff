/*
 * Turns button presses into facade calls for the slot that SlotName() gives, and the facade's
 * prestitial events into toasts. Precache, Show and Dispose do nothing unless the facade already
 * has an ad for that slot, so Create has to come first. An action that goes through ends by
 * setting the four buttons, in the order create, precache, show, dispose, which leaves open only
 * the steps that may still follow. The handlers wired by Subscribe report and set no button
 * themselves.
 */
#include "Sdk/Ads/DebugMenu/QADEUIPrestitialManager.h"

#include <string>

namespace Qalvi::QADE::DebugMenu {

void QADEUIPrestitialManager::Create() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade) return;
  // An existing ad is destroyed first, so pressing create twice replaces the ad. Dispose leaves
  // only create enabled, so the button call below must come after it.
  if (facade->IsPrestitialAdExists(SlotName())) Dispose();
  facade->CreatePrestitialAd(SlotName());
  SetButtonInteractable(false, true, true, true);
}

void QADEUIPrestitialManager::Precache() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade || !facade->IsPrestitialAdExists(SlotName())) return;
  facade->PrecachePrestitialAd(SlotName());
  SetButtonInteractable(false, false, true, true);
}

void QADEUIPrestitialManager::Show() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade || !facade->IsPrestitialAdExists(SlotName())) return;
  facade->ShowPrestitialAd(SlotName());
  // Only dispose stays open: a shown ad has to be destroyed before the slot can start again.
  SetButtonInteractable(false, false, false, true);
}

void QADEUIPrestitialManager::Dispose() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade || !facade->IsPrestitialAdExists(SlotName())) return;
  facade->DestroyPrestitialAd(SlotName());
  SetButtonInteractable(true, false, false, false);
}

void QADEUIPrestitialManager::Subscribe(QADEManager& facade) {
  const stavo::Ref<QADEManager> owner(facade);
  struct PrestitialEvent {
    IQADEManager::PrestitialAdEvent IQADEManager::*event;
    std::string_view name;
    const char* message;
  };
  const PrestitialEvent events[] = {
      {&IQADEManager::OnPrestitialAdClicked, "HandleAdClicked", "Ad clicked."},
      {&IQADEManager::OnPrestitialAdDismissed, "HandleAdDismissed", "Ad dismissed."},
      {&IQADEManager::OnPrestitialAdDisplayed, "HandleAdDisplayed", "Ad displayed."},
      {&IQADEManager::OnPrestitialAdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display."},
      {&IQADEManager::OnPrestitialAdFailedToLoad, "HandleAdFailedToLoad", "Ad failed to load."},
      {&IQADEManager::OnPrestitialAdLoaded, "HandleAdLoaded", "Ad loaded."},
      {&IQADEManager::OnPrestitialAdSkipped, "HandleAdSkipped", "Ad skipped."},
  };
  for (const auto& e : events) {
    // The handler copies its table row, because the array is gone once Subscribe returns; the
    // texts are literals and outlive it.
    facadeSubscriptions_.Add(owner, facade.*(e.event), [this, e](const PrestitialAd* ad) {
      HandleEvent(SlotOf(ad), e.name, e.message, Commons::DebugUIType::Toast);
    });
  }
}

}  // namespace Qalvi::QADE::DebugMenu

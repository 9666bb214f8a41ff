/*
 * Drives one rewarded slot, either from the panel's own buttons or, through the ForShared methods,
 * on behalf of a shared form. The usual path is create, precache, loaded event, show, credit
 * validation, dismissal. Loading reports to the facade that the surface was prompted and shown,
 * and showing reports that the prompt was accepted and clicked, so the two halves must name the
 * same surface. Credit events update the reward text, which stays until Dispose resets it or a
 * later result replaces it.
 */
#include "Sdk/Ads/DebugMenu/QADEUIRewardedManager.h"

#include <string>

#include "Base/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/DebugMenu/AdPanelControls.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using Kind = Commons::DebugUIType;

}  // namespace

void QADEUIRewardedManager::Create() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade) return;
  // Dispose also clears the last reward and the HUD, so a replaced ad starts with a blank state.
  // It re-enables create, which the button call below then turns off again.
  if (facade->IsRewardedAdExists(SlotName())) Dispose();
  facade->CreateRewardedAd(SlotName());
  SetButtonInteractable(false, true, true, true);
}

void QADEUIRewardedManager::Precache() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade || !facade->IsRewardedAdExists(SlotName())) return;
  facade->PrecacheRewardedAd(SlotName());
  SetButtonInteractable(false, false, true, true);
}

void QADEUIRewardedManager::Show() {
  if (StoppedByEditor()) return;
  auto facade = QADEManager::Instance();
  if (!facade || !facade->IsRewardedAdExists(SlotName())) return;
  ShowToSurface(*facade);
  SetButtonInteractable(false, false, false, true);
}

// Used by both Show and ShowForShared. The surface is read once so that all three calls carry the
// same name, and the acceptance and the click are reported before the show they lead to.
void QADEUIRewardedManager::ShowToSurface(QADEManager& facade) const {
  const std::string surface = GetSurfaceName();
  facade.DidPromptAcceptRewardedAd(SlotName(), surface);
  facade.DidSurfaceClickRewardedAd(SlotName(), surface);
  facade.ShowRewardedAd(SlotName(), surface);
}

void QADEUIRewardedManager::Dispose() {
  if (StoppedByEditor()) return;
  // The reward state and label are reset even when the facade has no ad for the slot; only the
  // destruction and the button change depend on one.
  currentReward_.clear();
  currentRewardLabel_.clear();
  if (auto facade = QADEManager::Instance(); facade && facade->IsRewardedAdExists(SlotName())) {
    facade->DestroyRewardedAd(SlotName());
    SetButtonInteractable(true, false, false, false);
  }
  hud_.SetBrandedInteractable(false, false, false, false);
  ShowReward("Reward: None");
}

// The shared variants skip the existence check and leave the buttons alone. Unlike Create, this
// one does not dispose of an earlier ad; a shared panel destroys its ad on dismissal instead.
void QADEUIRewardedManager::CreateForShared() {
  if (StoppedByEditor()) return;
  if (auto facade = QADEManager::Instance()) facade->CreateRewardedAd(SlotName());
}

void QADEUIRewardedManager::PrecacheForShared() {
  if (StoppedByEditor()) return;
  if (auto facade = QADEManager::Instance()) facade->PrecacheRewardedAd(SlotName());
}

void QADEUIRewardedManager::ShowForShared() {
  if (StoppedByEditor()) return;
  if (auto facade = QADEManager::Instance()) ShowToSurface(*facade);
}

void QADEUIRewardedManager::Subscribe(QADEManager& facade) {
  const stavo::Ref<QADEManager> owner(facade);
  // Leaves only dispose enabled, so after a failure the tester must destroy the ad before creating
  // another.
  const auto failed = [this] { SetButtonInteractable(false, false, false, true); };
  // The events that show their surface in a toast, with whether they leave Dispose only.
  struct SurfaceEvent {
    IQADEManager::RewardedAdEvent IQADEManager::*event;
    std::string_view name;
    std::string_view message;
    bool failure;
  };
  const SurfaceEvent surfaceEvents[] = {
      {&IQADEManager::OnRewardedAdClicked, "HandleAdClicked", "Ad clicked. At surface: '{0}'", false},
      {&IQADEManager::OnRewardedAdDisplayed, "OnAdDisplayed", "Ad displayed. At surface: '{0}'", false},
      {&IQADEManager::OnRewardedAdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display. at surface: '{0}'",
       true},
  };
  for (const auto& e : surfaceEvents) {
    // The row and the failure action are captured by copy, since both are locals of Subscribe and
    // the handler runs after it has returned.
    facadeSubscriptions_.Add(
        owner, facade.*(e.event), [this, failed, e](const RewardedAd* ad, const RewardedAdEventArgs& args) {
          HandleEvent(SlotOf(ad), e.name, sys::Format(e.message, EventText(args.SurfaceName)), Kind::Toast);
          if (e.failure) failed();
        });
  }
  // Kept out of the table because its message depends on the credit result and a shared panel has
  // more to do afterwards.
  facadeSubscriptions_.Add(owner, facade.OnRewardedAdDismissedWithResult,
                           [this](const RewardedAd* ad, const RewardedAdEventArgs& e) { HandleAdDismissed(ad, e); });
  facadeSubscriptions_.Add(owner, facade.OnRewardedAdFailedMemoryThreshold,
                           [this, failed](const RewardedAd* ad, const RewardedAdEventArgs& e) {
                             HandleEvent(
                                 SlotOf(ad), "HandleAdFailedMemoryThreshold",
                                 sys::Format("Ad failed memory threshold: low memory at '{0}' at surface: '{1}'",
                                             EventText(e.Stage), EventText(e.SurfaceName)),
                                 Kind::Toast);
                             failed();
                           });
  facadeSubscriptions_.Add(owner, facade.OnRewardedAdFailedToLoad, [this, failed](const RewardedAd* ad) {
    if (Hears(SlotOf(ad))) Report("HandleAdFailedToLoad", "Ad failed to load.", Commons::GetAutomationUIType());
    failed();
  });
  facadeSubscriptions_.Add(owner, facade.OnRewardedAdLoaded,
                           [this](const RewardedAd* ad, const RewardedAdEventArgs& e) { HandleAdLoaded(ad, e); });
  facadeSubscriptions_.Add(owner, facade.OnCreditValidationFailure,
                           [this](const CreditFailureEventArgs& args) { HandleCreditValidationFailure(args); });
  facadeSubscriptions_.Add(owner, facade.OnCreditValidationSuccess,
                           [this](const CreditSuccessEventArgs& args) { HandleCreditValidationSuccess(args); });
}

void QADEUIRewardedManager::HandleAdDismissed(const RewardedAd* sender, const RewardedAdEventArgs& e) {
  // With credit received at a surface named shop, the toast reads "Ad dismissed with credit. At
  // surface: 'shop'".
  const std::string message = sys::Format(e.DidReceiveCredit ? "Ad dismissed with credit. At surface: '{0}'"
                                                             : "Ad dismissed without credit. At surface: '{0}'",
                                          EventText(e.SurfaceName));
  HandleEvent(SlotOf(sender), "HandleAdDismissed", message, Kind::Toast);
  if (!IsShared()) return;
  // Goes straight to the facade, not through Dispose, so the reward text and the HUD stay on view
  // after the ad is gone.
  if (auto facade = QADEManager::Instance()) facade->DestroyRewardedAd(SlotName());
}

void QADEUIRewardedManager::HandleAdLoaded(const RewardedAd* sender, const RewardedAdEventArgs& e) {
  // This handler does not go through HandleEvent, so it checks the slot itself; otherwise another
  // slot's load would fetch a HUD icon and report this panel's surface.
  if (!Hears(SlotOf(sender))) return;
  // An ad loaded without details is logged with an empty text.
  const std::string details = e.LoadedAdDetails ? e.LoadedAdDetails->ToString() : std::string();
  AdLogger::Info(sys::Format("QADEUIRewardedManager: HandleAdLoaded with impressionId:{0} loadedAdDetails:{1}",
                             EventText(e.ImpressionId), details));
  Commons::ShowDebugUI(Commons::GetAutomationUIType(), LoadedAdMessage(e.LoadedAdDetails));
  auto facade = QADEManager::Instance();
  if (!facade) return;
  hud_.FetchAndShow(*this, facade->GetRewardedAdBrandedHudIcon(SlotName()));
  // Opens the reporting that ShowToSurface completes: the offer is reported here, its acceptance
  // only when the ad is shown.
  const std::string surface = GetSurfaceName();
  facade->DidPromptRewardedAd(SlotName(), surface);
  facade->DidSurfaceRewardedAd(SlotName(), surface);
}

// Credit events carry names rather than an ad, so they are matched by slot and surface. An
// inactive panel ignores them, and the test for an empty slot name keeps a panel with no slot
// chosen from matching an event whose name is empty too.
bool QADEUIRewardedManager::IsForThisSurface(const CreditEventArgs& args) const {
  return GetSceneObject().ActiveInHierarchy() && !SlotName().empty() && args.SlotName == SlotName() &&
         args.SurfaceName == GetSurfaceName();
}

void QADEUIRewardedManager::HandleCreditValidationSuccess(const CreditSuccessEventArgs& args) {
  if (!IsForThisSurface(args)) return;
  // Both texts are stored before use: the full one goes to the log, the short one to the debug
  // message and the label. They hold the last success until the next one or Dispose.
  currentReward_ = CurrentRewardText(args, SlotName(), GetSurfaceName());
  currentRewardLabel_ = CurrentRewardLabelText(args);
  AdLogger::Info("QADEUIRewardedManager HandleCreditValidationSuccess current reward: " + currentReward_);
  Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                       sys::Format("Credit Validation adSlot {0} for surface {1} Success: {2}", SlotName(),
                                   GetSurfaceName(), currentRewardLabel_));
  ShowReward("Reward: " + currentRewardLabel_);
}

void QADEUIRewardedManager::HandleCreditValidationFailure(const CreditFailureEventArgs& args) {
  if (!IsForThisSurface(args)) return;
  AdLogger::Info("QADEUIRewardedManager HandleCreditValidationFailure failed with error[" + EventText(args.ErrorCode) +
                 "," + EventText(args.ErrorMessage));
  // A code of 7 with the message expired gives "7 - expired".
  const std::string text = sys::Format("{0} - {1}", EventText(args.ErrorCode), EventText(args.ErrorMessage));
  Commons::ShowDebugUI(
      Commons::GetAutomationUIType(),
      sys::Format("Credit Validation adSlot {0} for surface {1} Failed: {2}", SlotName(), GetSurfaceName(), text));
  // The error replaces the visible reward line, without the "Reward: " prefix, while the stored
  // reward of an earlier success is kept.
  ShowReward(text);
}

void QADEUIRewardedManager::ShowReward(const std::string& text) const { SetText(rewardLabel_, text); }

}  // namespace Qalvi::QADE::DebugMenu

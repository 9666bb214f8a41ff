/*
 * Drives a table of rewarded ad slots through the ad facade. Button presses come in by row
 * position, and the text on the row's label gives the slot name passed to the facade. Facade
 * events come back with a slot name, which is matched against the same labels to find the row to
 * update. The labels are therefore the only link between rows and slots, and a row with an empty
 * label ignores its buttons. Events arrive between enabling and disabling the component, and all
 * rows share one reward text.
 */
#include "Sdk/Ads/DebugMenu/QADEUIRewardedMultipleAdSlotManager.h"

#include <optional>
#include <utility>

#include "Base/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/DebugMenu/AdPanelControls.h"
#include "Sdk/Ads/DebugMenu/BrandedHudPicture.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/PanelTexts.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

// Keeps empty parts and trims nothing: "a,,b" gives "a", "" and "b", and "a, b" gives a second
// name that starts with a space. Text without a comma comes back as one part, so the result has at
// least one element even for empty text.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', begin)) {
    parts.push_back(text.substr(begin, comma - begin));
    begin = comma + 1;
  }
  parts.push_back(text.substr(begin));
  return parts;
}

// The look of a row's buttons after one step. A caption of nullopt leaves the button's present
// caption alone, so a press can change what is enabled without touching a "(Failed)" or "(Loaded)"
// mark. Callers fill this by position, so the field order is part of every SetRow call below.
struct RowState {
  bool create;
  bool precache;
  std::optional<std::string_view> precacheCaption;
  bool show;
  std::optional<std::string_view> showCaption;
  bool dispose;
};

void SetRow(const AdSlotUI& row, const RowState& state) {
  SetInteractable(row.createButton, state.create);
  SetInteractable(row.precacheButton, state.precache);
  if (state.precacheCaption) SetButtonText(row.precacheButton, std::string(*state.precacheCaption));
  SetInteractable(row.showButton, state.show);
  if (state.showCaption) SetButtonText(row.showButton, std::string(*state.showCaption));
  SetInteractable(row.disposeButton, state.dispose);
}

// The picture and its dismiss button switch together, so the button can be pressed only while
// there is a picture to dismiss.
void ShowHud(const AdSlotUI& row, bool shown) {
  if (row.brandedHud) row.brandedHud->SetEnabled(shown);
  SetInteractable(row.dismissHudButton, shown);
}

void ToastRewarded(const std::string& message) { Commons::ShowDebugUI(Commons::DebugUIType::Toast, message); }

}  // namespace

void QADEUIRewardedMultipleAdSlotManager::SetSlotName(std::string slotName) {
  slotName_ = std::move(slotName);
  slotNames_ = SplitAtCommas(slotName_);
  // Goes over all rows, not all names, so that a shorter text also clears old labels. With three
  // rows and "a,b", row 2 gets an empty label and RowAt(2) then returns null. Names beyond the
  // last row stay in slotNames_ but get no row.
  for (std::size_t i = 0; i < adSlots_.size(); ++i) {
    SetText(adSlots_[i].adSlotLabel, i < slotNames_.size() ? slotNames_[i] : std::string());
  }
}

void QADEUIRewardedMultipleAdSlotManager::Start() { ShowReward("Reward: None"); }

void QADEUIRewardedMultipleAdSlotManager::OnEnable() {
  const auto owner = QADEManager::Instance();
  // Without a facade nothing is subscribed, and the panel stays without events until it is enabled
  // again.
  if (!owner) return;
  QADEManager& facade = *owner;
  auto& s = facadeSubscriptions_;
  // Events that go through HandleEvent are logged and shown as toasts only; they leave the row
  // buttons as they are.
  s.Add(owner, facade.OnRewardedAdClicked, [this](const RewardedAd*, const RewardedAdEventArgs& e) {
    HandleEvent("HandleAdClicked", sys::Format("Ad clicked. At surface: '{0}'", EventText(e.SurfaceName)));
  });
  s.Add(owner, facade.OnRewardedAdFailedToDisplay, [this](const RewardedAd*, const RewardedAdEventArgs& e) {
    HandleEvent("HandleAdFailedToDisplay",
                sys::Format("Ad failed to display. At surface:'{0}'", EventText(e.SurfaceName)));
  });
  s.Add(owner, facade.OnRewardedAdFailedMemoryThreshold, [this](const RewardedAd*, const RewardedAdEventArgs& e) {
    HandleEvent("HandleAdFailedMemoryThreshold",
                sys::Format("Ad failed to display: low memory at '{0}' at surface '{1}' ", EventText(e.Stage),
                            EventText(e.SurfaceName)));
  });
  s.Add(owner, facade.OnRewardedAdDismissedWithResult, [this](const RewardedAd*, const RewardedAdEventArgs& e) {
    HandleEvent("HandleAdDismissed", e.DidReceiveCredit ? "Ad dismissed with credit." : "Ad dismissed without credit.");
  });
  s.Add(owner, facade.OnRewardedAdDisplayed, [this](const RewardedAd* ad, const RewardedAdEventArgs& e) {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    AdLogger::Info(sys::Format("QAPUIRewardedManager: OnAdDisplayed at surface: '{0}'", EventText(e.SurfaceName)));
    ToastRewarded(sys::Format("Ad displayed. At surface: '{0}'", EventText(e.SurfaceName)));
    // An ad without a slot name, or with one that no label holds, still gets its toast but moves
    // no buttons.
    if (const AdSlotUI* row = RowOf(ad ? ad->SlotName() : std::nullopt)) {
      // Resets the "Show (Loaded)" caption once the ad is on screen and leaves Dispose as the only
      // way on.
      SetRow(*row, {false, false, "Precache", false, "Show", true});
    }
  });
  s.Add(owner, facade.OnRewardedAdLoaded,
        [this](const RewardedAd* ad, const RewardedAdEventArgs&) { HandleAdLoaded(ad); });
  s.Add(owner, facade.OnRewardedAdFailedToLoad, [this](const RewardedAd* ad) {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    AdLogger::Info("QAPUIRewardedManager: HandleAdFailedToLoad");
    ToastRewarded("Ad failed to load.");
    if (const AdSlotUI* row = RowOf(ad ? ad->SlotName() : std::nullopt)) {
      // A failed load turns Precache back on for another try, while Dispose stays available to
      // give the slot up.
      SetRow(*row, {false, true, "Precache (Failed)", false, "Show", true});
    }
  });
  s.Add(owner, facade.OnCreditValidationFailure,
        [this](const CreditFailureEventArgs& args) { HandleCreditValidationFailure(args); });
  s.Add(owner, facade.OnCreditValidationSuccess,
        [this](const CreditSuccessEventArgs& args) { HandleCreditValidationSuccess(args); });
}

void QADEUIRewardedMultipleAdSlotManager::OnDisable() { facadeSubscriptions_.RemoveAll(); }

void QADEUIRewardedMultipleAdSlotManager::CreateRewardAd(int index) {
  const AdSlotUI* row = RowAt(index);
  auto facade = QADEManager::Instance();
  if (row == nullptr || !facade) return;
  // Destroying first means the create call starts with no ad in the slot, even when the button is
  // used again for the same name.
  facade->DestroyRewardedAd(SlotOf(*row));
  facade->CreateRewardedAd(SlotOf(*row));
  // Dispose stays off here; it comes on when Precache is pressed.
  SetRow(*row, {false, true, std::nullopt, false, std::nullopt, false});
}

void QADEUIRewardedMultipleAdSlotManager::PrecacheRewardAd(int index) {
  const AdSlotUI* row = RowAt(index);
  auto facade = QADEManager::Instance();
  if (row == nullptr || !facade) return;
  // The row may have no ad by now, for instance after it was destroyed elsewhere, so precaching
  // makes sure there is one.
  facade->CreateRewardedAdIfNotExists(SlotOf(*row));
  facade->PrecacheRewardedAd(SlotOf(*row));
  // While the load runs only Dispose is enabled. The loaded event then turns Show on, and the
  // failed event turns Precache on again.
  SetRow(*row, {false, false, std::nullopt, false, std::nullopt, true});
}

void QADEUIRewardedMultipleAdSlotManager::ShowRewardedAd(int index) {
  const AdSlotUI* row = RowAt(index);
  auto facade = QADEManager::Instance();
  if (row == nullptr || !facade) return;
  // The surface is built from the whole comma-separated text, not the row's own name: with "a,b"
  // both rows show at "a,b_SHOW_BUTTON".
  facade->ShowRewardedAd(SlotOf(*row), ShowButtonSurfaceName(slotName_));
  SetRow(*row, {false, false, std::nullopt, false, std::nullopt, true});
}

void QADEUIRewardedMultipleAdSlotManager::DisposeRewardedAd(int index) {
  const AdSlotUI* row = RowAt(index);
  auto facade = QADEManager::Instance();
  if (row == nullptr || !facade) return;
  // The reward belongs to the panel, not to a row, so disposing any row clears it, also when the
  // credit came from another one.
  currentReward_.clear();
  currentRewardLabel_.clear();
  facade->DestroyRewardedAd(SlotOf(*row));
  SetRow(*row, {true, false, "Precache", false, "Show", false});
  ShowHud(*row, false);
  ShowReward("Reward: None");
}

// The pointer leads into adSlots_, which is filled at construction and never resized, so it stays
// valid as long as the panel does.
const AdSlotUI* QADEUIRewardedMultipleAdSlotManager::RowAt(int index) const {
  if (index < 0 || index >= static_cast<int>(adSlots_.size())) return nullptr;
  const AdSlotUI& row = adSlots_[static_cast<std::size_t>(index)];
  return SlotOf(row).empty() ? nullptr : &row;
}

const AdSlotUI* QADEUIRewardedMultipleAdSlotManager::RowOf(const std::optional<std::string>& slot) const {
  // Without this check an empty slot name would match the first row that has no name.
  if (!slot || slot->empty()) return nullptr;
  for (const AdSlotUI& row : adSlots_) {
    // With the same name on two rows, as in "a,a", events move only the first of them, though the
    // buttons of both act on that slot.
    if (SlotOf(row) == *slot) return &row;
  }
  return nullptr;
}

std::string QADEUIRewardedMultipleAdSlotManager::SlotOf(const AdSlotUI& row) {
  // Read from the label on each call, so changing the label's text changes the slot that the row
  // drives. A row without a label counts as unnamed.
  return row.adSlotLabel ? row.adSlotLabel->text() : std::string();
}

void QADEUIRewardedMultipleAdSlotManager::HandleEvent(std::string_view eventName, const std::string& message) const {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  AdLogger::Info("QADEUIRewardedMultipleAdSlotManager: " + std::string(eventName) + " " + message);
  ToastRewarded(message);
}

void QADEUIRewardedMultipleAdSlotManager::HandleAdLoaded(const RewardedAd* sender) {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  AdLogger::Info("QAPUIRewardedManager: HandleAdLoaded");
  ToastRewarded("Ad loaded.");
  const AdSlotUI* row = RowOf(sender ? sender->SlotName() : std::nullopt);
  if (row == nullptr) return;
  // The buttons change before the picture is looked up, so an ad without a picture can be shown
  // just the same.
  SetRow(*row, {false, false, "Precache", true, "Show (Loaded)", true});
  auto facade = QADEManager::Instance();
  if (!facade) return;
  const auto icon = facade->GetRewardedAdBrandedHudIcon(SlotOf(*row));
  if (!icon || !icon->url || icon->url->empty()) return;
  // The picture arrives later through the callback, which keeps the row found now rather than
  // searching by name again.
  StartRoutine(FetchBrandedHudPicture(*icon->url, [row](std::shared_ptr<const stavo::Texture2D> picture) {
    // The picture is put in place before the image is enabled, so the image does not come up with
    // an earlier ad's picture.
    PlaceWholePicture(row->brandedHud, std::move(picture));
    ShowHud(*row, true);
  }));
}

void QADEUIRewardedMultipleAdSlotManager::HandleCreditValidationSuccess(const CreditSuccessEventArgs& args) {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  // The long text is kept and logged while the short one goes on the label. Each new credit
  // replaces both.
  currentReward_ = CurrentRewardText(args, EventText(args.SlotName), EventText(args.SurfaceName));
  currentRewardLabel_ = CurrentRewardLabelText(args);
  AdLogger::Info("QAPUIRewardedManager current reward: " + currentReward_);
  ShowReward("Reward: " + currentRewardLabel_);
}

void QADEUIRewardedMultipleAdSlotManager::HandleCreditValidationFailure(const CreditFailureEventArgs& args) {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  AdLogger::Info("QAPUIRewardedManager HandleCreditValidationFailure() failed with error[" + EventText(args.ErrorCode) +
                 "," + EventText(args.ErrorMessage));
  // Only the label changes: the last validated reward stays in currentReward_. A code of "7" with
  // the message "timeout" reads "7-timeout".
  ShowReward(EventText(args.ErrorCode) + "-" + EventText(args.ErrorMessage));
}

void QADEUIRewardedMultipleAdSlotManager::ShowReward(const std::string& text) const { SetText(rewardLabel_, text); }

}  // namespace Qalvi::QADE::DebugMenu

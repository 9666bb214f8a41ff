/*
 * Turns button presses into QADEManager calls keyed by SlotName(), and facade events back into log
 * lines, toasts and the reward label. Each action fetches the facade anew and asks it whether the
 * icon exists, so the panel holds no icon itself. It keeps surfaceName_, the last credit and the
 * buttons' enabled state, which OnOrientationChanged reads back as the sign that the icon is
 * showing. OnSlotNameSet has to run before Show or a credit event can use surfaceName_. OnEnable
 * makes the subscriptions, most of them from the kReportedEvents table, and OnDisable removes
 * them.
 */
#include "Sdk/Ads/DebugMenu/QADEUIDAPManager.h"

#include <optional>
#include <utility>

#include "Base/Format.h"
#include "Sdk/Ads/DebugMenu/AdPanelControls.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

constexpr std::string_view kDapPanelName = "QADEUIDAPManager";
constexpr std::string_view kNoReward = "Reward: None";

// An event without a surface reads as empty text, so a click then reports "DAP Icon clicked at .".
std::string Surface(const DAPEventArgs& args) { return args.SurfaceName.value_or(""); }

// One reported DAP event: which facade event, the name its line gives, its message, how it is shown.
struct ReportedEvent {
  // A pointer to member, so the table can exist before any facade does; SubscribeReportedEvents
  // applies it to the live one.
  QADEManager::DAPEvent QADEManager::*event;
  std::string_view name;
  // A plain function pointer: the lambdas in the table can't capture, so the text depends on the
  // event's arguments alone.
  std::string (*message)(const DAPEventArgs& args);
  // True shows the message the way Commons::GetAutomationUIType() says, false always as a toast.
  bool byAutomationChoice;
};

// Adding a row is enough to have an event subscribed, filtered by slot and reported. The handlers
// keep references to these rows, so the table must outlive the subscriptions, as it does at
// namespace scope.
const ReportedEvent kReportedEvents[] = {
    {&QADEManager::OnDAPIconLoaded, "HandleDAPIconLoaded", [](const DAPEventArgs&) { return std::string("DAP Icon loaded."); },
     false},
    {&QADEManager::OnDAPIconDisplayed, "HandleDAPIconDisplayed",
     [](const DAPEventArgs& args) { return "DAP Icon displayed at " + Surface(args) + "."; }, false},
    {&QADEManager::OnDAPIconClicked, "HandleOnDAPIconClicked",
     [](const DAPEventArgs& args) { return "DAP Icon clicked at " + Surface(args) + "."; }, true},
    {&QADEManager::OnDAPIconFailedToDisplay, "HandleDAPIconFailedToDisplay",
     [](const DAPEventArgs& args) { return "DAP Icon failed to display at " + Surface(args) + "."; }, true},
    {&QADEManager::OnDAPFailedMemoryThreshold, "HandleDAPFailedMemoryThreshold",
     [](const DAPEventArgs& args) {
       return "DAP failed to display at " + Surface(args) + ".: low memory at " + args.Stage.value_or("");
     },
     false},
    {&QADEManager::OnFullScreenAdDisplayed, "HandleFullScreenAdDisplayed",
     [](const DAPEventArgs& args) { return "FullScreen Ad displayed at " + Surface(args); }, false},
    {&QADEManager::OnFullScreenAdClicked, "HandleFullScreenAdClicked",
     [](const DAPEventArgs& args) { return "FullScreen Ad clicked at " + Surface(args); }, false},
    {&QADEManager::OnFullScreenAdFailedToDisplay, "HandleFullScreenAdFailedToDisplay",
     [](const DAPEventArgs& args) { return "FullScreen Ad Failed to display at " + Surface(args); }, false},
    {&QADEManager::OnFullScreenAdFailedToLoad, "HandleFullScreenAdFailedToLoad",
     [](const DAPEventArgs& args) { return "FullScreen Ad failed to load at " + Surface(args); }, false},
    {&QADEManager::OnFullScreenAdDismissed, "HandleFullScreenAdDismissed",
     [](const DAPEventArgs& args) { return "FullScreen Ad dismissed at " + Surface(args); }, false},
};

// A null placement and a placement without a slot name both give nullopt, so the handlers need no
// null check of their own.
std::optional<std::string> SlotOf(const DynamicAdPlacement* placement) {
  return placement ? placement->SlotName : std::nullopt;
}

}  // namespace

// The base is built first, so it reads slotNameLabel before controls is moved from. The monitor is
// the last member and so is destroyed before the controls its callback uses.
QADEUIDAPManager::QADEUIDAPManager(Controls controls, bool isShared)
    : AdPanelBase(kDapPanelName, controls.slotNameLabel),
      controls_(std::move(controls)),
      isShared_(isShared),
      orientationMonitor_(*this, [this] { OnOrientationChanged(); }) {}

void QADEUIDAPManager::Awake() { ShowDeviceName(controls_.deviceNameLabel); }

void QADEUIDAPManager::OnEnable() {
  // Set directly, because SetButtonInteractable returns early on a shared panel and this button is
  // to work there too.
  SetInteractable(controls_.impressionDataButton, true);
  SetButtonInteractable(true, false, false, false, false);
  Subscribe();
}

void QADEUIDAPManager::OnDisable() {
  // Unsubscribing comes first, so nothing the facade raises while Dispose destroys the icon is
  // reported by a closing panel.
  facadeSubscriptions_.RemoveAll();
  if (Commons::DestroyOnExitEnabled) Dispose();
}

// Slot "main" gives "main_surfaceName". Show sends this name and HearsSurface matches credits
// against it, so both must keep using the same field.
void QADEUIDAPManager::OnSlotNameSet() { surfaceName_ = SlotName() + "_surfaceName"; }

// Replaces an icon the slot already has, where CreateForShared would keep it. Dispose sets the
// buttons to Create alone, so the final button call has to come after it.
void QADEUIDAPManager::Create() {
  const auto facade = QADEManager::Instance();
  if (!facade) return;
  if (facade->IsDAPExists(SlotName())) {
    AdLogger::Info("dap exists, disposing");
    Dispose();
  } else {
    AdLogger::Info("dap doesn't exists");
  }
  MakeAndPlace();
  SetButtonInteractable(false, true, true, false, false);
}

// Callers must have checked the facade, which is dereferenced here. The icon is made before it is
// placed, and the monitor starts last, so a rotation finds an icon to move.
void QADEUIDAPManager::MakeAndPlace() {
  QADEManager::Instance()->CreateDAPIcon(SlotName(), DynamicAdPlacement::DefaultMaxAdWidth,
                                         DynamicAdPlacement::DefaultMaxAdHeight);
  Place();
  orientationMonitor_.Start();
}

void QADEUIDAPManager::Place() {
  if (const auto facade = QADEManager::Instance()) facade->SetDAPIconPosition(SlotName(), controls_.dapReference.Get());
}

void QADEUIDAPManager::Precache() {
  const auto facade = QADEManager::Instance();
  if (!facade || !facade->IsDAPExists(SlotName())) return;
  facade->PrecacheDAP(SlotName());
  SetButtonInteractable(false, false, true, false, true);
}

// Also run by OnOrientationChanged to show the icon again. It leaves Hide enabled, which is what
// that method looks for.
void QADEUIDAPManager::Show() {
  const auto facade = QADEManager::Instance();
  if (!facade || !facade->IsDAPExists(SlotName())) return;
  facade->ShowDAPIcon(SlotName(), surfaceName_);
  SetButtonInteractable(false, false, false, true, true);
}

void QADEUIDAPManager::Hide() {
  const auto facade = QADEManager::Instance();
  if (!facade || !facade->IsDAPExists(SlotName())) return;
  facade->HideDAPIcon(SlotName());
  // With Hide disabled, a later rotation moves the icon without bringing it back on screen.
  SetButtonInteractable(false, false, true, false, true);
}

// The facade disposes the icon it destroys, so its memory is released here and then.
void QADEUIDAPManager::Dispose() {
  const auto facade = QADEManager::Instance();
  if (facade && facade->IsDAPExists(SlotName())) {
    facade->DestroyDAP(SlotName());
    // Ends the rotation callbacks, which would otherwise go on placing an icon that is gone.
    // MakeAndPlace starts them again.
    orientationMonitor_.Stop();
    SetButtonInteractable(true, false, false, false, false);
  }
  SetText(controls_.rewardLabel, std::string(kNoReward));
}

// Keeps an existing icon, since another panel of the shared layout may have made it for the same
// slot.
void QADEUIDAPManager::CreateForShared() {
  const auto facade = QADEManager::Instance();
  if (facade && !facade->IsDAPExists(SlotName())) MakeAndPlace();
}

void QADEUIDAPManager::PrecacheForShared() {
  CreateForShared();
  // Asked for again because CreateForShared does nothing when there is no facade.
  if (const auto facade = QADEManager::Instance()) facade->PrecacheDAP(SlotName());
}

void QADEUIDAPManager::ShowForShared() {
  CreateForShared();
  if (const auto facade = QADEManager::Instance()) facade->ShowDAPIcon(SlotName(), surfaceName_);
}

// The flags follow the icon's life: created is Precache and Show, precached or hidden is Show and
// Dispose, showing is Hide and Dispose, destroyed is Create.
void QADEUIDAPManager::SetButtonInteractable(bool create, bool precache, bool show, bool hide, bool dispose) {
  if (isShared_) return;
  SetInteractable(controls_.createButton, create);
  SetInteractable(controls_.precacheButton, precache);
  SetInteractable(controls_.showButton, show);
  SetInteractable(controls_.hideButton, hide);
  SetInteractable(controls_.disposeButton, dispose);
}

// Places first, so that the icon is shown again at its new position. An enabled Hide button stands
// for "showing"; on a shared panel that is whatever the scene set.
void QADEUIDAPManager::OnOrientationChanged() {
  Place();
  if (controls_.hideButton && controls_.hideButton->interactable()) Show();
}

void QADEUIDAPManager::Subscribe() {
  const auto facade = QADEManager::Instance();
  // Without a facade at this moment the panel hears nothing until it is next enabled.
  if (!facade) return;
  SubscribeReportedEvents(facade);
  SubscribeCredits(facade);
}

// The handlers capture this, so they have to be gone before the panel is; OnDisable removes them
// through facadeSubscriptions_.
void QADEUIDAPManager::SubscribeReportedEvents(const stavo::Ref<QADEManager>& facade) {
  for (const ReportedEvent& reported : kReportedEvents) {
    facadeSubscriptions_.Add(facade, (*facade).*(reported.event),
                             [this, &reported](const DynamicAdPlacement* placement, const DAPEventArgs& args) {
                               // Filters by slot before any text is built.
                               if (!Hears(SlotOf(placement))) return;
                               Report(reported.name, reported.message(args),
                                      reported.byAutomationChoice ? Commons::GetAutomationUIType()
                                                                  : Commons::DebugUIType::Toast);
                             });
  }
  // A full-screen ad of any placement loads into the shared layout's panels, so every load is shown.
  facadeSubscriptions_.Add(facade, facade->OnFullScreenAdLoaded, [](const DynamicAdPlacement*, const DAPEventArgs& args) {
    const std::string message = sys::Format("FullScreen Ad loaded at {0} onLoadedDetails {1}", Surface(args),
                                            args.LoadedAdDetails ? args.LoadedAdDetails->ToString() : "NULL");
    AdLogger::Info(message);
    Commons::ShowDebugUI(Commons::GetAutomationUIType(), message);
  });
}

// The empty check keeps a panel without a slot from matching an event whose surface is empty. An
// absent surface equals no string, so it is turned away as well.
bool QADEUIDAPManager::HearsSurface(const std::optional<std::string>& surfaceName) const {
  return !surfaceName_.empty() && surfaceName == surfaceName_;
}

void QADEUIDAPManager::SubscribeCredits(const stavo::Ref<QADEManager>& facade) {
  facadeSubscriptions_.Add(facade, facade->OnCreditValidationSuccess, [this](const CreditSuccessEventArgs& args) {
    if (!HearsSurface(args.SurfaceName)) return;
    const std::string type = args.RewardType.value_or("");
    const std::string value = args.RewardValue.value_or("");
    const std::string slot = args.SlotName.value_or("");
    const std::string surface = args.SurfaceName.value_or("");
    currentReward_ = sys::Format("{0}, {1}; Validity: {2}; ValiditySignature: {3} at slotname: {4} surface:{5}", type,
                                 value, args.RewardValidity.value_or(""), args.RewardValiditySignature.value_or(""),
                                 slot, surface);
    // Type "coins" and value "5" give "coins = 5", and the label on screen reads "Reward: coins =
    // 5". The longer currentReward_ goes to the log.
    currentRewardLabel_ = type + " = " + value;
    AdLogger::Info("QADEUIDAPManager HandleCreditValidationSuccess current reward: " + currentReward_);
    Commons::ShowDebugUI(Commons::GetAutomationUIType(), sys::Format("Credit Validation adSlot {0} for surface {1} Success: {2}",
                                                                     slot, surface, currentRewardLabel_));
    SetText(controls_.rewardLabel, "Reward: " + currentRewardLabel_);
  });
  facadeSubscriptions_.Add(facade, facade->OnCreditValidationFailure, [this](const CreditFailureEventArgs& args) {
    if (!HearsSurface(args.SurfaceName)) return;
    const std::string code = args.ErrorCode.value_or("");
    const std::string message = args.ErrorMessage.value_or("");
    AdLogger::Info("QADEUIDAPManager QADEUIDAPManager failed with error[" + code + "," + message);
    const std::string failure = code + " - " + message;
    Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                         sys::Format("Credit Validation adSlot {0} for surface {1} Failed: {2}",
                                     args.SlotName.value_or(""), args.SurfaceName.value_or(""), failure));
    // Only the text on screen changes: code "7" and message "timeout" show as "7 - timeout", while
    // CurrentReward() still returns the last success.
    SetText(controls_.rewardLabel, failure);
  });
}

}  // namespace Qalvi::QADE::DebugMenu

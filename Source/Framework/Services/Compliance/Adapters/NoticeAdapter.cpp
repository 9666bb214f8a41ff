/*
 * Carries a notice from request to closing. The methods that take a controller pass it through
 * CanShowDialog, check its kind by a cast, subscribe the link handler and hand over to
 * ShowNoticePopup, which adds the shown and dismissed handlers before it initialises and shows the
 * controller. On closing, HandleOnDismissed stores the flag that IsShownBefore reads at the next
 * request, which keeps a closed persistent notice from returning. EnqueueDialog is the boot path:
 * it builds the controller itself and ties its closing to DoResolve. Event handlers hold a weak
 * reference to lifetime_ and touch the adapter only while it has not expired.
 */
#include "Source/Framework/Services/Compliance/Adapters/NoticeAdapter.h"

#include <exception>
#include <string>
#include <utility>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Notices/IInternalNoticeViewAdapter.h"
#include "Source/Framework/Services/Compliance/Notices/IPolicyChangeNoticeViewController.h"
#include "Source/Framework/Services/Compliance/Notices/ISunsetNoticeViewController.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhase1ViewController.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhase2ViewController.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceDebugUtils.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

using Core::Time::DateTimeExtensions;

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

NoticeAdapter::NoticeAdapter(std::shared_ptr<ILocalization> localization) : _localization(std::move(localization)) {}

void NoticeAdapter::Initialize(Completion onComplete) {
  // Completion is reported before resolving is considered, so initialisation does not wait for a
  // sunset notice that keeps the adapter unresolved.
  DoCompleteInitialization(true, onComplete);
  ResolveIfNoInteractionNeeded();
}

bool NoticeAdapter::ShouldInteractOnBoot() {
  // The order matters: the state is read only after IsInitialized, and the context switch only
  // when a phase is active, so a start without a sunset leaves isDisabledOnBoot unset.
  return SunsetActivation::IsInitialized() && SunsetActivation::State() != SunsetState::None && !IsDisabledOnBoot();
}

bool NoticeAdapter::IsDisabledOnBoot() {
  // The context is read at the first call and the answer kept for the adapter's life, so a later
  // change of the key has no effect here.
  if (!isDisabledOnBoot) {
    bool value = false;
    Core::Context::GetInstance().TryGet(ComplianceServiceConsts::Context::Name,
                                        ComplianceServiceConsts::Context::KeySunsetDisablePopupOnBoot, value);
    isDisabledOnBoot = value;
  }
  return *isDisabledOnBoot;
}

void NoticeAdapter::EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) {
  std::shared_ptr<INoticeViewController> controller;
  // Anything but phase 2 gets the phase 1 notice, even when there is no sunset at all;
  // ShouldInteractOnBoot is what tells those cases apart.
  if (SunsetActivation::IsPhase2()) {
    controller = std::make_shared<SunsetNoticePhase2ViewController>();
  } else {
    controller = std::make_shared<SunsetNoticePhase1ViewController>();
  }
  const Alive alive = lifetime_;
  controller->OnDismissed().SubscribeOnce([this, alive, onDismiss = std::move(onDismiss)](INoticeViewController&) {
    // Needs nothing of the adapter, so it runs even when the adapter is gone. lifetime_ is tested
    // after it, not before, because the callback itself may release the adapter.
    if (onDismiss) onDismiss();
    if (!alive.expired()) DoResolve();
  });
  EnqueueSunsetNoticeDialog(std::move(dialogManager), std::move(controller));
}

void NoticeAdapter::EnqueueSunsetNoticeDialog(std::shared_ptr<IDialogManager> dialogManager,
                                              std::shared_ptr<INoticeViewController> viewController) {
  // Also turns away a null controller, so the dereferences below depend on this line coming first.
  if (!CanShowDialog(viewController)) return;
  const auto sunset = std::dynamic_pointer_cast<ISunsetNoticeViewController>(viewController);
  if (!sunset) {
    logger().Error("'" + NoticeTypeName(*viewController) + "' is not a Sunset Notice Popup.");
    return;
  }
  const Alive alive = lifetime_;
  const auto linkSubscription = std::make_shared<sys::SubscriptionId>();
  *linkSubscription = sunset->OnLearnMoreLinkRequested().Subscribe([this, alive](ISunsetNoticeViewController& sender) {
    if (!alive.expired()) HandleOnLearnMoreLinkRequested(sender);
  });
  // The id exists only once Subscribe returns, but the handler that needs it is built before that.
  // The shared holder lets the closure read the value filled in afterwards; a plain copy would
  // keep the initial one.
  const auto dismissSubscription = std::make_shared<sys::SubscriptionId>();
  *dismissSubscription = sunset->OnDismissed().Subscribe(
      [this, alive, linkSubscription, dismissSubscription](INoticeViewController& sender) {
        auto* dismissed = dynamic_cast<ISunsetNoticeViewController*>(&sender);
        if (!alive.expired()) {
          logger().Debug("Sunset Notice Popup has been dismissed: {0}", BoolText(dismissed != nullptr));
        }
        if (dismissed == nullptr) return;
        // Uses only the sender and the stored ids, so the handlers are removed even after the
        // adapter has gone.
        dismissed->OnLearnMoreLinkRequested().Unsubscribe(*linkSubscription);
        dismissed->OnDismissed().Unsubscribe(*dismissSubscription);
      });
  ShowNoticePopup(dialogManager, viewController);
}

// Takes the same course as EnqueueSunsetNoticeDialog, with the policy link event in place of the
// learn-more one. Closing a notice queued here does not resolve the adapter.
void NoticeAdapter::EnqueuePolicyChangeNoticeDialog(std::shared_ptr<IDialogManager> dialogManager,
                                                    std::shared_ptr<INoticeViewController> viewController) {
  if (!CanShowDialog(viewController)) return;
  const auto policyChange = std::dynamic_pointer_cast<IPolicyChangeNoticeViewController>(viewController);
  if (!policyChange) {
    logger().Error("'" + NoticeTypeName(*viewController) + "' is not a Policy Change Notice Popup.");
    return;
  }
  const Alive alive = lifetime_;
  const auto linkSubscription = std::make_shared<sys::SubscriptionId>();
  *linkSubscription = policyChange->OnPolicyLinkRequested().Subscribe(
      [this, alive](IPolicyChangeNoticeViewController& sender) {
        if (!alive.expired()) HandleOnPolicyChangeNoticeLinkRequested(sender);
      });
  const auto dismissSubscription = std::make_shared<sys::SubscriptionId>();
  *dismissSubscription = policyChange->OnDismissed().Subscribe(
      [this, alive, linkSubscription, dismissSubscription](INoticeViewController& sender) {
        auto* dismissed = dynamic_cast<IPolicyChangeNoticeViewController*>(&sender);
        if (!alive.expired()) {
          logger().Debug("Policy Change Notice Popup has been dismissed: {0}", BoolText(dismissed != nullptr));
        }
        if (dismissed == nullptr) return;
        dismissed->OnPolicyLinkRequested().Unsubscribe(*linkSubscription);
        dismissed->OnDismissed().Unsubscribe(*dismissSubscription);
      });
  ShowNoticePopup(dialogManager, viewController);
}

void NoticeAdapter::ShowNoticePopup(const std::shared_ptr<IDialogManager>& dialogManager,
                                    const std::shared_ptr<INoticeViewController>& viewController) {
  logger().Debug("Showing the '" + NoticeTypeName(*viewController) + "' Notice Popup...");
  // Only a controller with this internal interface receives the dialog manager; for others it goes
  // unused. It is set ahead of Initialize and Show so that both can rely on it.
  if (auto* internal = dynamic_cast<IInternalNoticeViewAdapter*>(viewController.get())) {
    internal->SetDialogManager(dialogManager);
  }
  const Alive alive = lifetime_;
  // Shared because the dismissal handler needs both ids, its own included, and that one is
  // assigned only after the closure was made.
  const auto subscriptions = std::make_shared<PopupSubscriptions>();
  // Both handlers are in place before Show, so an event raised from inside Show is not missed.
  subscriptions->shown = viewController->OnShown().Subscribe([this, alive](INoticeViewController& sender) {
    if (!alive.expired()) HandleOnShown(sender);
  });
  subscriptions->dismissed =
      viewController->OnDismissed().Subscribe([this, alive, subscriptions](INoticeViewController& sender) {
        if (!alive.expired()) HandleOnDismissed(sender, *subscriptions);
      });
  viewController->Initialize(_localization);
  viewController->Show(serviceProvider_ ? serviceProvider_->Parent() : nullptr);
}

bool NoticeAdapter::CanShowDialog(const std::shared_ptr<INoticeViewController>& viewController) {
  if (!viewController) {
    logger().Error("Notice Popup should not be a NULL object.");
    return false;
  }
  // Tested before the dates, so a notice already closed is turned away quietly even if its window
  // is invalid.
  if (IsShownBefore(*viewController)) {
    logger().Debug("Notice Popup is already shown. No need to be shown again.");
    return false;
  }
  auto* dateRanged = dynamic_cast<INoticeViewControllerDateRanged*>(viewController.get());
  if (dateRanged == nullptr) return true;
  const std::string typeName = NoticeTypeName(*viewController);
  const std::optional<sys::DateTime> from = dateRanged->GetEffectivenessDateFrom();
  const std::optional<sys::DateTime> to = dateRanged->GetEffectivenessDateTo();
  // Each end may be missing, which leaves that side open; the order is checked only when both are
  // given. From 100 to 200 passes, while from 100 to 100 is refused because the comparison
  // includes equality.
  if (from && to && DateTimeExtensions::ToEpochSeconds(*from) >= DateTimeExtensions::ToEpochSeconds(*to)) {
    logger().Error("Dates are invalid for Notice: '" + typeName +
                   "'. Begin date cannot be equal or greater than the End date.");
    return false;
  }
  // Read once so that both ends are judged against the same moment. With a window from 100 to 200,
  // the times 100 and 200 pass, 99 is too early and 201 too late.
  const std::int64_t now = NowEpochSeconds();
  if (from && now < DateTimeExtensions::ToEpochSeconds(*from)) {
    logger().Debug("Notice: '" + typeName + "' is not yet reached to begin date. No need to be shown.");
    return false;
  }
  if (to && now > DateTimeExtensions::ToEpochSeconds(*to)) {
    logger().Debug("Notice: '" + typeName + "' reached its end of life. No need to be shown.");
    return false;
  }
  return true;
}

bool NoticeAdapter::IsShownBefore(INoticeViewController& viewController) {
  auto* persistent = dynamic_cast<INoticeViewControllerPersistent*>(&viewController);
  // A controller without a persistency key, or an adapter without a store, has no memory of
  // earlier closings, so the notice counts as not shown.
  if (persistent == nullptr || !serviceProvider_ || !serviceProvider_->Persistency()) return false;
  return serviceProvider_->Persistency()->GetBool(persistent->GetShownPersistencyKey(), false);
}

std::int64_t NoticeAdapter::NowEpochSeconds() const {
  // The window check and the stored closing time both take the time from here, so a time set for
  // debugging affects them alike.
  return DateTimeExtensions::ToEpochSeconds(ComplianceDebugUtils::GetDebuggableDateTimeUtc(logger()));
}

void NoticeAdapter::HandleOnShown(INoticeViewController& sender) {
  logger().Debug("Notice Popup shown: '" + NoticeTypeName(sender) + "'");
}

void NoticeAdapter::HandleOnDismissed(INoticeViewController& sender, const PopupSubscriptions& subscriptions) {
  auto* persistent = dynamic_cast<INoticeViewControllerPersistent*>(&sender);
  logger().Debug("Notice Popup '{0}' dismissed. Persistent: {1}", NoticeTypeName(sender), BoolText(persistent != nullptr));
  if (persistent == nullptr) return;
  if (serviceProvider_ && serviceProvider_->Persistency()) {
    const auto& persistency = serviceProvider_->Persistency();
    // The flag is written and persisted before the timestamp. IsShownBefore reads the flag alone,
    // so an interruption between the two steps still leaves the notice marked as shown.
    persistency->SetBool(persistent->GetShownPersistencyKey(), true, false);
    persistency->PersistData();
    persistency->SetLong(persistent->GetShownTimestampPersistencyKey(), NowEpochSeconds(), false);
    persistency->PersistData();
  }
  sender.OnShown().Unsubscribe(subscriptions.shown);
  sender.OnDismissed().Unsubscribe(subscriptions.dismissed);
}

// A missing link must not stop the notice from closing: the dialog runs the dismissal right after.
void NoticeAdapter::HandleOnLearnMoreLinkRequested(ISunsetNoticeViewController& sender) {
  // The try covers both fetching the link and opening it, so a std::exception from either ends in
  // the log and does not reach the code that raised the event.
  try {
    const std::string link = sender.GetLearnMoreLink();
    logger().Debug("Sunset Notice Popup Link requested: " + link);
    if (platformLayer_) platformLayer_->OpenURL(link);
  } catch (const std::exception& error) {
    logger().Error("Sunset Notice Popup Link cannot be opened: " + std::string(error.what()));
  }
}

void NoticeAdapter::HandleOnPolicyChangeNoticeLinkRequested(IPolicyChangeNoticeViewController& sender) {
  const std::string url = sender.GetPolicyUrl();
  logger().Debug("Policy Change Notice Popup Link requested: " + url);
  // Without a platform layer the request is only logged and no page opens.
  if (platformLayer_) platformLayer_->OpenURL(url);
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

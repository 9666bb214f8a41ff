/*
 * Keeps the showing flag in step with the shown and dismissed events, and makes the two checks a
 * concrete notice needs before it queues a dialog: the queue still exists, and a shared_ptr owns
 * the controller. Initialize stores the localisation that the derived classes read their texts
 * from, so it comes before any text lookup.
 */
#include "Source/Framework/Services/Compliance/Notices/NoticeViewControllerAbstract.h"

#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"

namespace TovelGames::Framework::Services::Compliance {

void NoticeViewControllerAbstract::Initialize(std::shared_ptr<ILocalization> localization) {
  localization_ = std::move(localization);
  // The same line for every kind of notice.
  Log().Debug("Initializes the Policy Change Notification Popup: '" + NoticeTypeName(*this) + "'");
}

void NoticeViewControllerAbstract::OnShow() {
  Log().Debug("OnShown");
  // Set before the event is raised, so a handler that asks IsShowing already gets true; OnDismiss
  // keeps the same order with false.
  isShowing_ = true;
  onShown_.Raise(*this);
}

void NoticeViewControllerAbstract::OnDismiss() {
  Log().Debug("OnDismissed");
  isShowing_ = false;
  onDismissed_.Raise(*this);
}

IDialogManager* NoticeViewControllerAbstract::ResolveDialogManager(const std::weak_ptr<IDialogManager>& dialogManager) const {
  const auto alive = dialogManager.lock();
  auto* manager = alive.get();
  if (manager == nullptr) Log().Error("'" + NoticeTypeName(*this) + "' has no compliance dialog queue to show in.");
  return manager;
}

std::shared_ptr<NoticeViewControllerAbstract> NoticeViewControllerAbstract::SharedSelf() {
  // Locking the weak pointer gives null for an unowned controller, where shared_from_this would
  // throw.
  auto self = weak_from_this().lock();
  if (!self) Log().Error("'" + NoticeTypeName(*this) + "' must be made with std::make_shared to be shown.");
  return self;
}

}  // namespace TovelGames::Framework::Services::Compliance

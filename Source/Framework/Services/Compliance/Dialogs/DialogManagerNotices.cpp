/*
 * Queues the policy change and sunset notices at the back of the queue. Both share two helpers:
 * NoticeOptions turns the view controller into a source of texts, and NoticeResult folds two
 * caller callbacks into the single result callback that EnqueueDialog takes. onOpen travels
 * separately and runs right after the notice opens.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/PolicyChangeDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/SunsetDialog.h"
#include "Source/Framework/Services/Compliance/Notices/IPolicyChangeNoticeViewController.h"
#include "Source/Framework/Services/Compliance/Notices/ISunsetNoticeViewController.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// The link answer opens the link and closes the notice; any other answer only closes it.
DialogManager::ResultCallback<Result> NoticeResult(DialogManager::Callback onTapLink, DialogManager::Callback onDismiss) {
  // Success calls onTapLink and then onDismiss; for example, an Error result calls onDismiss
  // alone. Either callback may be empty.
  return [onTapLink = std::move(onTapLink), onDismiss = std::move(onDismiss)](const Result& result) {
    if (result.GetResultType() == ResultType::Success && onTapLink) onTapLink();
    if (onDismiss) onDismiss();
  };
}

// The controller's texts, holding the controller for as long as its dialog may ask.
template <class TKeys>
NoticeDialogOptions<TKeys> NoticeOptions(std::shared_ptr<INoticeViewController> viewController) {
  // A null controller gives nullopt for every key. Copies of the options share the one controller,
  // and TKeys must be named by the caller because no argument reveals it.
  return NoticeDialogOptions<TKeys>([viewController = std::move(viewController)](TKeys key) -> std::optional<std::string> {
    return viewController ? viewController->GetLocalization(key) : std::nullopt;
  });
}

}  // namespace

void DialogManager::EnqueuePolicyChangeDialog(std::shared_ptr<IPolicyChangeNoticeViewController> viewController,
                                              Callback onTapLink, Callback onOpen, Callback onDismiss) {
  // The empty argument is onDismissed: the caller's onDismiss is reached through the result
  // instead.
  EnqueueDialog<PolicyChangeDialog>(QueuePosition::Back,
                                    NoticeOptions<PolicyChangeDialogLocalizationKeys>(std::move(viewController)),
                                    NoticeResult(std::move(onTapLink), std::move(onDismiss)), {},
                                    DialogNavigatingOptions::None, std::move(onOpen));
}

void DialogManager::EnqueueSunsetDialog(std::shared_ptr<ISunsetNoticeViewController> viewController, Callback onTapLink,
                                        Callback onOpen, Callback onDismiss) {
  EnqueueDialog<SunsetDialog>(QueuePosition::Back, NoticeOptions<SunsetDialogLocalizationKeys>(std::move(viewController)),
                              NoticeResult(std::move(onTapLink), std::move(onDismiss)), {},
                              DialogNavigatingOptions::None, std::move(onOpen));
}

}  // namespace TovelGames::Framework::Services::Compliance

/*
 * Queues and closes the sunset dialog and builds its texts from the phase data given at
 * construction. SetDialogManager must come before Show, and Initialize before the texts are asked
 * for. Show does not touch the showing flag itself: the queue's callbacks lead to OnShow and
 * OnDismiss, which do.
 */
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhaseViewController.h"

#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"

namespace TovelGames::Framework::Services::Compliance {

void SunsetNoticePhaseViewController::Show(IComplianceService*) {
  Log().Debug("Showing Sunset Notice Phase " + std::to_string(phase_.number) + " Popup");
  IDialogManager* dialogs = ResolveDialogManager(dialogManager_);
  const auto self = std::static_pointer_cast<SunsetNoticePhaseViewController>(SharedSelf());
  // Tested after both lookups, so a missing queue and a missing owner each get their own error
  // line.
  if (dialogs == nullptr || !self) return;
  dialogs->EnqueueSunsetDialog(
      self, [self] { self->OnLearnModeLink(); }, [self] { self->OnShow(); }, [self] { self->OnDismiss(); });
}

void SunsetNoticePhaseViewController::Close(IComplianceService*) {
  Log().Debug("Closing Sunset Notice Phase " + std::to_string(phase_.number) + " Popup");
  // Dismiss names no dialog, so it is called only while this notice is marked as showing.
  if (!IsShowing()) return;
  if (const auto dialogs = dialogManager_.lock()) dialogs->Dismiss();
  SetIsShowing(false);
}

std::optional<std::string> SunsetNoticePhaseViewController::GetLocalization(SunsetDialogLocalizationKeys key) {
  if (!Localization()) return std::nullopt;
  ILocalization& localization = *Localization();
  switch (key) {
    case SunsetDialogLocalizationKeys::Header:
      return localization.GetDefault(phase_.headerKey);
    case SunsetDialogLocalizationKeys::Body:
      // Unlike the other texts, the body reads the start date, so it can throw when that setting
      // is missing. A start on 5 March 2031 fills the argument with "05 March 2031".
      return localization.GetBuilder(phase_.bodyKey)
          .SetArgument("Phase2StartDate", sys::Object(GetPhase2StartDate().ToString("dd MMMM yyyy")))
          .Get();
    case SunsetDialogLocalizationKeys::LinkText:
      return localization.GetDefault(phase_.linkTextKey);
  }
  Log().Error("Unhandled SunsetDialogLocalizationKeys: {0}", static_cast<std::int32_t>(key));
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::Compliance

/*
 * Shows the terms-of-service notice through the policy-change dialog and gives its dates, link and
 * texts. Show looks up the queue and its own shared pointer, then enqueues; the callbacks raise
 * the link, shown and dismissed events. Show checks neither the date window nor whether the notice
 * was shown before, so that is up to the caller.
 */
#include "Source/Framework/Services/Compliance/Notices/TOSNoticeViewController.h"

#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

void TOSNoticeViewController::Show(IComplianceService*) {
  Log().Debug("Showing Policy Change Notification Popup");
  IDialogManager* dialogs = ResolveDialogManager(dialogManager_);
  // The static cast is enough, since SharedSelf returns this same object typed as its base.
  const auto self = std::static_pointer_cast<TOSNoticeViewController>(SharedSelf());
  if (dialogs == nullptr || !self) return;
  dialogs->EnqueuePolicyChangeDialog(
      self, [self] { self->OnPolicyLink(); }, [self] { self->OnShow(); }, [self] { self->OnDismiss(); });
}

void TOSNoticeViewController::Close(IComplianceService*) {
  Log().Debug("Closing Policy Change Notification Popup");
  if (!IsShowing()) return;
  if (const auto dialogs = dialogManager_.lock()) dialogs->Dismiss();
  // Clears the flag even when the queue is already gone; this line raises no dismissed event, as
  // only OnDismiss does that.
  SetIsShowing(false);
}

std::optional<sys::DateTime> TOSNoticeViewController::GetEffectivenessDateFrom() {
  return sys::DateTime(2024, 1, 10, 0, 0, 0, 0, sys::DateTimeKind::Utc);
}

std::optional<sys::DateTime> TOSNoticeViewController::GetEffectivenessDateTo() {
  // Ends on the last whole second of 27 February, so the window covers 49 calendar days: 22 in
  // January and 27 in February.
  return sys::DateTime(2024, 2, 27, 23, 59, 59, 0, sys::DateTimeKind::Utc);
}

// The notice and its button announce the terms of service, so the button opens the terms.
std::string TOSNoticeViewController::GetPolicyUrl() {
  return std::string(ComplianceServiceConsts::Urls::BrannockTermsOfService);
}

// Replaces the base's texts entirely, so it repeats the check for a missing localisation.
std::optional<std::string> TOSNoticeViewController::GetLocalization(PolicyChangeDialogLocalizationKeys key) {
  using Keys = LocalizationKeys;
  if (!Localization()) return std::nullopt;
  ILocalization& localization = *Localization();
  switch (key) {
    case PolicyChangeDialogLocalizationKeys::Header:
      return localization.GetDefault(Keys::TOSChange_Brannock_Header);
    case PolicyChangeDialogLocalizationKeys::Subheader:
      // This notice has no subheader. An empty text, not none, keeps the key apart from an
      // unhandled one.
      return std::string();
    case PolicyChangeDialogLocalizationKeys::Body:
      // Two stored texts make one body with a blank line between them: "A" and "B" give
      // "A<br><br>B".
      return localization.GetDefault(Keys::TOSChange_Brannock_Body1) + "<br><br>" +
             localization.GetDefault(Keys::TOSChange_Brannock_Body2);
    case PolicyChangeDialogLocalizationKeys::LinkText:
      return localization.GetDefault(Keys::TOSChange_Brannock_LinkText);
  }
  return Unhandled(key);
}

}  // namespace TovelGames::Framework::Services::Compliance

#pragma once
// Shows a policy-change notice with the texts of the controller that queued it.

#include "Source/Framework/Services/Compliance/Dialogs/NoticeDialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/PolicyChangeDialogView.h"
#include "Source/Framework/Services/Compliance/Notices/PolicyChangeDialogLocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

using PolicyChangeDialogOptions = NoticeDialogOptions<PolicyChangeDialogLocalizationKeys>;

class PolicyChangeDialog final : public NoticeDialogAbstract<PolicyChangeDialogView, PolicyChangeDialogLocalizationKeys,
                                                             DialogViewSlot::PolicyChangeDialog> {};

}  // namespace TovelGames::Framework::Services::Compliance

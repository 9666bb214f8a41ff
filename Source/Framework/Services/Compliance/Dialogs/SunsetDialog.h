#pragma once
// Shows a sunset notice, of either phase, with the texts of the controller that queued it.

#include "Source/Framework/Services/Compliance/Dialogs/NoticeDialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SunsetDialogView.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetDialogLocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

using SunsetDialogOptions = NoticeDialogOptions<SunsetDialogLocalizationKeys>;

class SunsetDialog final
    : public NoticeDialogAbstract<SunsetDialogView, SunsetDialogLocalizationKeys, DialogViewSlot::SunsetDialog> {};

}  // namespace TovelGames::Framework::Services::Compliance

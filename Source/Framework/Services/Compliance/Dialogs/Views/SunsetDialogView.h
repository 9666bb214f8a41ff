#pragma once
// The sunset screen: header, body with the phase-2 start date, the learn-more button and the close
// button.

#include "Source/Framework/Services/Compliance/Dialogs/Views/NoticeDialogViewAbstract.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetDialogLocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetDialogView final : public NoticeDialogViewAbstract<SunsetDialogLocalizationKeys> {
 public:
  // Fills the view object with the screen's elements and returns its view.
  static stavo::Ref<SunsetDialogView> Build(stavo::SceneObject& viewObject) { return BuildNotice<SunsetDialogView>(viewObject); }
};

}  // namespace TovelGames::Framework::Services::Compliance

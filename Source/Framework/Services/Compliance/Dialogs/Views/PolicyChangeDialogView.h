#pragma once
// The policy-change screen: a notice screen with a sub-header, shown only when the notice has one.

#include "Source/Framework/Services/Compliance/Dialogs/Views/NoticeDialogViewAbstract.h"
#include "Source/Framework/Services/Compliance/Notices/PolicyChangeDialogLocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

class PolicyChangeDialogView final : public NoticeDialogViewAbstract<PolicyChangeDialogLocalizationKeys> {
 public:
  // Fills the view object with the screen's elements and returns its view.
  static stavo::Ref<PolicyChangeDialogView> Build(stavo::SceneObject& viewObject);

  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::TextLabel> subHeader;

 protected:
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {header, subHeader}; }
};

}  // namespace TovelGames::Framework::Services::Compliance

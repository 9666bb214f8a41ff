#pragma once
// The terms-of-service screen: title, body with the terms and privacy-policy links, and the accept
// button, its only way out.

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class TOSDialogView final : public ViewAbstract {
 public:
  // Fills the view object with the screen's elements and returns its view.
  static stavo::Ref<TOSDialogView> Build(stavo::SceneObject& viewObject);

  // Raised by the accept button.
  sys::Event<>& OnDismiss() { return _onDismiss; }
  // Takes effect at the next Localize.
  void SetIsLegalAmendedSinceClientAccepts(bool value) { _isLegalAmendedSinceClientAccepts = value; }
  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::TextLabel> noticeTitle;
  stavo::Ref<stavo::TextLabel> noticeBody;
  stavo::Ref<stavo::Button> acceptButton;
  DialogRootViewController::Image logo;
  stavo::Ref<stavo::Image> logoImage;

 protected:
  void Awake() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {noticeBody}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {noticeTitle}; }

 private:
  sys::Event<> _onDismiss;
  bool _isLegalAmendedSinceClientAccepts = false;
};

}  // namespace TovelGames::Framework::Services::Compliance

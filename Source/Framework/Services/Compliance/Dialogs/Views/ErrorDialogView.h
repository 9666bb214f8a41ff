#pragma once
// The error screen: title, body and the OK button, which takes clicks while the view is switched on.

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorType.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class ErrorDialogView final : public ViewAbstract {
 public:
  // Fills the view object with the screen's elements and returns its view.
  static stavo::Ref<ErrorDialogView> Build(stavo::SceneObject& viewObject);

  // Raised by the OK button.
  sys::Event<>& OnDismiss() { return _onDismiss; }
  // Takes effect at the next Localize.
  void SetErrorType(ErrorType errorType) { _errorType = errorType; }
  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::TextLabel> errorTitle;
  stavo::Ref<stavo::TextLabel> errorBody;
  stavo::Ref<stavo::Button> okButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {errorBody}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {errorTitle}; }

 private:
  sys::Event<> _onDismiss;
  ErrorType _errorType = ErrorType::Default;
};

}  // namespace TovelGames::Framework::Services::Compliance

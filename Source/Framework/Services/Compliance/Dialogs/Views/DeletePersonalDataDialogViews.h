#pragma once
// The three screens of the delete-my-data flow: the first question, the stronger second one and the
// data-deleted notice. Each takes button clicks while it is switched on; yes answers, cancel, close
// and OK dismiss.

#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

// What the delete-my-data dialog listens to on any of its screens.
class DeletePersonalDataDialogViewAbstract : public ViewAbstract {
 public:
  sys::Event<>& OnConfirmed() { return _onConfirmed; }
  sys::Event<>& OnDeleteRequested() { return _onDeleteRequested; }
  sys::Event<>& OnDismissed() { return _onDismissed; }

 protected:
  sys::Event<> _onConfirmed;
  sys::Event<> _onDeleteRequested;
  sys::Event<> _onDismissed;
};

// A question screen: title, body, the question, yes, cancel and close.
class DeletePersonalDataQuestionViewAbstract : public DeletePersonalDataDialogViewAbstract {
 public:
  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::TextLabel> title;
  stavo::Ref<stavo::TextLabel> body;
  stavo::Ref<stavo::TextLabel> confirmationBody;
  stavo::Ref<stavo::Button> yesButton;
  stavo::Ref<stavo::Button> cancelButton;
  stavo::Ref<stavo::Button> closeButton;

 protected:
  struct TextKeys {
    std::string_view title;
    std::string_view body;
    std::string_view question;
    std::string_view yes;
    std::string_view cancel;
  };

  template <class TView>
  static stavo::Ref<TView> BuildQuestion(stavo::SceneObject& viewObject) {
    auto view = viewObject.template AddComponent<TView>();
    view->AddQuestionElements(viewObject);
    return view;
  }

  virtual TextKeys Keys() const = 0;
  // The event the yes button raises.
  virtual sys::Event<>& YesEvent() = 0;
  void OnEnable() override;
  void OnDisable() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {body, confirmationBody}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {title}; }

 private:
  void AddQuestionElements(stavo::SceneObject& viewObject);
};

class DeletePersonalDataDialogView final : public DeletePersonalDataQuestionViewAbstract {
 public:
  static stavo::Ref<DeletePersonalDataDialogView> Build(stavo::SceneObject& viewObject) {
    return BuildQuestion<DeletePersonalDataDialogView>(viewObject);
  }

 protected:
  TextKeys Keys() const override;
  sys::Event<>& YesEvent() override { return _onDeleteRequested; }
};

class DeletePersonalDataConfirmationDialogView final : public DeletePersonalDataQuestionViewAbstract {
 public:
  static stavo::Ref<DeletePersonalDataConfirmationDialogView> Build(stavo::SceneObject& viewObject) {
    return BuildQuestion<DeletePersonalDataConfirmationDialogView>(viewObject);
  }

 protected:
  TextKeys Keys() const override;
  sys::Event<>& YesEvent() override { return _onConfirmed; }
};

// The data-deleted notice: title, body and OK.
class DeletePersonalDataSuccessDialogView final : public DeletePersonalDataDialogViewAbstract {
 public:
  static stavo::Ref<DeletePersonalDataSuccessDialogView> Build(stavo::SceneObject& viewObject);
  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::TextLabel> title;
  stavo::Ref<stavo::TextLabel> body;
  stavo::Ref<stavo::Button> okButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {body}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {title}; }
};

}  // namespace TovelGames::Framework::Services::Compliance

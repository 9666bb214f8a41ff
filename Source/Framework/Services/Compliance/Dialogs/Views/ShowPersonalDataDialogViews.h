#pragma once
// The three screens of the show-my-data flow: the e-mail screen, the code screen and the success
// notice. Each takes button clicks while it is switched on. An error line on the input screens shows
// after a refused submit and hides again once the player has changed the text.

#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TextInputField.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

// What the show-my-data dialog listens to on any of its screens.
class ShowPersonalDataDialogViewAbstract : public ViewAbstract {
 public:
  sys::Event<>& OnDismiss() { return _onDismiss; }
  sys::Event<const std::string&>& OnSubmitEmail() { return _onSubmitEmail; }
  // None when the typed address does not pass the check.
  sys::Event<const std::optional<std::string>&>& OnEnterCode() { return _onEnterCode; }
  sys::Event<const std::string&>& OnSubmitCode() { return _onSubmitCode; }
  sys::Event<>& OnRequestNewCode() { return _onRequestNewCode; }

 protected:
  sys::Event<> _onDismiss;
  sys::Event<const std::string&> _onSubmitEmail;
  sys::Event<const std::optional<std::string>&> _onEnterCode;
  sys::Event<const std::string&> _onSubmitCode;
  sys::Event<> _onRequestNewCode;
};

// An input screen: title, body, the field with its label, an error line, a second action, submit and
// close.
class ShowPersonalDataInputViewAbstract : public ShowPersonalDataDialogViewAbstract {
 public:
  // How long the error line stays at least, in milliseconds, before a changed text hides it.
  static constexpr float TickIntervalPeriodInMs = 500.0f;

  void Localize(ILocalization& localization) override;
  bool IsErrorShown() const;

  stavo::Ref<stavo::TextLabel> title;
  stavo::Ref<stavo::TextLabel> body;
  stavo::Ref<stavo::TextLabel> fieldTitle;
  stavo::Ref<TextInputField> inputField;
  stavo::Ref<stavo::Button> secondaryButton;
  stavo::Ref<stavo::Button> submitButton;
  stavo::Ref<stavo::Button> closeButton;
  stavo::Ref<stavo::TextLabel> errorMessage;

 protected:
  struct TextKeys {
    std::string_view title;
    std::string_view body;
    std::string_view fieldTitle;
    std::string_view secondary;
    std::string_view submit;
    std::string_view errorLine;
  };

  template <class TView>
  static stavo::Ref<TView> BuildInput(stavo::SceneObject& viewObject) {
    auto view = viewObject.template AddComponent<TView>();
    view->AddInputElements(viewObject);
    return view;
  }

  virtual TextKeys Keys() const = 0;
  virtual void OnSubmit() = 0;
  virtual void OnSecondary() = 0;
  std::string InputText() const;
  void ShowError(bool shown);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void AddInputElements(stavo::SceneObject& viewObject);

  std::string _lastSeenText;
  float _tickIntervalTimeInMs = 0.0f;
};

// Submit sends a checked address; enter code goes to code entry with the address when it passes.
class ShowPersonalDataDialogView final : public ShowPersonalDataInputViewAbstract {
 public:
  static stavo::Ref<ShowPersonalDataDialogView> Build(stavo::SceneObject& viewObject) {
    return BuildInput<ShowPersonalDataDialogView>(viewObject);
  }

 protected:
  TextKeys Keys() const override;
  void OnSubmit() override;
  void OnSecondary() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {body}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {title}; }
};

// Submit sends any non-empty code as typed; the second action asks for a new code.
class ShowPersonalDataConfirmationDialogView final : public ShowPersonalDataInputViewAbstract {
 public:
  static stavo::Ref<ShowPersonalDataConfirmationDialogView> Build(stavo::SceneObject& viewObject) {
    return BuildInput<ShowPersonalDataConfirmationDialogView>(viewObject);
  }

 protected:
  TextKeys Keys() const override;
  void OnSubmit() override;
  void OnSecondary() override { _onRequestNewCode.Raise(); }
  // The reverse of the other screens.
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {title}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {body}; }
};

// Title, body and OK, which dismisses.
class ShowPersonalDataSuccessDialogView final : public ShowPersonalDataDialogViewAbstract {
 public:
  static stavo::Ref<ShowPersonalDataSuccessDialogView> Build(stavo::SceneObject& viewObject);
  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::TextLabel> successTitle;
  stavo::Ref<stavo::TextLabel> successBody;
  stavo::Ref<stavo::Button> okButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {successBody}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {successTitle}; }
};

}  // namespace TovelGames::Framework::Services::Compliance

#pragma once
// The two CCPA screens: the consent screen (turn relevant ads off or on, or close) and its
// confirmation variant (confirm, or go back). Their texts follow whether data sharing is on.

#include <optional>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class CCPAConsentViewBase : public ViewAbstract {
 public:
  // The keys one state of the screen shows; a button without a key keeps its caption.
  struct Texts {
    std::string_view title;
    std::string_view body;
    std::string_view toggleCaption;
    std::optional<std::string_view> leaveCaption;
  };

  // The player leaves without changing anything.
  sys::Event<>& OnDismiss() { return _onDismiss; }
  // The player asks to flip the choice.
  sys::Event<>& OnToggleConsent() { return _onToggleConsent; }
  // Selected: data sharing is on. Takes effect at the next Localize.
  void SetConsentSelected(bool selected) { _isConsentSelected = selected; }
  void Localize(ILocalization& localization) final;

  stavo::Ref<stavo::TextLabel> ccpaConsentTitle;
  stavo::Ref<stavo::TextLabel> ccpaConsentBody;

 protected:
  CCPAConsentViewBase() = default;

  // Lays out title, body and the two buttons.
  void BuildElements(stavo::SceneObject& viewObject, std::string_view toggleName, std::string_view leaveName);
  virtual Texts TextsFor(bool selected) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {ccpaConsentBody}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {ccpaConsentTitle}; }

  stavo::Ref<stavo::Button> _toggleButton;
  stavo::Ref<stavo::Button> _leaveButton;

 private:
  sys::Event<> _onDismiss;
  sys::Event<> _onToggleConsent;
  bool _isConsentSelected = false;
};

class CCPAConsentDialogView final : public CCPAConsentViewBase {
 public:
  static stavo::Ref<CCPAConsentDialogView> Build(stavo::SceneObject& viewObject);

  const stavo::Ref<stavo::Button>& okButton() const { return _toggleButton; }
  const stavo::Ref<stavo::Button>& closeButton() const { return _leaveButton; }

 protected:
  Texts TextsFor(bool selected) const override;
};

class CCPAConsentConfirmationDialogView final : public CCPAConsentViewBase {
 public:
  static stavo::Ref<CCPAConsentConfirmationDialogView> Build(stavo::SceneObject& viewObject);

  const stavo::Ref<stavo::Button>& confirmButton() const { return _toggleButton; }
  const stavo::Ref<stavo::Button>& cancelButton() const { return _leaveButton; }

 protected:
  Texts TextsFor(bool selected) const override;
};

}  // namespace TovelGames::Framework::Services::Compliance

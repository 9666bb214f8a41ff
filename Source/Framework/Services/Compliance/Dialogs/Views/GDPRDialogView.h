#pragma once
// The built-in GDPR consent screen: title, body with the ads-policy link, and one of two footers: at
// boot "Agree"/"Decline", from the privacy settings an on/off switch confirmed by "Ok".

#include <optional>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SwitchButton.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class GDPRDialogView final : public ViewAbstract {
 public:
  using ConsentStatus = Adapter::ConsentStatus;

  // Fills the view object with the screen's elements and returns its view.
  static stavo::Ref<GDPRDialogView> Build(stavo::SceneObject& viewObject);

  // The player's answer.
  sys::Event<ConsentStatus>& OnConsent() { return _onConsent; }
  // The status the dialog opens with; Accept switches the switch on.
  void SetConsentStatus(ConsentStatus status);
  // Shows the "Agree"/"Decline" footer when true, else the "Ok" one.
  void SetAllowDeny(bool allowDeny);
  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::TextLabel> consentTitle;
  // The body is the content of the scroll view.
  stavo::Ref<stavo::ScrollRect> consentScrollView;
  stavo::Ref<stavo::TextLabel> consentBody;
  stavo::Ref<stavo::SceneObject> footerAllowDeny;
  stavo::Ref<stavo::Button> acceptButton;
  stavo::Ref<stavo::Button> denyButton;
  stavo::Ref<stavo::SceneObject> footerOk;
  stavo::Ref<stavo::Button> okButton;
  stavo::Ref<SwitchButton> consentChangeStatusButton;
  stavo::Ref<stavo::SceneObject> consentStatusTitle;
  DialogRootViewController::Image logo;
  stavo::Ref<stavo::Image> logoImage;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {consentBody}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {consentTitle}; }

 private:
  void ApplyStatus(ConsentStatus status);
  void ShowStatusWord(ConsentStatus status);

  sys::Event<ConsentStatus> _onConsent;
  ConsentStatus _status = ConsentStatus::NoResponse;
  // What the switch was turned to since the view became active.
  std::optional<ConsentStatus> _pendingStatus;
  bool _allowDeny = false;
  ILocalization* _localization = nullptr;
  std::optional<sys::SubscriptionId> _toggleSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance

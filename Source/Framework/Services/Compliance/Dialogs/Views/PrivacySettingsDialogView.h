#pragma once
// The privacy settings screen: six route buttons and a close button, each taking clicks while the
// view is switched on. The consent buttons show by the regimes given, and the view's height follows
// the number of buttons shown.

#include <array>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogRouteNames.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class PrivacySettingsDialogView final : public ViewAbstract {
 public:
  static stavo::Ref<PrivacySettingsDialogView> Build(stavo::SceneObject& viewObject);

  sys::Event<DialogRouteNames>& OnDialogRoute() { return _onDialogRoute; }
  sys::Event<>& OnDismiss() { return _onDismiss; }
  // Shows or hides the consent buttons and lays the view out again.
  void SetFeatures(bool isGDPREnabled, bool isCCPAEnabled);
  // Picks the CCPA button's caption at the next Localize.
  void SetCCPAConsentSelected(bool isConsentSelected) { _isCCPAConsentSelected = isConsentSelected; }
  void Localize(ILocalization& localization) override;

  stavo::Ref<stavo::Button> termsOfServiceButton;
  stavo::Ref<stavo::Button> privacySettingsButton;
  stavo::Ref<stavo::Button> changeCCPAConsentButton;
  stavo::Ref<stavo::Button> changeGDPRConsentStatusButton;
  stavo::Ref<stavo::Button> deleteMyDataButton;
  stavo::Ref<stavo::Button> showMyDataButton;
  stavo::Ref<stavo::Button> closeButton;
  DialogRootViewController::Image logo;
  stavo::Ref<stavo::Image> logoImage;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct RouteButton {
    stavo::Ref<stavo::Button> button;
    DialogRouteNames route;
  };

  std::array<RouteButton, 6> RouteButtons() const;
  void ReLayout();

  sys::Event<DialogRouteNames> _onDialogRoute;
  sys::Event<> _onDismiss;
  bool _isGDPREnabled = false;
  bool _isCCPAEnabled = false;
  bool _isCCPAConsentSelected = false;
};

}  // namespace TovelGames::Framework::Services::Compliance

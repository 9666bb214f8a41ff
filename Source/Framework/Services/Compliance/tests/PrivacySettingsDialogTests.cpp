// The privacy settings menu: routes as success results, the close button as a dismissal, the consent
// buttons and the height by the regimes that apply, and the CCPA caption by the consent.

#include <gtest/gtest.h>

#include <optional>

#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/PrivacySettingsDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/tests/PrivacyDialogTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using namespace DialogTesting;
using Adapter::ConsentStatus;

// Fixture for the settings menu. The base class supplies the manager, the funnel and Step, and a
// test reads the outcome from `route`, which stays empty until the manager reports a result.
class PrivacySettingsDialogTest : public PrivacyDialogTest {
 protected:
  // The callback keeps just the route name of the result. Consent defaults to NoResponse because
  // the CCPA caption test is the one that varies it.
  void Open(bool gdpr, bool ccpa, ConsentStatus consent = ConsentStatus::NoResponse) {
    manager->EnqueuePrivacySettingsDialog(
        gdpr, ccpa, consent, [this](const PrivacySettingsDialogResult& result) { route = result.DialogRouteName(); },
        false);
  }
  PrivacySettingsDialogView& View() { return ViewIn<PrivacySettingsDialogView>(DialogViewSlot::PrivacySettingsDialog); }
  static bool Shown(const stavo::Ref<stavo::Button>& button) { return button->GetSceneObject().ActiveSelf(); }
  static stavo::Vector2 Position(const stavo::Ref<stavo::Button>& button) {
    return button->GetSceneObject().GetComponent<stavo::RectTransform>()->anchoredPosition();
  }
  float Height() { return View().GetSceneObject().GetComponent<stavo::RectTransform>()->sizeDelta().y; }

  std::optional<DialogRouteNames> route;
};

TEST_F(PrivacySettingsDialogTest, EachButtonIsItsRouteAndCloseIsADismissal) {
  Open(true, true);
  // The buttons are taken from the first opened view and clicked again after later openings, so
  // the test also relies on a reopened dialog showing the same button objects.
  const std::vector<std::pair<stavo::Ref<stavo::Button>, DialogRouteNames>> buttons = {
      {View().termsOfServiceButton, DialogRouteNames::TOS},
      {View().privacySettingsButton, DialogRouteNames::PrivacySettings},
      {View().changeCCPAConsentButton, DialogRouteNames::CCPAConsent},
      {View().changeGDPRConsentStatusButton, DialogRouteNames::GDPRConsent},
      {View().deleteMyDataButton, DialogRouteNames::DeletePersonalData},
      {View().showMyDataButton, DialogRouteNames::ShowPersonalData}};
  for (const auto& [button, expected] : buttons) {
    SCOPED_TRACE(static_cast<int>(expected));
    route.reset();
    // A click closes the dialog, so each later pass must open it again. The first pass uses the
    // dialog opened above the table.
    if (manager->Current() == nullptr) Open(true, true);
    EXPECT_TRUE(button->Click());
    Step();
    EXPECT_EQ(route, expected);
    EXPECT_EQ(manager->Current(), nullptr);
  }
  // The loop has already written funnel lines of its own. They are cleared so that the exact
  // comparison below covers one opening and one dismissal.
  funnel->lines.clear();
  route.reset();
  Open(true, true);
  EXPECT_TRUE(View().closeButton->Click());
  Step();
  EXPECT_FALSE(route.has_value());
  EXPECT_EQ(manager->Current(), nullptr);
  EXPECT_EQ(funnel->lines, (std::vector<std::string>{"opened privacy_settings", "dismissed privacy_settings"}));
}

TEST_F(PrivacySettingsDialogTest, TheConsentButtonsAndTheHeightFollowTheRegimes) {
  struct Case {
    bool gdpr;
    bool ccpa;
    float height;
    float ccpaY;
  };
  // The height is 560 plus 100 for each consent button: 560 with none, 660 with one, 760 with
  // both. A `ccpaY` of 0 is a filler for cases without that button and is not compared.
  for (const Case& c : {Case{true, true, 760, 328}, Case{false, true, 660, 220}, Case{true, false, 660, 0},
                        Case{false, false, 560, 0}}) {
    SCOPED_TRACE(std::to_string(c.gdpr) + std::to_string(c.ccpa));
    Open(c.gdpr, c.ccpa);
    EXPECT_EQ(Shown(View().changeGDPRConsentStatusButton), c.gdpr);
    EXPECT_EQ(Shown(View().changeCCPAConsentButton), c.ccpa);
    EXPECT_EQ(Height(), c.height);
    if (c.ccpa) {
      // Alone, the CCPA button takes the place at 220. When the GDPR button is there too, that one
      // keeps 220 and the CCPA button moves to 328.
      EXPECT_EQ(Position(View().changeCCPAConsentButton).y, c.ccpaY);
    }
    if (c.gdpr) {
      EXPECT_EQ(Position(View().changeGDPRConsentStatusButton).y, 220);
    }
    EXPECT_TRUE(Shown(View().termsOfServiceButton) && Shown(View().showMyDataButton));
    // The dialog is closed and the manager stepped so that the next case does not open on top of
    // this one.
    manager->Dismiss();
    Step();
  }
}

TEST_F(PrivacySettingsDialogTest, TheCCPACaptionTellsWhatPressingItWouldDo) {
  for (const ConsentStatus consent : {ConsentStatus::Accept, ConsentStatus::Deny, ConsentStatus::NoResponse}) {
    SCOPED_TRACE(static_cast<int>(consent));
    Open(false, true, consent);
    const std::string caption = DialogViewLayout::ChildText(View().changeCCPAConsentButton->GetSceneObject())->text();
    // Only Accept offers the opt-out. Deny and NoResponse share the other caption, so a player who
    // never answered is treated here like one who refused.
    EXPECT_EQ(caption, consent == ConsentStatus::Accept ? "DO NOT SELL OR SHARE MY PERSONAL INFORMATION"
                                                        : "ENABLE DATA SHARING");
    manager->Dismiss();
    Step();
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance

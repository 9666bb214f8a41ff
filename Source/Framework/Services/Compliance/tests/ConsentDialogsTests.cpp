// The GDPR consent dialog in both layouts, the consent-management platform's screens as queued dialogs,
// and the CCPA consent dialogs, each shown through the dialog queue over the compliance UI template.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/UI/ContentSizeFitter.h"
#include "Source/Framework/Services/Compliance/Dialogs/CCPAConsentDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/GDPRDialog.h"
#include "Source/Framework/Services/Compliance/tests/ConsentTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::ConsentTesting {
namespace {

using Adapter::ConsentStatus;

// Puts consent dialogs on the shared queue and checks what reaches the caller, the view and the
// funnel. Each fixture enqueues a dialog with a callback that appends to a vector. The test then
// finds the view in its template slot, or lets the scripted platform answer, presses a button and
// runs a frame before the next dialog goes in. Views belong to one template instance per test, so
// openings in a loop meet the same view object again, with whatever state the previous round left
// in it.
class GDPRDialogTest : public ConsentTest {
 protected:
  // allowDeny picks the layout: true gives the Agree and Decline footer, false the switch with OK.
  // The queue is empty when the tests call this, so the view can be inspected at once, without a
  // frame in between.
  GDPRDialogView& Open(ConsentStatus consent, bool allowDeny) {
    dialogs->EnqueueGDPRDialog(
        consent, [this](const GDPRConsentDialogResult& result) { answers.push_back(result.Consent()); }, allowDeny);
    return ViewIn<GDPRDialogView>(DialogViewSlot::GdprConsentDialog);
  }
  // The word ON or OFF is a child label of the status title, not the title's own text, so the
  // title must have such a child.
  static std::string StatusWord(GDPRDialogView& view) {
    return DialogViewLayout::ChildText(*view.consentStatusTitle)->text();
  }

  // Grows by one entry for each answered dialog, in order, and is not cleared between rounds of a
  // loop.
  std::vector<ConsentStatus> answers;
};

TEST_F(GDPRDialogTest, TheBootLayoutAnswersWithThePressedButton) {
  for (const bool agree : {true, false}) {
    SCOPED_TRACE(agree ? "Agree" : "Decline");
    GDPRDialogView& view = Open(ConsentStatus::NoResponse, true);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_TRUE(view.footerAllowDeny->ActiveSelf());
    EXPECT_FALSE(view.footerOk->ActiveSelf());
    EXPECT_EQ(Caption(view.acceptButton), "Agree");
    EXPECT_EQ(Caption(view.denyButton), "Decline");
    EXPECT_NE(view.consentBody->text().find("Qalvi"), std::string::npos) << "the company name is filled in";
    // Visibility is checked before the frame runs, so the click itself has to hide the view.
    EXPECT_TRUE((agree ? view.acceptButton : view.denyButton)->Click());
    EXPECT_FALSE(view.IsVisible());
    Step();
  }
  EXPECT_EQ(answers, (std::vector<ConsentStatus>{ConsentStatus::Accept, ConsentStatus::Deny}));
  // RecordingFunnel leaves out dialogs whose options are NoTracking, so an empty list after two
  // rounds means that neither an opening nor a dismissal was recorded.
  EXPECT_TRUE(funnel->dialogs.empty()) << "the regime reports its own funnel";
}

TEST_F(GDPRDialogTest, TheBodyGrowsDownFromTheTopOfItsScrollViewWhichTakesItsExtentAtOnce) {
  GDPRDialogView& view = Open(ConsentStatus::NoResponse, true);
  // The sizes below are read after a frame, which gives the layout its chance to fit the body to
  // the text.
  Step();
  const auto body = view.consentBody->GetSceneObject().GetComponent<stavo::RectTransform>();
  EXPECT_TRUE(view.consentBody->GetSceneObject().GetComponent<stavo::ContentSizeFitter>());
  // Pivot and both vertical anchors at 1 pin the top edge, so extra height can only extend
  // downwards.
  EXPECT_EQ(body->pivot().y, 1);
  EXPECT_EQ(body->anchorMin().y, 1);
  EXPECT_EQ(body->anchorMax().y, 1);
  EXPECT_EQ(view.consentScrollView->content(), body);
  EXPECT_FLOAT_EQ(body->size().y, view.consentBody->preferredHeight());
  // Asked for a position below the range, the view shows the end of the text, or its top when it fits.
  const float hidden = body->size().y - view.consentScrollView->viewport()->size().y;
  // A body 900 high in a viewport of 600 hides 300, so it sits moved up by 300 with its last 600
  // showing. A body 400 high gives -200, which max turns into 0: the text stays at its top.
  EXPECT_NEAR(body->anchoredPosition().y, std::max(hidden, 0.0f), 0.5f);
}

TEST_F(GDPRDialogTest, TheSettingsLayoutAnswersWithTheSwitchConfirmedByOk) {
  struct Case {
    const char* name;
    ConsentStatus opened;
    int switchClicks;
    ConsentStatus expected;
  };
  // An untouched switch returns the status the dialog was opened with. NoResponse therefore stays
  // NoResponse and does not become Deny, although the switch reads OFF for both.
  const Case cases[] = {
      {"accepted, untouched", ConsentStatus::Accept, 0, ConsentStatus::Accept},
      {"accepted, switched off", ConsentStatus::Accept, 1, ConsentStatus::Deny},
      {"accepted, switched off and on", ConsentStatus::Accept, 2, ConsentStatus::Accept},
      {"no answer yet, untouched", ConsentStatus::NoResponse, 0, ConsentStatus::NoResponse},
      {"denied, untouched", ConsentStatus::Deny, 0, ConsentStatus::Deny},
      {"denied, switched on", ConsentStatus::Deny, 1, ConsentStatus::Accept},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    GDPRDialogView& view = Open(test.opened, false);
    EXPECT_TRUE(view.footerOk->ActiveSelf());
    EXPECT_FALSE(view.footerAllowDeny->ActiveSelf());
    // Accept alone opens the switch on; NoResponse and Deny look the same to the player.
    const bool on = test.opened == ConsentStatus::Accept;
    EXPECT_EQ(view.consentChangeStatusButton->IsChecked(), on);
    EXPECT_EQ(StatusWord(view), on ? "ON" : "OFF");
    for (int click = 0; click < test.switchClicks; ++click) {
      // Pressing the Button on the switch's own object takes the player's path, which calling
      // SetIsChecked would bypass.
      ASSERT_TRUE(view.consentChangeStatusButton->GetSceneObject().GetComponent<stavo::Button>()->Click());
    }
    // An odd number of clicks leaves the word flipped. After two clicks it should be back where it
    // began, and that case is judged by the answer alone.
    if (test.switchClicks % 2 == 1) {
      EXPECT_EQ(StatusWord(view), on ? "OFF" : "ON");
    }
    ASSERT_TRUE(view.okButton->Click());
    Step();
    // Stops the test before back() is called on an empty vector, which would be undefined
    // behaviour.
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), test.expected);
    // The template's switch is reused: put it back off for the next case.
    view.consentChangeStatusButton->SetIsChecked(false);
  }
}

TEST_F(GDPRDialogTest, TheSwitchSlidesItsHandleBetweenItsBackgrounds) {
  GDPRDialogView& view = Open(ConsentStatus::Deny, false);
  SwitchButton& toggle = *view.consentChangeStatusButton;
  // The dialog opened with Deny, so the switch starts off and both calls are real changes. No
  // frame runs before the checks: handle and backgrounds must follow within the call.
  toggle.SetIsChecked(true);
  EXPECT_EQ(toggle.handle->anchoredPosition().x, SwitchButton::HandleOnX);
  EXPECT_TRUE(toggle.backgroundOn->ActiveSelf());
  EXPECT_FALSE(toggle.backgroundOff->ActiveSelf());
  toggle.SetIsChecked(false);
  EXPECT_EQ(toggle.handle->anchoredPosition().x, SwitchButton::HandleOffX);
  EXPECT_FALSE(toggle.backgroundOn->ActiveSelf());
  EXPECT_TRUE(toggle.backgroundOff->ActiveSelf());
}

// No template view is looked up in these tests: the scripted service plays the platform's screen,
// and its Answer() plays the player.
class CMPDialogTest : public ConsentTest {
 protected:
  // Names of the callbacks that ran, in order, so a missing, doubled or wrong callback shows up in
  // the comparison.
  std::vector<std::string> journal;
};

TEST_F(CMPDialogTest, TheBootScreenEndsInTheDismissalWhetherLeftOrNotShown) {
  for (const bool initialized : {true, false}) {
    SCOPED_TRACE(initialized ? "shown and left" : "not initialised");
    // With false the scripted service reports failure from inside the enqueue call, so there is
    // nothing left to answer. The boot dialog has one callback only, which must run for that
    // outcome too.
    cmp->initialized = initialized;
    dialogs->EnqueueCMPDialog(cmp, [this] { journal.push_back("dismissed"); });
    // Holds in both rounds, because the service logs the request before it looks at its
    // initialised flag.
    EXPECT_EQ(cmp->shown.back(), "consent");
    if (initialized) {
      EXPECT_NE(dialogs->Current(), nullptr) << "the queue waits for the platform";
      cmp->Answer(true);
    }
    Step();
    EXPECT_EQ(dialogs->Current(), nullptr);
  }
  // One entry per round; a callback run twice would make the list longer.
  EXPECT_EQ(journal, (std::vector<std::string>{"dismissed", "dismissed"}));
}

TEST_F(CMPDialogTest, TheSettingsScreenThatCannotBeShownReportsOnlyTheFailure) {
  cmp->initialized = false;
  dialogs->EnqueueCMPSettingsDialog(
      cmp, [this] { journal.push_back("dismissed"); }, [this] { journal.push_back("failed"); });
  Step();
  EXPECT_EQ(cmp->shown, (std::vector<std::string>{"settings"}));
  EXPECT_EQ(journal, (std::vector<std::string>{"failed"}));

  // The second half checks the opposite outcome on the same journal, so the earlier "failed" stays
  // in front of the new entry.
  cmp->initialized = true;
  dialogs->EnqueueCMPSettingsDialog(
      cmp, [this] { journal.push_back("dismissed"); }, [this] { journal.push_back("failed"); });
  cmp->Answer(true);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"failed", "dismissed"}));
}

class CCPADialogTest : public ConsentTest {
 protected:
  // Both dialogs take the same callback type, and the tests keep only the result type, since that
  // is what they compare.
  void Open(ConsentStatus consent, bool confirmation) {
    auto onResult = [this](const CCPAConsentDialogResult& result) { results.push_back(result.GetResultType()); };
    if (confirmation) {
      dialogs->EnqueueCCPAConsentConfirmationDialog(consent, onResult);
    } else {
      dialogs->EnqueueCCPAConsentDialog(consent, onResult);
    }
  }

  // Stays empty when a dialog closes without calling back, which is how closing and going back are
  // told from confirming.
  std::vector<ResultType> results;
};

TEST_F(CCPADialogTest, TheTextsFollowWhetherSharingIsOn) {
  struct Case {
    ConsentStatus consent;
    const char* button;
    const char* body;
  };
  // The status passed in is the current one and the button offers the opposite. NoResponse counts
  // as sharing being off, so it gets the same texts as Deny.
  const Case cases[] = {
      {ConsentStatus::Accept, "Turn OFF relevant ads", "CCPA_DontSellMyPersonalInformation_Body"},
      {ConsentStatus::Deny, "Turn ON relevant ads", "CCPA_EnableLimitedDataSharing_Body"},
      {ConsentStatus::NoResponse, "Turn ON relevant ads", "CCPA_EnableLimitedDataSharing_Body"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.button);
    Open(test.consent, false);
    auto& view = ViewIn<CCPAConsentDialogView>(DialogViewSlot::CcpaConsentDialog);
    EXPECT_EQ(Caption(view.okButton()), test.button);
    EXPECT_EQ(view.ccpaConsentBody->text(), localization->GetDefault(test.body));
    // The equality above would also hold if both texts were empty.
    EXPECT_FALSE(view.ccpaConsentBody->text().empty());
    ASSERT_TRUE(view.okButton()->Click());
    Step();
  }
  EXPECT_EQ(results, (std::vector<ResultType>(3, ResultType::Success)));
  // Three dialogs, each opened and dismissed, make six entries.
  EXPECT_EQ(funnel->dialogs.size(), 6u);
  EXPECT_EQ(funnel->dialogs.front(), "opened ccpa_consent_notice");
  EXPECT_EQ(funnel->dialogs.back(), "dismissed ccpa_consent_notice");
}

TEST_F(CCPADialogTest, ClosingGivesNoResult) {
  Open(ConsentStatus::Accept, false);
  auto& view = ViewIn<CCPAConsentDialogView>(DialogViewSlot::CcpaConsentDialog);
  ASSERT_TRUE(view.closeButton()->Click());
  Step();
  EXPECT_EQ(dialogs->Current(), nullptr);
  // The dismissal is still tracked below, although the caller hears nothing.
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(funnel->dialogs, (std::vector<std::string>{"opened ccpa_consent_notice", "dismissed ccpa_consent_notice"}));
}

TEST_F(CCPADialogTest, TheConfirmationConfirmsOrGoesBack) {
  Open(ConsentStatus::Accept, true);
  auto& view = ViewIn<CCPAConsentConfirmationDialogView>(DialogViewSlot::CcpaConsentConfirmationDialog);
  EXPECT_EQ(Caption(view.confirmButton()), "Confirm");
  EXPECT_EQ(Caption(view.cancelButton()), "Back");
  EXPECT_EQ(view.ccpaConsentBody->text(),
            localization->GetDefault("CCPA_DontSellMyPersonalInformationConfirmation_Body"));
  ASSERT_TRUE(view.cancelButton()->Click());
  Step();
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(funnel->dialogs.front(), "opened ccpa_consent_confirmation");
  Open(ConsentStatus::Deny, true);
  // The reference was taken for the first opening and is read again here: the second dialog fills
  // the same view in the same slot.
  EXPECT_EQ(view.ccpaConsentBody->text(), localization->GetDefault("CCPA_EnableLimitedDataSharingConfirmation_Body"));
  ASSERT_TRUE(view.confirmButton()->Click());
  Step();
  // Two dialogs but one result, because going back added none.
  EXPECT_EQ(results, (std::vector<ResultType>{ResultType::Success}));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::ConsentTesting

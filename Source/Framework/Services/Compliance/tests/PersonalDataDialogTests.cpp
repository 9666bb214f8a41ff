// The delete-my-data and show-my-data screens: what each button reports, the e-mail check, the error
// line of the input screens, and the offline return through the connection error.

#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/InputField.h"
#include "Source/Framework/Services/Compliance/Dialogs/DeletePersonalDataDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ShowPersonalDataDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/EmailAddressCheck.h"
#include "Source/Framework/Services/Compliance/tests/PrivacyDialogTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using namespace DialogTesting;

// Turns the answers of the dialogs into something a test can compare: the delete screens write to
// the journal, while the show screens leave their latest result in a field.
class PersonalDataDialogTest : public PrivacyDialogTest {
 protected:
  // Writes the result type as its number, so a success reads "result 0".
  DialogManager::ResultCallback<Result> OnDeleteResult() {
    return [this](const Result& result) {
      journal.push_back("result " + std::to_string(static_cast<int>(result.GetResultType())));
    };
  }
  DialogManager::Callback OnDismiss() {
    return [this] { journal.push_back("dismissed"); };
  }
  DialogManager::ResultCallback<ShowPersonalDataDialogResult> OnShowResult() {
    return [this](const ShowPersonalDataDialogResult& result) { shown = result; };
  }
  static std::string Caption(const stavo::Ref<stavo::Button>& button) {
    return DialogViewLayout::ChildText(button->GetSceneObject())->text();
  }

  // Holds the last answer only. A test that expects a second one has to reset it or compare a
  // value that differs, because an old answer looks like a new one.
  std::optional<ShowPersonalDataDialogResult> shown;
};

TEST_F(PersonalDataDialogTest, YesOnEitherQuestionIsASuccessAndCancelOrCloseADismissal) {
  using Enqueue = void (DialogManager::*)(DialogManager::ResultCallback<Result>, DialogManager::Callback);
  // The question and its confirmation share a signature and a view base class, so one table of
  // member function pointer, slot and title runs the same steps on both.
  struct Case {
    Enqueue enqueue;
    DialogViewSlot slot;
    const char* title;
  };
  for (const Case& c : {Case{&DialogManager::EnqueueDeletePersonalDataDialog, DialogViewSlot::DeletePersonalDataDialog,
                             "DeleteMyData_Title"},
                        Case{&DialogManager::EnqueueDeletePersonalDataConfirmationDialog,
                             DialogViewSlot::DeletePersonalDataConfirmationDialog, "DeleteMyDataConfirmation_Title"}}) {
    SCOPED_TRACE(c.title);
    auto* view = platform->rootView->ViewObject(c.slot);
    for (const char* button : {"yes", "cancel", "close"}) {
      journal.clear();
      (manager.get()->*c.enqueue)(OnDeleteResult(), OnDismiss());
      auto& question = *view->GetComponent<DeletePersonalDataQuestionViewAbstract>();
      EXPECT_EQ(question.title->text(), localization->GetDefault(c.title));
      const std::string which = button;
      (which == "yes" ? question.yesButton : which == "cancel" ? question.cancelButton : question.closeButton)->Click();
      Step();
      // The journal holds exactly one entry: "yes" reports a result and no dismissal, while the
      // other two buttons dismiss and report no result.
      EXPECT_EQ(journal, (std::vector<std::string>{which == "yes" ? "result 0" : "dismissed"})) << which;
      EXPECT_EQ(manager->Current(), nullptr);
    }
  }
}

TEST_F(PersonalDataDialogTest, TheDeletedNoticeOnlyDismisses) {
  manager->EnqueueDeletePersonalDataSuccessDialog(OnDismiss());
  auto& notice = ViewIn<DeletePersonalDataSuccessDialogView>(DialogViewSlot::DeletePersonalDataSuccessDialog);
  EXPECT_EQ(Caption(notice.okButton), "OK");
  notice.okButton->Click();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"dismissed"}));
  // The notice offers no choice, yet the funnel records both its opening and its dismissal.
  EXPECT_EQ(funnel->lines, (std::vector<std::string>{"opened delete_my_data", "dismissed delete_my_data"}));
}

TEST_F(PersonalDataDialogTest, AScreenTypeOutsideTheThreeIsRefused) {
  // Built by hand and not through the queue, so the exception from Initialize arrives directly in
  // the test. The root view and the options have to be set before it.
  DeletePersonalDataDialog deleteDialog;
  deleteDialog.SetRootViewController(platform->rootView.Get());
  deleteDialog.SetOptions(DeletePersonalDataDialogOptions(static_cast<DeletePersonalDataDialogType>(7)));
  EXPECT_THROW(deleteDialog.Initialize(), sys::InvalidOperationException);
  ShowPersonalDataDialog showDialog;
  showDialog.SetRootViewController(platform->rootView.Get());
  showDialog.SetOptions(ShowPersonalDataDialogOptions(std::nullopt, static_cast<ShowPersonalDataDialogType>(3), false));
  // Caught by hand because the message is examined too: it has to contain the refused number.
  try {
    showDialog.Initialize();
    ADD_FAILURE() << "no exception";
  } catch (const sys::InvalidOperationException& error) {
    EXPECT_NE(std::string(error.what()).find("Cannot handle the Options.Type 3"), std::string::npos);
  }
}

TEST(EmailAddressCheckTest, AcceptsWhatTheAddressPatternAccepts) {
  struct Case {
    const char* email;
    bool valid;
  };
  // The cases mark the edges of the pattern. The part after the last dot passes with two, three or
  // four characters ("co", "d-e", "info") and fails with one or five. A letter outside ASCII is
  // accepted, a no-break space is not. The whole string has to match, so a trailing blank or dot
  // is refused and nothing is trimmed.
  for (const Case& c : {Case{"a@b.co", true}, Case{"first.last-name@mail-host.example.info", true},
                        Case{"jos\xC3\xA9@example.com", true}, Case{"a@bco", false}, Case{"a@b.abcde", false},
                        Case{"", false}, Case{"a b@c.de", false}, Case{"ab@c.de ", false}, Case{"@c.de", false},
                        Case{"a@.de", false}, Case{"a@b..de", false}, Case{"a@@b.de", false}, Case{"a@b.c", false},
                        Case{"a@b.de.", false}, Case{"a\xC2\xA0@b.de", false}, Case{"a@b_c.d-e", true}}) {
    EXPECT_EQ(EmailAddressCheck::IsValidEmail(c.email), c.valid) << c.email;
  }
}

class ShowPersonalDataDialogTest : public PersonalDataDialogTest {
 protected:
  ShowPersonalDataDialogView& EmailView() {
    return ViewIn<ShowPersonalDataDialogView>(DialogViewSlot::ShowPersonalDataDialog);
  }
  ShowPersonalDataConfirmationDialogView& CodeView() {
    return ViewIn<ShowPersonalDataConfirmationDialogView>(DialogViewSlot::ShowPersonalDataConfirmationDialog);
  }
};

TEST_F(ShowPersonalDataDialogTest, TheEmailScreenSubmitsOnlyACheckedAddress) {
  manager->EnqueueShowPersonalDataDialog(false, OnShowResult(), OnDismiss());
  EXPECT_FALSE(EmailView().IsErrorShown());
  // A refused address shows the error line and keeps the screen open without an answer. The same
  // screen then takes the corrected address, with no new enqueue.
  EmailView().inputField->SetText("not an address");
  EmailView().submitButton->Click();
  Step();
  EXPECT_TRUE(EmailView().IsErrorShown());
  EXPECT_FALSE(shown.has_value());

  EmailView().inputField->SetText("player@example.com");
  EmailView().submitButton->Click();
  Step();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->State(), ShowPersonalDataState::SubmitEmail);
  EXPECT_EQ(shown->Email(), "player@example.com");
}

TEST_F(ShowPersonalDataDialogTest, TheAddressThePlayerTypesIsTheOneSubmitted) {
  manager->EnqueueShowPersonalDataDialog(false, OnShowResult(), OnDismiss());
  // Goes through the engine's input field and not through SetText, so the path from key events to
  // the submitted address is covered.
  auto field = EmailView().inputField->GetSceneObject().GetComponent<stavo::InputField>();
  ASSERT_TRUE(field);
  field->ActivateInputField();
  // The text has one "m" too many. The backspace is sent a frame later, after the text has
  // arrived, and removes it: "comm" becomes "com".
  Host().Input().PushText("player@example.comm");
  Step();
  Host().Input().QueueKeyPress(stavo::KeyCode::Backspace);
  Step();
  EXPECT_EQ(EmailView().inputField->text(), "player@example.com");
  EmailView().submitButton->Click();
  Step();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->Email(), "player@example.com");
}

TEST_F(ShowPersonalDataDialogTest, EnterCodeGoesOnWithTheAddressOnlyWhenItPasses) {
  for (const char* typed : {"player@example.com", "no at sign"}) {
    SCOPED_TRACE(typed);
    // Without the reset the answer of the first round would satisfy the check in the second.
    shown.reset();
    manager->EnqueueShowPersonalDataDialog(false, OnShowResult(), {});
    EmailView().inputField->SetText(typed);
    EmailView().secondaryButton->Click();
    // Unlike the submit button, this one does not complain about a bad address. It goes on to the
    // code step and leaves the address out of the result, so "no at sign" gives EnterCode without
    // an e-mail.
    EXPECT_FALSE(EmailView().IsErrorShown());
    Step();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->State(), ShowPersonalDataState::EnterCode);
    EXPECT_EQ(shown->Email().has_value(), std::string(typed) == "player@example.com");
  }
}

TEST_F(ShowPersonalDataDialogTest, TheCodeScreenSendsAnyTypedCodeWithTheAddressOfItsOptions) {
  manager->EnqueueShowPersonalDataConfirmationDialog("sent@example.com", false, OnShowResult(), {});
  EXPECT_EQ(CodeView().title->text(), localization->GetDefault("Confirmation_Title"));
  // The field is still empty, and that is the one input refused here: the error line shows and the
  // screen stays. "123" then passes without any check of its form.
  CodeView().submitButton->Click();
  EXPECT_TRUE(CodeView().IsErrorShown());
  CodeView().inputField->SetText("123");
  CodeView().submitButton->Click();
  Step();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->State(), ShowPersonalDataState::SubmitCode);
  EXPECT_EQ(shown->Email(), "sent@example.com");
  EXPECT_EQ(shown->Code(), "123");

  manager->EnqueueShowPersonalDataConfirmationDialog("sent@example.com", false, OnShowResult(), {});
  CodeView().secondaryButton->Click();
  Step();
  // The earlier answer was SubmitCode, so this state can only come from the second screen. It
  // carries no address, although the screen was opened with one.
  EXPECT_EQ(shown->State(), ShowPersonalDataState::RequestNewCode);
  EXPECT_FALSE(shown->Email().has_value());
}

TEST_F(ShowPersonalDataDialogTest, TheErrorLineHidesHalfASecondAfterTheTextChanged) {
  manager->EnqueueShowPersonalDataDialog(false, OnShowResult(), {});
  EmailView().submitButton->Click();
  ASSERT_TRUE(EmailView().IsErrorShown());
  // Longer than the half second, but the delay counts from a change of the text and not from the
  // appearance of the error.
  Host().Step(0.6);
  EXPECT_TRUE(EmailView().IsErrorShown());  // the text has not changed
  EmailView().inputField->SetText("p");
  Host().Step(0.2);
  EXPECT_TRUE(EmailView().IsErrorShown());
  // 0.2 and 0.4 seconds make 0.6 since the change, which is past the half second; at 0.2 the line
  // was still there.
  Host().Step(0.4);
  EXPECT_FALSE(EmailView().IsErrorShown());
}

TEST_F(ShowPersonalDataDialogTest, TheSuccessScreenOnlyDismisses) {
  manager->EnqueueShowPersonalDataSuccessDialog(OnDismiss());
  auto& success = ViewIn<ShowPersonalDataSuccessDialogView>(DialogViewSlot::ShowPersonalDataSuccessDialog);
  EXPECT_EQ(success.successTitle->text(), "Success");
  success.okButton->Click();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"dismissed"}));
}

TEST_F(ShowPersonalDataDialogTest, OfflineTheAnswerWaitsBehindTheConnectionErrorAndTheSameScreenReturns) {
  manager->EnqueueShowPersonalDataDialog(false, OnShowResult(), {});
  // Kept to compare identity later: after the error the very same dialog object has to be current,
  // not a new one of the same type.
  IDialogBase* screen = manager->Current();
  EmailView().inputField->SetText("player@example.com");
  // The connection is lost before the click, so the close runs into the error dialog and the
  // answer is held back.
  platform->online = false;
  EmailView().submitButton->Click();
  Step();
  ASSERT_NE(dynamic_cast<ErrorDialog*>(manager->Current()), nullptr);
  EXPECT_EQ(ViewIn<ErrorDialogView>(DialogViewSlot::ErrorDialog).errorTitle->text(), "Connection Error");
  ViewIn<ErrorDialogView>(DialogViewSlot::ErrorDialog).okButton->Click();
  Step();
  EXPECT_EQ(manager->Current(), screen);
  EXPECT_FALSE(shown.has_value());

  platform->online = true;
  // The address is not typed again, so this submit also shows that the returned screen has kept
  // its text.
  EmailView().submitButton->Click();
  Step();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->Email(), "player@example.com");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance

// The privacy settings: the menu after a fresh look at the configurations, the legal pages, deleting
// the player's data (two questions, the terms synchronisation, the request, the wipe and the app's
// end) and sending the player a copy of it.

#include "Source/Framework/Services/Compliance/Adapters/PrivacySettingsAdapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DeletePersonalDataDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/LoadingDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/PrivacySettingsDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ShowPersonalDataDialog.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/ULM/ULMCCPAConfig.h"
#include "Source/Framework/Services/Compliance/tests/ConsentTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/MockComplianceRest.h"
#include "Source/Framework/Services/Compliance/tests/PrivacyDialogTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using namespace DialogTesting;
using Adapter::ConsentStatus;
using ::testing::_;
using ::testing::SaveArg;

// A fetch is running while `inProgress` is set; the test ends it with Fetch.
class FakeULMAdapter final : public Adapter::ComplianceAdapterAbstract, public virtual Adapter::IULMAdapter {
 public:
  void Initialize(Completion onComplete) override { DoCompleteInitialization(true, onComplete); }
  sys::Event<>& OnConfigsFetched() override { return fetched_; }
  std::shared_ptr<ULMUAConfig> UAConfig() const override { return nullptr; }
  std::shared_ptr<ULMCCPAConfig> CCPAConfig() const override { return ccpaConfig; }
  // Reports a past query in all tests, so the menu's wait is governed by `inProgress` alone.
  bool DidQueriedOnce() const override { return true; }
  // Keeps the callback for the next Fetch whether or not a fetch is running, and never calls it at
  // once. The return value is what tells the adapter whether it has to force a fetch itself.
  bool WhenConfigsFetched(std::function<void()> onFetched, bool) override {
    fetched_.SubscribeOnce(std::move(onFetched));
    return inProgress;
  }
  void SetForceInvokeWhenCallsAfterQueryMade(bool) override {}
  // Counts the call without delivering anything, so the spinner stays up until the test calls
  // Fetch.
  void ForceFetchConfigs() override { ++forcedFetches; }
  void Fetch() { fetched_.Raise(); }

  // Fetch does not reset this; it keeps the value the test gave it.
  bool inProgress = false;
  int forcedFetches = 0;
  // Null stands for a fetch that brought no CCPA configuration.
  std::shared_ptr<ULMCCPAConfig> ccpaConfig;

 private:
  sys::Event<> fetched_;
};

class FakeTOSAdapter final : public Adapter::InteractiveComplianceAdapterAbstract, public virtual Adapter::ITOSAdapter {
 public:
  void Initialize(Completion onComplete) override { DoCompleteInitialization(true, onComplete); }
  bool ShouldInteractOnBoot() override { return false; }
  void EnqueueDialog(std::shared_ptr<IDialogManager>, Action) override {}
  bool IsAccepted() const override { return true; }
  bool IsSynchronized() const override { return synchronizes; }
  // Completes inside the call, so the deletion flow goes on, or fails, without a frame in between.
  void SyncIfNecessary(Completion onComplete) override { onComplete(synchronizes); }

  bool synchronizes = true;
};

// One fake serves both consent regimes, with the interface as its parameter. It puts no dialog in
// the queue; it keeps the callbacks, and the test plays the regime's dialog by calling them.
template <class Interface>
class FakeConsentAdapter : public Adapter::InteractiveComplianceAdapterAbstract, public virtual Interface {
 public:
  using typename Interface::Action;
  using typename Interface::Completion;

  // Counts the call and leaves the completion uncalled, so nothing in these tests may wait for it.
  void Initialize(Completion) override { ++initializations; }
  bool ShouldInteractOnBoot() override { return false; }
  // Calling the stored action later stands for the player closing the regime's dialog.
  void EnqueueDialog(std::shared_ptr<IDialogManager>, Action onDismiss) override {
    dismissAction = std::move(onDismiss);
  }
  typename Interface::ConsentChangedEvent& OnConsentChanged() override { return changed_; }
  ConsentStatus Consent() const override { return consent; }
  bool IsApplicableFastCheck() const override { return applicable; }
  bool WasApplicable() const override { return applicable; }
  // Answers at once through the first callback; the second is never used.
  void CheckIfApplicable(std::function<void(bool)> onComplete, std::function<void()>) override {
    onComplete(applicable);
  }

  // Backs all three applicability answers, so they cannot contradict one another.
  bool applicable = true;
  ConsentStatus consent = ConsentStatus::NoResponse;
  int initializations = 0;
  Action dismissAction;

 private:
  typename Interface::ConsentChangedEvent changed_;
};

class FakeCCPAAdapter final : public FakeConsentAdapter<Adapter::ICCPAAdapter> {};

class FakeGDPRAdapter final : public FakeConsentAdapter<Adapter::IGDPRAdapter> {
 public:
  bool CanShowDialog() const override { return true; }
  bool UseLegacyConsent() const override { return false; }
  // Keeps both outcomes apart from `dismissAction`, so a test can choose between a closed settings
  // screen and one that failed to show.
  void EnqueueSettingsDialog(std::shared_ptr<IDialogManager>, Action onDismiss, Action onFailedToShow) override {
    settingsDismiss = std::move(onDismiss);
    settingsFailed = std::move(onFailedToShow);
  }
  void SetUseLegacyConsent(bool) override {}

  Action settingsDismiss;
  Action settingsFailed;
};

// The platform the adapter sees: the dialogs' own, recording the pages opened and the quits.
class RecordingPlatformLayer final : public IPlatformLayer {
 public:
  explicit RecordingPlatformLayer(std::shared_ptr<ScriptedPlatformLayer> inner) : inner_(std::move(inner)) {}
  LanguageChangedEvent& OnSystemLanguageChanged() override { return inner_->OnSystemLanguageChanged(); }
  std::string AppName() const override { return inner_->AppName(); }
  std::optional<LanguageResolveData> Language() const override { return inner_->Language(); }
  void Initialize(const Core::Context& context) override { inner_->Initialize(context); }
  stavo::Ref<DialogRootViewController> LoadDialogRootView() override { return inner_->LoadDialogRootView(); }
  bool TryLoadTextResource(std::string_view path, std::optional<std::string>& text) const override {
    return inner_->TryLoadTextResource(path, text);
  }
  bool IsInternetReachable() const override { return inner_->IsInternetReachable(); }
  // Records the page instead of opening it, so the order of the pages can be compared.
  void OpenURL(const std::string& url) override { urls.push_back(url); }
  // The process goes on after a quit, which lets a test see a second one.
  void Quit() override { ++quits; }
  std::string GetSystemLanguage() const override { return inner_->GetSystemLanguage(); }

  std::vector<std::string> urls;
  int quits = 0;

 private:
  std::shared_ptr<ScriptedPlatformLayer> inner_;
};

// Adds the adapter under test, its fake sisters and a strict REST mock to the dialog fixture.
// Members are ready before the constructor calls Wire, and a test may call Wire again for a fresh
// adapter around the same fakes.
class PrivacySettingsAdapterTest : public PrivacyDialogTest {
 protected:
  PrivacySettingsAdapterTest() { Wire(true, true); }

  // A fresh adapter with the sisters the orchestrator registers; the consent regimes are optional.
  void Wire(bool withGDPR, bool withCCPA) {
    // Stands for wiping the device. The journal line comes before the throw, so a failed wipe is
    // still seen as attempted. The flag is read at the time of the call, so a test can set it
    // after wiring.
    adapter = std::make_shared<Adapter::PrivacySettingsAdapter>([this] {
      journal.push_back("device data deleted");
      if (deleteDataThrows) throw sys::InvalidOperationException("disk gone");
    });
    adapter->SetPlatformLayer(recorder);
    adapter->SetServiceProvider(bag);
    adapter->SetRestInternal(rest);
    adapter->SetAnalyticsBinding(funnel);
    // Comes after the setters and looks sisters up by their interface type. A null answer is how a
    // test leaves out a consent regime.
    adapter->ResolveInternalDependencies(
        [this, withGDPR, withCCPA](const std::type_info& type) -> std::shared_ptr<IComplianceAdapter> {
          if (type == typeid(Adapter::IULMAdapter)) return ulm;
          if (type == typeid(Adapter::ITOSAdapter)) return tos;
          if (type == typeid(Adapter::IGDPRAdapter) && withGDPR) return gdpr;
          if (type == typeid(Adapter::ICCPAAdapter) && withCCPA) return ccpa;
          return nullptr;
        });
  }
  // With no fetch running this passes through the spinner first; Fetch then replaces it with the
  // menu, without a frame in between. The empty action means nothing follows when the menu closes.
  void OpenMenu() {
    adapter->EnqueueDialog(manager, {});
    ulm->Fetch();
  }
  // Null both when no dialog is open and when the open one is of another type, so a check against
  // null covers the two cases.
  template <class TDialog>
  TDialog* Current() {
    return dynamic_cast<TDialog*>(manager->Current());
  }
  PrivacySettingsDialogView& Menu() { return ViewIn<PrivacySettingsDialogView>(DialogViewSlot::PrivacySettingsDialog); }
  // Both deletion questions share this base, so one helper serves either slot.
  DeletePersonalDataQuestionViewAbstract& Question(DialogViewSlot slot) {
    return ViewIn<DeletePersonalDataQuestionViewAbstract>(slot);
  }
  // Fails the test when the button does not take the click, then runs one frame so that work left
  // for the next frame is done before the test looks again.
  void Press(const stavo::Ref<stavo::Button>& button) {
    EXPECT_TRUE(button->Click());
    Step();
  }
  // Menu → delete → yes → yes: the request is asked for.
  void ConfirmDeletionTwice() {
    // Every Press below runs a frame, so the next question is up before its button is looked up.
    OpenMenu();
    Press(Menu().deleteMyDataButton);
    Press(Question(DialogViewSlot::DeletePersonalDataDialog).yesButton);
    Press(Question(DialogViewSlot::DeletePersonalDataConfirmationDialog).yesButton);
  }

  // Wraps the platform the dialogs use, so the adapter and the dialogs agree on language and
  // reachability.
  std::shared_ptr<RecordingPlatformLayer> recorder = std::make_shared<RecordingPlatformLayer>(platform);
  std::shared_ptr<ConsentTesting::ScriptedCMPService> cmp = std::make_shared<ConsentTesting::ScriptedCMPService>();
  // The consent platform is the single service filled in; the other ten are null.
  std::shared_ptr<const ComplianceServiceInternalProvider> bag = std::make_shared<ComplianceServiceInternalProvider>(
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, cmp, nullptr, nullptr, nullptr, nullptr);
  // Strict: a call without an expectation fails the test. Tests that set none therefore also prove
  // that nothing was sent.
  std::shared_ptr<::testing::StrictMock<Testing::MockComplianceRest>> rest =
      std::make_shared<::testing::StrictMock<Testing::MockComplianceRest>>();
  std::shared_ptr<FakeULMAdapter> ulm = std::make_shared<FakeULMAdapter>();
  std::shared_ptr<FakeTOSAdapter> tos = std::make_shared<FakeTOSAdapter>();
  std::shared_ptr<FakeGDPRAdapter> gdpr = std::make_shared<FakeGDPRAdapter>();
  std::shared_ptr<FakeCCPAAdapter> ccpa = std::make_shared<FakeCCPAAdapter>();
  std::shared_ptr<Adapter::PrivacySettingsAdapter> adapter;
  bool deleteDataThrows = false;
};

TEST_F(PrivacySettingsAdapterTest, ResolvesWithItsInitialisationAndNeverAsksAtStart) {
  std::vector<bool> completions;
  adapter->Initialize([&](bool success) { completions.push_back(success); });
  // One entry, present right after the call: the completion ran once and did not wait for a frame.
  EXPECT_EQ(completions, (std::vector<bool>{true}));
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_FALSE(adapter->ShouldInteractOnBoot());
}

TEST_F(PrivacySettingsAdapterTest, TheMenuWaitsForARunningFetchWithoutTheSpinner) {
  ulm->inProgress = true;
  adapter->EnqueueDialog(manager, {});
  // Neither menu nor spinner is up, and no second fetch was started beside the running one.
  EXPECT_EQ(manager->Current(), nullptr);
  EXPECT_EQ(ulm->forcedFetches, 0);
  ulm->Fetch();
  EXPECT_NE(Current<PrivacySettingsDialog>(), nullptr);
}

TEST_F(PrivacySettingsAdapterTest, WithoutARunningFetchTheSpinnerShowsUntilTheConfigurationsArrive) {
  adapter->EnqueueDialog(manager, {});
  EXPECT_NE(Current<LoadingDialog>(), nullptr);
  EXPECT_EQ(ulm->forcedFetches, 1);
  ulm->Fetch();
  EXPECT_NE(Current<PrivacySettingsDialog>(), nullptr);
  // The spinner has given way to the menu and left nothing waiting behind it.
  EXPECT_TRUE(manager->GetQueuedDialogNames().empty());
}

TEST_F(PrivacySettingsAdapterTest, TheMenuShowsTheConsentChoicesOfTheRegimesThatApply) {
  // A null `ccpaCaption` skips the caption check, as in the row where the regimes exist but do not
  // apply.
  struct Case {
    const char* name;
    bool withAdapters;
    bool applicable;
    ConsentStatus ccpaConsent;
    const char* ccpaCaption;
  };
  // In the first row the fake holds Accept but is not wired, so the caption is the one for no
  // consent: the adapter must not assume one. In the second row the same Accept is read and the
  // caption offers the opt-out.
  for (const Case& c :
       {Case{"no consent regimes", false, true, ConsentStatus::Accept, "ENABLE DATA SHARING"},
        Case{"both apply", true, true, ConsentStatus::Accept, "DO NOT SELL OR SHARE MY PERSONAL INFORMATION"},
        Case{"neither applies", true, false, ConsentStatus::Accept, nullptr}}) {
    SCOPED_TRACE(c.name);
    gdpr->applicable = ccpa->applicable = c.applicable;
    ccpa->consent = c.ccpaConsent;
    // The adapter is new for this row while the fakes stay, so the flags set above carry over to
    // it.
    Wire(c.withAdapters, c.withAdapters);
    OpenMenu();
    // First row false and true, second true and true, third true and false: the buttons appear in
    // the second alone.
    const bool shown = c.withAdapters && c.applicable;
    EXPECT_EQ(Menu().changeGDPRConsentStatusButton->GetSceneObject().ActiveSelf(), shown);
    EXPECT_EQ(Menu().changeCCPAConsentButton->GetSceneObject().ActiveSelf(), shown);
    if (c.ccpaCaption != nullptr) {
      EXPECT_EQ(DialogViewLayout::ChildText(Menu().changeCCPAConsentButton->GetSceneObject())->text(), c.ccpaCaption);
    }
    // Closes the menu so that the next row starts with no dialog open.
    manager->Dismiss();
    Step();
  }
}

TEST_F(PrivacySettingsAdapterTest, ANewCCPAConfigurationWakesTheCCPARegimeBeforeTheMenu) {
  // A configuration is there while the regime does not apply, which is the case that makes the
  // adapter initialise it again.
  ccpa->applicable = false;
  ulm->ccpaConfig = std::make_shared<ULMCCPAConfig>(ConsentTesting::Assignment("OptedIn"));
  OpenMenu();
  EXPECT_EQ(ccpa->initializations, 1);
  ccpa->applicable = true;
  manager->Dismiss();
  Step();
  OpenMenu();
  // The configuration is still set, but the regime now applies, so the count stays at one.
  EXPECT_EQ(ccpa->initializations, 1);
}

TEST_F(PrivacySettingsAdapterTest, TheLegalPagesOpenAndTheMenuComesBack) {
  OpenMenu();
  Press(Menu().termsOfServiceButton);
  EXPECT_NE(Current<PrivacySettingsDialog>(), nullptr);
  Press(Menu().privacySettingsButton);
  EXPECT_NE(Current<PrivacySettingsDialog>(), nullptr);
  // Compares the whole list, so a page opened twice or in the wrong order fails too.
  EXPECT_EQ(recorder->urls, (std::vector<std::string>{"https://www.brannock.com/legal/en-US",
                                                      "https://www.brannock.com/privacy/en-US"}));
}

TEST_F(PrivacySettingsAdapterTest, TheConsentChoicesGoToTheirRegimesAndComeBackToTheMenu) {
  OpenMenu();
  Press(Menu().changeCCPAConsentButton);
  // The stored action shows that the menu handed over to the regime; calling it returns control to
  // the adapter.
  ASSERT_TRUE(ccpa->dismissAction);
  ccpa->dismissAction();
  EXPECT_NE(Current<PrivacySettingsDialog>(), nullptr);

  Press(Menu().changeGDPRConsentStatusButton);
  ASSERT_TRUE(gdpr->settingsFailed);
  gdpr->settingsFailed();  // the platform's screen cannot show: an error, then the menu
  ASSERT_NE(Current<ErrorDialog>(), nullptr);
  EXPECT_EQ(Current<ErrorDialog>()->Options().GetErrorType(), ErrorType::Default);
  Press(ViewIn<ErrorDialogView>(DialogViewSlot::ErrorDialog).okButton);
  EXPECT_NE(Current<PrivacySettingsDialog>(), nullptr);
}

TEST_F(PrivacySettingsAdapterTest, BackingOutOfEitherQuestionSendsNothingAndReopensTheMenu) {
  // False cancels at the first question, true says yes once and cancels at the second. The strict
  // mock has no expectation here, so a request from either path fails the test.
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second);
    OpenMenu();
    Press(Menu().deleteMyDataButton);
    if (second) Press(Question(DialogViewSlot::DeletePersonalDataDialog).yesButton);
    const DialogViewSlot slot =
        second ? DialogViewSlot::DeletePersonalDataConfirmationDialog : DialogViewSlot::DeletePersonalDataDialog;
    Press(Question(slot).cancelButton);
    EXPECT_NE(Current<PrivacySettingsDialog>(), nullptr);
    // Removes the reopened menu, or the second pass would start with it still in the way.
    manager->Dismiss();
    Step();
  }
}

TEST_F(PrivacySettingsAdapterTest, ADeletionWipesTheDeviceShowsTheNoticeAndEndsTheApp) {
  IComplianceRestInternal::OnSuccess<PostDeletePersonalDataResponse> onSuccess;
  // Without GDPR the request must carry an empty consent, which the expectation below spells out.
  gdpr->applicable = false;
  // Saving the callback instead of running it holds the request open, so the spinner can be seen
  // before the answer.
  EXPECT_CALL(*rest, PostDeletePersonalData(true, std::optional<bool>(), _, _)).WillOnce(SaveArg<2>(&onSuccess));
  ConfirmDeletionTwice();
  EXPECT_NE(Current<LoadingDialog>(), nullptr);
  ASSERT_TRUE(onSuccess);
  deleteDataThrows = true;  // a failing wipe does not stop the end
  onSuccess(std::make_shared<PostDeletePersonalDataResponse>());
  EXPECT_EQ(journal, (std::vector<std::string>{"device data deleted"}));
  ASSERT_NE(Current<DeletePersonalDataDialog>(), nullptr);
  EXPECT_EQ(Current<DeletePersonalDataDialog>()->Options().Type(), DeletePersonalDataDialogType::Success);
  EXPECT_TRUE(manager->GetQueuedDialogNames().empty());
  // The notice is up first; the quit has to wait for the timer or the button.
  EXPECT_EQ(recorder->quits, 0);

  Host().Step(9.9);
  EXPECT_EQ(recorder->quits, 0);
  // The two steps add up to 10.1 seconds, just past the ten, while 9.9 was just short of it.
  Host().Step(0.2);
  EXPECT_EQ(recorder->quits, 1);  // ten seconds later, OK or not
  Press(ViewIn<DeletePersonalDataSuccessDialogView>(DialogViewSlot::DeletePersonalDataSuccessDialog).okButton);
  // The timer's quit was merely counted, so the notice is still there and its button quits once
  // more.
  EXPECT_EQ(recorder->quits, 2);
  EXPECT_EQ(std::count(funnel->lines.begin(), funnel->lines.end(), "track delete_my_data/confirm_first"), 1);
  EXPECT_EQ(std::count(funnel->lines.begin(), funnel->lines.end(), "track delete_my_data/confirm_second"), 1);
  // The dismissal is the last funnel event, so the "ok" looked for below must have come before it.
  EXPECT_EQ(funnel->lines.back(), "dismissed delete_my_data");
  EXPECT_NE(std::find(funnel->lines.begin(), funnel->lines.end(), "track delete_my_data/ok"), funnel->lines.end());
}

TEST_F(PrivacySettingsAdapterTest, TheRequestCarriesTheGDPRConsentOnlyWhereGDPRApplies) {
  // `sent` has three states: true, false, and empty for a request that leaves the consent out.
  struct Case {
    bool applicable;
    ConsentStatus consent;
    std::optional<bool> sent;
  };
  // The third row holds Accept as well, yet expects an empty value: applicability decides before
  // the consent is read.
  for (const Case& c : {Case{true, ConsentStatus::Accept, true}, Case{true, ConsentStatus::Deny, false},
                        Case{false, ConsentStatus::Accept, std::nullopt}}) {
    SCOPED_TRACE(static_cast<int>(c.consent));
    gdpr->applicable = c.applicable;
    gdpr->consent = c.consent;
    // The mock does not answer, so the flow stops at the spinner, which the end of the row has to
    // clear away.
    EXPECT_CALL(*rest, PostDeletePersonalData(true, c.sent, _, _));
    ConfirmDeletionTwice();
    ::testing::Mock::VerifyAndClearExpectations(rest.get());
    // The queue is emptied before the dismissal, so that no waiting dialog takes the place of the
    // one dismissed.
    manager->ClearQueue();
    manager->Dismiss();
    Step();
  }
}

TEST_F(PrivacySettingsAdapterTest, AFailedStepShowsItsErrorAndStartsTheDeletionAgain) {
  struct Case {
    const char* name;
    bool synchronizes;
    ErrorType error;
  };
  // The first row fails at the terms and the second at the request, and the error type tells the
  // two apart.
  for (const Case& c : {Case{"terms not synchronised", false, ErrorType::ConnectionError},
                        Case{"request failed", true, ErrorType::Default}}) {
    SCOPED_TRACE(c.name);
    tos->synchronizes = c.synchronizes;
    // For unsynchronised terms no expectation is set, so the strict mock also proves that the
    // request is not sent in that case.
    if (c.synchronizes) {
      EXPECT_CALL(*rest, PostDeletePersonalData(_, _, _, _))
          .WillOnce([](bool, std::optional<bool>, auto, IComplianceRestInternal::OnFail onFail) {
            // Fails inside the call, so the error dialog is already up when ConfirmDeletionTwice
            // returns.
            onFail(Core::Network::URApiError(Core::Network::HttpError::Network, "offline"));
          });
    }
    ConfirmDeletionTwice();
    ASSERT_NE(Current<ErrorDialog>(), nullptr);
    EXPECT_EQ(Current<ErrorDialog>()->Options().GetErrorType(), c.error);
    Press(ViewIn<ErrorDialogView>(DialogViewSlot::ErrorDialog).okButton);
    ASSERT_NE(Current<DeletePersonalDataDialog>(), nullptr);
    // Default is the first question, so the player has to confirm twice again after an error.
    EXPECT_EQ(Current<DeletePersonalDataDialog>()->Options().Type(), DeletePersonalDataDialogType::Default);
    ::testing::Mock::VerifyAndClearExpectations(rest.get());
    // Dismissing the first question counts as backing out and brings the menu back, hence the
    // second dismissal.
    manager->Dismiss();
    Step();
    manager->Dismiss();  // the menu the dismissal reopened
    Step();
  }
}

// Adds helpers for the flow that sends the player a copy of the data: the address screen, the code
// screen and the options of the dialog on show.
class ShowMyDataTest : public PrivacySettingsAdapterTest {
 protected:
  ShowPersonalDataDialogView& EmailScreen() {
    return ViewIn<ShowPersonalDataDialogView>(DialogViewSlot::ShowPersonalDataDialog);
  }
  ShowPersonalDataConfirmationDialogView& CodeScreen() {
    return ViewIn<ShowPersonalDataConfirmationDialogView>(DialogViewSlot::ShowPersonalDataConfirmationDialog);
  }
  // Null when another kind of dialog is up, so tests assert on it before reading. The pointer
  // leads into the current dialog; fetch it again after each step of the flow.
  const ShowPersonalDataDialogOptions* Screen() {
    const auto* dialog = Current<ShowPersonalDataDialog>();
    return dialog ? &dialog->Options() : nullptr;
  }
  void OpenEmailScreen() {
    OpenMenu();
    Press(Menu().showMyDataButton);
  }
};

TEST_F(ShowMyDataTest, AnAddressGetsACodeAndTheCodeTheCopy) {
  // Both answers are held back, so the test decides when the flow moves from address to code and
  // from code to success.
  IComplianceRestInternal::OnSuccess<PostShowPersonalDataResponse> sent;
  IComplianceRestInternal::OnSuccess<PostVerifyMailResponse> verified;
  EXPECT_CALL(*rest, PostShowPersonalData("player@example.com", _, _)).WillOnce(SaveArg<1>(&sent));
  // The code goes out together with the address typed on the earlier screen, so the flow has to
  // carry that address along.
  EXPECT_CALL(*rest, PostVerifyMail("player@example.com", "4711", _, _)).WillOnce(SaveArg<2>(&verified));
  OpenEmailScreen();
  EmailScreen().inputField->SetText("player@example.com");
  Press(EmailScreen().submitButton);
  // Between the request and its answer the player sees the spinner.
  EXPECT_TRUE(ViewIn<LoadingDialogView>(DialogViewSlot::LoadingDialog).IsVisible());
  // The answer brings up the code screen directly; no frame is needed before the check.
  sent(std::make_shared<PostShowPersonalDataResponse>());
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->Type(), ShowPersonalDataDialogType::Confirmation);
  CodeScreen().inputField->SetText("4711");
  Press(CodeScreen().submitButton);
  verified(std::make_shared<PostVerifyMailResponse>());
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->Type(), ShowPersonalDataDialogType::Success);
  EXPECT_NE(std::find(funnel->lines.begin(), funnel->lines.end(), "track show_my_data/submit_email"),
            funnel->lines.end());
  EXPECT_NE(std::find(funnel->lines.begin(), funnel->lines.end(), "track show_my_data/submit_code"),
            funnel->lines.end());
}

TEST_F(ShowMyDataTest, AFailedRequestShowsTheErrorAndEndsTheFlow) {
  EXPECT_CALL(*rest, PostShowPersonalData(_, _, _))
      .WillOnce([](std::string, auto, IComplianceRestInternal::OnFail onFail) {
        onFail(Core::Network::URApiError(Core::Network::HttpError::Network, "offline"));
      });
  OpenEmailScreen();
  EmailScreen().inputField->SetText("player@example.com");
  Press(EmailScreen().submitButton);
  ASSERT_NE(Current<ErrorDialog>(), nullptr);
  Press(ViewIn<ErrorDialogView>(DialogViewSlot::ErrorDialog).okButton);
  // Unlike the deletion, this flow does not start again after an error, and the menu does not
  // return either.
  EXPECT_EQ(manager->Current(), nullptr);
}

TEST_F(ShowMyDataTest, EnterCodeWithATypedAddressAsksNothing) {
  OpenEmailScreen();
  EmailScreen().inputField->SetText("player@example.com");
  // The second button skips sending a code, for a player who already has one.
  Press(EmailScreen().secondaryButton);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->Type(), ShowPersonalDataDialogType::Confirmation);
  EXPECT_EQ(Screen()->Email(), "player@example.com");  // and nothing was sent
}

TEST_F(ShowMyDataTest, EnterCodeWithoutAnAddressLooksTheAddressUpOrAsksForItAgain) {
  struct Case {
    const char* name;
    // Empty means the answer had no user data at all, which differs from data without an e-mail
    // entry.
    std::optional<ComplianceResponseBase::UserData> userData;
    std::optional<std::string> email;
  };
  // One row yields an address. The others have it missing, null, of the wrong type, or as text
  // that is no address, and they must all end like an unknown one instead of throwing.
  const Case cases[] = {
      {"no user data", std::nullopt, std::nullopt},
      {"no e-mail entry", ComplianceResponseBase::UserData{{"name", "p"}}, std::nullopt},
      {"a null e-mail", ComplianceResponseBase::UserData{{"email", nullptr}}, std::nullopt},
      {"a known e-mail", ComplianceResponseBase::UserData{{"email", "known@example.com"}}, "known@example.com"},
      {"a number", ComplianceResponseBase::UserData{{"email", 12}}, std::nullopt},
      {"a text that is no address", ComplianceResponseBase::UserData{{"email", "<b>call us</b>"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto response = std::make_shared<PostGetUserDataResponse>();
    response->Userdata = c.userData;
    // Answers inside the call, so the next screen is decided by the time Press returns.
    EXPECT_CALL(*rest, PostGetUserData(_, _)).WillOnce([response](auto onSuccess, auto) { onSuccess(response); });
    OpenEmailScreen();
    // The empty field is what leads to the look-up; with an address typed the code screen opens
    // without asking.
    EmailScreen().inputField->SetText("");
    Press(EmailScreen().secondaryButton);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->Type(),
              c.email ? ShowPersonalDataDialogType::Confirmation : ShowPersonalDataDialogType::Default);
    EXPECT_EQ(Screen()->Email(), c.email);
    // The error is shown exactly when no address was found.
    EXPECT_EQ(Screen()->ShowEmailError(), !c.email.has_value());
    ::testing::Mock::VerifyAndClearExpectations(rest.get());
    manager->Dismiss();
    Step();
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance

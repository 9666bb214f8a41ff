// The notice dialogs through the dialog queue: texts from the notice's controller, the link button
// answering with the link and the close, the close button with the close only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Analytics/AnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/PolicyChangeDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/SunsetDialog.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhase1ViewController.h"
#include "Source/Framework/Services/Compliance/Notices/TOSNoticeViewController.h"
#include "Source/Framework/Services/Compliance/tests/NoticeTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using NoticeTesting::BasePolicyChangeNotice;

// Adds two things to the shared fixture: the context value the sunset texts need, and a journal in
// which a test reads the order of a notice's events. The usual course is Show, a click on a view's
// button, then Step to let the close finish.
class NoticeDialogFlowTest : public NoticeTesting::NoticeDialogTest {
 protected:
  // The context outlives a single test, so it is emptied here and again in the destructor. The
  // date has to be in place before a sunset notice is shown, because its body text contains it.
  NoticeDialogFlowTest() {
    Core::Context::Destroy();
    Core::Context::GetInstance().CreateContext(ComplianceServiceConsts::Context::Name);
    Core::Context::GetInstance().PutData(ComplianceServiceConsts::Context::Name,
                                         ComplianceServiceConsts::Context::KeySunsetNoticePhase2StartDate,
                                         sys::Object(sys::DateTime(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc)), true);
  }
  ~NoticeDialogFlowTest() override { Core::Context::Destroy(); }

  // Shows the notice as the notice adapter does, journaling its events.
  template <class TController>
  std::shared_ptr<TController> Show() {
    // The order matters. The queue is set before Show, which needs it, and the subscriptions come
    // first as well, because "shown" is raised while Show is still running: the tests find it in
    // the journal without a Step.
    auto controller = std::make_shared<TController>();
    controller->SetDialogManager(manager);
    controller->OnShown().Subscribe([this](INoticeViewController&) { journal.push_back("shown"); });
    controller->OnDismissed().Subscribe([this](INoticeViewController&) { journal.push_back("dismissed"); });
    // The two kinds of notice name their link event differently, so the branch is chosen at
    // compile time; the branch not taken would not compile for the other kind. Both write "link",
    // which lets the same expected journal serve both.
    if constexpr (std::is_base_of_v<ISunsetNoticeViewController, TController>) {
      controller->OnLearnMoreLinkRequested().Subscribe([this](ISunsetNoticeViewController&) { journal.push_back("link"); });
    } else {
      controller->OnPolicyLinkRequested().Subscribe([this](IPolicyChangeNoticeViewController&) { journal.push_back("link"); });
    }
    controller->Initialize(localization);
    controller->Show(nullptr);
    return controller;
  }

  // The views belong to the loaded template and not to a dialog, so these accessors work before,
  // during and after a showing. Two policy notices shown in turn use the same view object.
  PolicyChangeDialogView& PolicyView() { return ViewOf<PolicyChangeDialogView>(DialogViewSlot::PolicyChangeDialog); }
  SunsetDialogView& SunsetView() { return ViewOf<SunsetDialogView>(DialogViewSlot::SunsetDialog); }

  std::vector<std::string> journal;
};

TEST_F(NoticeDialogFlowTest, TheTermsNoticeShowsItsTextsWithoutASubHeader) {
  const auto terms = Show<TOSNoticeViewController>();
  ASSERT_NE(dynamic_cast<PolicyChangeDialog*>(manager->Current()), nullptr);
  EXPECT_TRUE(terms->IsShowing());
  EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
  PolicyChangeDialogView& view = PolicyView();
  EXPECT_TRUE(view.IsVisible());
  EXPECT_EQ(view.header->text(), "Terms of Service Update");
  // The controller's empty sub-header text switches the whole label object off instead of leaving
  // an empty line.
  EXPECT_FALSE(view.subHeader->GetSceneObject().ActiveSelf());
  EXPECT_NE(view.body->text().find("<br><br>"), std::string::npos);
  EXPECT_EQ(Caption(view.linkButton), "TERMS OF SERVICE");
  ASSERT_TRUE(view.logo);
  EXPECT_EQ(view.logo->name, "ComplianceLogo");
}

// Both notices are drawn by one view, and the terms notice has switched its sub-header off. The
// next notice has to switch it on again, or its text would be set on an inactive label.
TEST_F(NoticeDialogFlowTest, ALaterNoticeWithASubHeaderShowsItAgain) {
  Show<TOSNoticeViewController>();
  ASSERT_TRUE(PolicyView().closeButton->Click());
  Show<BasePolicyChangeNotice>();  // queued behind the closing terms notice
  // One frame finishes the close of the terms notice and brings the queued one to the front.
  Step();
  ASSERT_NE(dynamic_cast<PolicyChangeDialog*>(manager->Current()), nullptr);
  EXPECT_TRUE(PolicyView().subHeader->GetSceneObject().ActiveSelf());
  EXPECT_EQ(PolicyView().subHeader->text(), "We are updating our Privacy Policy");
}

TEST_F(NoticeDialogFlowTest, TheLinkButtonRunsTheLinkThenTheCloseAndTheCloseButtonOnlyTheClose) {
  struct Case {
    const char* name;
    bool link;
    std::vector<std::string> expected;
  };
  // Both rounds run on the same queue and journal, so the journal is cleared before each notice
  // and the queue has to be empty again after it. With the link button the journal grows from
  // "shown" to "shown", "link", "dismissed"; with the close button the middle entry is missing.
  for (const Case& c : {Case{"link", true, {"shown", "link", "dismissed"}}, Case{"close", false, {"shown", "dismissed"}}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    const auto terms = Show<TOSNoticeViewController>();
    ASSERT_TRUE((c.link ? PolicyView().linkButton : PolicyView().closeButton)->Click());
    // The click has only started the close. Neither the link nor the dismissal may be reported
    // before the frame below has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"})) << "the answer arrives once the close has finished";
    Step();
    EXPECT_EQ(journal, c.expected);
    EXPECT_FALSE(terms->IsShowing());
    EXPECT_EQ(manager->Current(), nullptr);

    journal.clear();
    const auto sunset = Show<SunsetNoticePhase1ViewController>();
    ASSERT_TRUE((c.link ? SunsetView().linkButton : SunsetView().closeButton)->Click());
    Step();
    EXPECT_EQ(journal, c.expected);
  }
}

TEST_F(NoticeDialogFlowTest, TheSunsetDialogAsksItsGetterAnewOnEachLocalization) {
  const auto sunset = Show<SunsetNoticePhase1ViewController>();
  ASSERT_NE(dynamic_cast<SunsetDialog*>(manager->Current()), nullptr);
  EXPECT_EQ(SunsetView().header->text(), "Plovix Shutdown");
  EXPECT_NE(SunsetView().body->text().find("01 March 2025"), std::string::npos);
  EXPECT_EQ(Caption(SunsetView().linkButton), "Learn more!");

  // The dialog stays open during the switch, and its labels change without a new Show or a frame.
  localization->Switch(LocalizationNames::DE);
  EXPECT_NE(SunsetView().header->text(), "Plovix Shutdown");
  // Compares with the controller's own answer, so the test holds whatever the German wording is.
  EXPECT_EQ(SunsetView().header->text(), sunset->GetLocalization(SunsetDialogLocalizationKeys::Header));
}

TEST_F(NoticeDialogFlowTest, AGetterWithoutALinkTextLeavesTheButtonLabelEmpty) {
  // Enqueues the dialog directly, without a controller, so that the getter can answer nullopt for
  // one key. The missing text must give an empty caption and leave the other texts as they are.
  manager->EnqueueDialog<SunsetDialog>(
      DialogManager::QueuePosition::Back, SunsetDialogOptions([](SunsetDialogLocalizationKeys key) -> std::optional<std::string> {
        if (key == SunsetDialogLocalizationKeys::LinkText) return std::nullopt;
        return "text";
      }),
      {});
  EXPECT_EQ(SunsetView().header->text(), "text");
  EXPECT_EQ(Caption(SunsetView().linkButton), "");
}

TEST_F(NoticeDialogFlowTest, NoticeDialogsReachNoFunnel) {
  // A strict mock fails the test on any call that was not expected, and none is expected here, so
  // a single funnel event would be noticed.
  const auto service = std::make_shared<::testing::StrictMock<Analytics::Testing::MockAnalyticsService>>();
  // Replaces the fixture's recording binding with the real one over the mock. This has to happen
  // before Show, which hands the current manager to the controller, and the new manager needs its
  // own Initialize.
  manager = std::make_shared<DialogManager>(localization, platform, std::make_shared<AnalyticsBinding>(service));
  manager->Initialize();
  Show<TOSNoticeViewController>();
  ASSERT_TRUE(PolicyView().linkButton->Click());
  Step();
  Show<SunsetNoticePhase1ViewController>();
  ASSERT_TRUE(SunsetView().closeButton->Click());
  Step();
  // Shows that both notices really opened, answered and closed, so the silence of the mock is not
  // due to nothing having happened.
  EXPECT_EQ(journal, (std::vector<std::string>{"shown", "link", "dismissed", "shown", "dismissed"}));
}

TEST_F(NoticeDialogFlowTest, ClosingAShowingNoticeDismissesItsDialog) {
  const auto sunset = Show<SunsetNoticePhase1ViewController>();
  // No Step follows: the dialog is gone when Close returns. The dismissal callback is not run,
  // which is why the journal keeps its single entry.
  sunset->Close(nullptr);
  EXPECT_FALSE(sunset->IsShowing());
  EXPECT_FALSE(SunsetView().IsVisible());
  EXPECT_EQ(manager->Current(), nullptr) << "a non-dismissible dialog closes at once";
  EXPECT_EQ(journal, (std::vector<std::string>{"shown"})) << "a forced close does not answer";
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance

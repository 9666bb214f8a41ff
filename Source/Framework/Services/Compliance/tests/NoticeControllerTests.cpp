// The notice controllers: their texts in the current language, the configured link and date, and
// closing only what is showing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhase1ViewController.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhase2ViewController.h"
#include "Source/Framework/Services/Compliance/Notices/TOSNoticeViewController.h"
#include "Source/Framework/Services/Compliance/tests/NullDialogManager.h"
#include "Source/Framework/Services/Compliance/tests/NoticeTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using NoticeTesting::BasePolicyChangeNotice;
using ::testing::Optional;
using ::testing::Property;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::Throws;
using Settings = ComplianceServiceConsts::Context;
using Sunset = SunsetDialogLocalizationKeys;
using Policy = PolicyChangeDialogLocalizationKeys;

// A key type that neither controller is written for. Its Header shares its name with the Header of
// the real key types, so a lookup has to tell keys apart by their enumeration.
enum class OtherKeys { Header = 0 };

class NoticeControllerTest : public NoticeTesting::NoticeDialogTest {
 protected:
  // The context is a single instance reached through GetInstance, so it is destroyed before and
  // after each test; a link or date put by one test would otherwise still be there for the next.
  // The start date is put here because the sunset texts are built from it: 2025-03-01 UTC appears
  // in them as "01 March 2025".
  NoticeControllerTest() {
    Core::Context::Destroy();
    Put(Settings::KeySunsetNoticePhase2StartDate, sys::Object(sys::DateTime(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc)));
  }
  ~NoticeControllerTest() override { Core::Context::Destroy(); }

  // Can be called repeatedly: creating the context again does no harm to the values in it, and the
  // final true lets a second value for the same key replace the first, which the link test relies
  // on.
  static void Put(std::string_view key, sys::Object value) {
    Core::Context::GetInstance().CreateContext(Settings::Name);
    Core::Context::GetInstance().PutData(Settings::Name, key, std::move(value), true);
  }
  // Every controller gets the fixture's one localization object, so a language switch made later
  // in a test reaches controllers that were initialized before it.
  template <class TController>
  std::shared_ptr<TController> Initialized() {
    auto controller = std::make_shared<TController>();
    controller->Initialize(localization);
    return controller;
  }
};

TEST_F(NoticeControllerTest, SunsetTextsCarryTheAppNameAndTheInvariantStartDateInEveryLanguage) {
  const auto phase1 = Initialized<SunsetNoticePhase1ViewController>();
  const auto phase2 = Initialized<SunsetNoticePhase2ViewController>();
  EXPECT_EQ(phase1->GetLocalization(Sunset::Header), "Plovix Shutdown");
  EXPECT_THAT(phase1->GetLocalization(Sunset::Body), Optional(StartsWith("Plovix will shut down on 01 March 2025.")));
  EXPECT_EQ(phase1->GetLocalization(Sunset::LinkText), "Learn more!");
  EXPECT_THAT(phase2->GetLocalization(Sunset::Body), Optional(StartsWith("Plovix shut down on 01 March 2025,")));

  // Neither controller is initialized again after the switch, so the text has to be looked up at
  // the time of the call. The German body must still hold the English form of the date, because
  // the date is formatted independently of the language.
  localization->Switch(LocalizationNames::DE);
  const auto body = phase1->GetLocalization(Sunset::Body);
  ASSERT_TRUE(body);
  EXPECT_NE(body->find("01 March 2025"), std::string::npos) << *body;
  EXPECT_EQ(body->find("Plovix will shut down"), std::string::npos) << "the text itself follows the language";
}

TEST_F(NoticeControllerTest, KeysOfAnotherEnumerationHaveNoTextAndNoLogWhileUnknownValuesAreErrors) {
  const auto sunset = Initialized<SunsetNoticePhase1ViewController>();
  const auto terms = Initialized<TOSNoticeViewController>();
  // Listens to the loggers of both controller types, so the errors of both land in one list in the
  // order of the calls.
  Core::Testing::LogCapture logs{&Core::Logging::Logger::Factory::Create<SunsetNoticePhase1ViewController>(),
                                 &Core::Logging::Logger::Factory::Create<TOSNoticeViewController>()};
  EXPECT_EQ(sunset->GetLocalization(OtherKeys::Header), std::nullopt);
  EXPECT_EQ(sunset->GetLocalization(Policy::Header), std::nullopt);
  EXPECT_EQ(terms->GetLocalization(OtherKeys::Header), std::nullopt);
  EXPECT_EQ(terms->GetLocalization(Sunset::Header), std::nullopt);
  EXPECT_TRUE(logs.All().empty());

  // The right enumeration with a number it does not define. The result is nullopt, just as for a
  // foreign key, so the log is what separates the two cases: silence above, one error with the
  // offending number for each call here.
  EXPECT_EQ(sunset->GetLocalization(static_cast<Sunset>(7)), std::nullopt);
  EXPECT_EQ(terms->GetLocalization(static_cast<Policy>(9)), std::nullopt);
  EXPECT_EQ(logs.Errors(), (std::vector<std::string>{"Unhandled SunsetDialogLocalizationKeys: 7",
                                                     "Unhandled PolicyChangeLocalizationKey: 9"}));
}

TEST_F(NoticeControllerTest, TheLearnMoreLinkIsReadOnceAndAFailedReadIsTriedAgain) {
  // No Initialize is needed, as the link comes from the context and not from the localization.
  SunsetNoticePhase1ViewController controller;
  EXPECT_THAT([&] { controller.GetLearnMoreLink(); },
              Throws<Core::TVException>(Property(&Core::TVException::Message,
                                                 StrEq("Context 'ComplianceService' does NOT have any data "
                                                       "'SunsetLearnMoreLink'."))));
  // The same controller succeeds now, so the failed read above must not have been remembered as an
  // answer.
  Put(Settings::KeySunsetLearnMoreLink, sys::Object(std::string("http://example.test/privacy/policy")));
  EXPECT_EQ(controller.GetLearnMoreLink(), "http://example.test/privacy/policy");
  // The context holds the new address from here on, yet the controller keeps answering with the
  // one it read first.
  Put(Settings::KeySunsetLearnMoreLink, sys::Object(std::string("http://elsewhere.test")));
  EXPECT_EQ(controller.GetLearnMoreLink(), "http://example.test/privacy/policy");
}

TEST_F(NoticeControllerTest, TheTermsNoticeHasNoSubHeaderAndJoinsItsTwoBodyParagraphs) {
  const auto terms = Initialized<TOSNoticeViewController>();
  EXPECT_EQ(terms->GetLocalization(Policy::Header), "Terms of Service Update");
  // An empty string and not nullopt: the key is known, but this notice has nothing to say for it.
  // The dialog hides its sub-header on this value.
  EXPECT_EQ(terms->GetLocalization(Policy::Subheader), "");
  EXPECT_EQ(terms->GetLocalization(Policy::Body),
            "Our Terms of Service change on 1 March 2025.<br><br>To keep playing after that date, you will need to "
            "accept the new Terms of Service.");
  EXPECT_EQ(terms->GetLocalization(Policy::LinkText), "TERMS OF SERVICE");
  EXPECT_EQ(terms->GetShownPersistencyKey(), "tos_change_shown");
  EXPECT_EQ(terms->GetShownTimestampPersistencyKey(), "tos_change_closed_date");
  EXPECT_EQ(terms->GetEffectivenessDateFrom(), sys::DateTime(2024, 1, 10, 0, 0, 0, 0, sys::DateTimeKind::Utc));
  // The window is given in UTC and ends with the last whole second of 27 February, not with
  // midnight of the 28th.
  EXPECT_EQ(terms->GetEffectivenessDateTo(), sys::DateTime(2024, 2, 27, 23, 59, 59, 0, sys::DateTimeKind::Utc));
  EXPECT_EQ(terms->GetPolicyUrl(), ComplianceServiceConsts::Urls::BrannockTermsOfService);

  // This notice overrides no texts, so what it answers are the defaults of the shared base. They
  // differ from the terms texts above, which shows that the terms controller replaces them.
  const auto base = Initialized<BasePolicyChangeNotice>();
  EXPECT_EQ(base->GetLocalization(Policy::Header), "NEW PRIVACY POLICY");
  EXPECT_EQ(base->GetLocalization(Policy::Subheader), "We are updating our Privacy Policy");
}

// Counts what a notice asks of its queue when it closes.
class DismissCountingDialogManager final : public Testing::NullDialogManager {
 public:
  // Records the one call the test is about; the other queue calls keep their empty bodies from
  // NullDialogManager.
  void Dismiss() override { ++dismissals; }

  int dismissals = 0;
};

TEST_F(NoticeControllerTest, ClosingANoticeThatIsNotShowingLeavesTheQueueAlone) {
  const auto queue = std::make_shared<DismissCountingDialogManager>();
  // None of these has been shown, so each Close below meets a notice without a dialog of its own.
  const std::vector<std::shared_ptr<INoticeViewController>> notices = {
      Initialized<SunsetNoticePhase1ViewController>(), Initialized<SunsetNoticePhase2ViewController>(),
      Initialized<TOSNoticeViewController>()};
  for (const auto& notice : notices) {
    // The cast is to a reference, so a controller that lacks the adapter interface ends the test
    // with std::bad_cast instead of being skipped. All three share one queue, and the single count
    // of 0 at the end therefore covers them all.
    dynamic_cast<IInternalNoticeViewAdapter&>(*notice).SetDialogManager(queue);
    notice->Close(nullptr);
    EXPECT_FALSE(notice->IsShowing());
  }
  EXPECT_EQ(queue->dismissals, 0);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance

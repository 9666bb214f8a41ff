// A first start before the sunset in a GDPR country, with the back ends answering locally: the terms,
// the consent question on both of its paths (the built-in dialog when ULM switches the
// consent-management platform off, the platform's own panel when it switches it on), the first
// notice of the sunset, then the main menu; the answers stored, sent to the compliance back end and
// reported to the compliance funnels.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Shell/Startup/tests/ApplicationStart.h"
#include "Game/Shell/Startup/tests/LocalBackEnds.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/GDPRDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SunsetDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"

namespace Plovix::Shell {
namespace {

namespace Compliance = TovelGames::Framework::Services::Compliance;
using Compliance::ComplianceServiceConsts;
using Testing::ApplicationStart;
using Testing::kBeforeTheSunset;
using Testing::InFreshProcess;
using Testing::LocalBackEnds;


// Both paths report the same funnel: the terms shown and accepted, the consent notice shown at start,
// accepted, and closed with everything accepted.
const std::vector<std::string> kConsentFunnel = {
    "gdpr_funnel tos_notice visible", "gdpr_funnel tos_notice accept",
    "consent_funnel consent_notice visible loading_screen", "gdpr_funnel consent_notice accept",
    "consent_funnel consent_notice close accepted_all loading_screen"};

struct ConsentPath {
  bool consentManagement;
  // Answers the consent question the path shows with "accept"; false when it did not show.
  std::function<bool(ApplicationStart&)> accept;
};

void PrintTo(const ConsentPath& path, std::ostream* out) {
  *out << (path.consentManagement ? "the consent-management panel" : "the built-in dialog");
}

const ConsentPath kPaths[] = {
    {false,
     [](ApplicationStart& start) {
       auto* consent = start.AwaitDialog<Compliance::GDPRDialogView>("consent");
       if (consent == nullptr) return false;
       start.Tap(consent->acceptButton);
       return true;
     }},
    {true,
     [](ApplicationStart& start) {
       start.TapConsentPanel("AcceptButton");
       return !::testing::Test::HasFatalFailure();
     }},
};

class ConsentStartTest : public ::testing::TestWithParam<ConsentPath> {
 protected:
  stavo::testing::TemporaryFolder folder_;
};

TEST_P(ConsentStartTest, AGdprPlayersFirstStartAsksForTheTermsThenTheConsentThenShowsTheFirstNotice) {
  const ConsentPath& path = GetParam();
  InFreshProcess([&] {
    LocalBackEnds backEnds(
        {{"isGdprUser", "true"}, {"isEEA", "true"}, {"enableCMPConsent", path.consentManagement ? "true" : "false"}});
    ApplicationStart start(folder_.Path() / "data", kBeforeTheSunset, backEnds.AssetsIn(folder_.Path() / "assets"));
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    start.Tap(terms->acceptButton);
    ASSERT_TRUE(path.accept(start));
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-1 notice");
    ASSERT_NE(notice, nullptr);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely(ApplicationStart::Requests::AnsweredLocally);
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"terms", path.consentManagement ? "consent panel" : "consent",
                                                       "phase-1 notice"}));

    const auto persistence = ApplicationStart::Persistence();
    EXPECT_TRUE(start.AwaitInRealTime(
        [&] { return persistence->GetBool(ComplianceServiceConsts::PersistencyGDPRConsentStatusSynced, false); }));
    EXPECT_EQ(persistence->GetInt(ComplianceServiceConsts::PersistencyGDPRConsentStatus, 0), 1);  // Accept
    EXPECT_EQ(persistence->GetInt(ComplianceServiceConsts::PersistencyGDPRConsentStatusDetail, 0), 1);  // AcceptedAll
    EXPECT_FALSE(persistence->GetBool(ComplianceServiceConsts::PersistencyGDPRConsentStatusChanged, true));
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyGDPRConsentApplicable, false));
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyGDPRDetectedOnce, false));
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyDataPolicyTermsOfServicesStatus, false));
    EXPECT_FALSE(persistence->GetBool(ComplianceServiceConsts::PersistencySunsetPhase2, false));
    EXPECT_EQ(backEnds.RequestsTo("/v2/accept"), 1u);
    EXPECT_EQ(backEnds.RequestsTo("/v2/consent/accept"), 1u);
    EXPECT_EQ(backEnds.RequestsTo("/v2/consent/deny"), 0u);

    EXPECT_TRUE(start.AwaitInRealTime([&] { return backEnds.ReceivedFunnelEvents(kConsentFunnel); }))
        << Testing::Joined(backEnds.FunnelEvents());
  });
}

INSTANTIATE_TEST_SUITE_P(BothPaths, ConsentStartTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return info.param.consentManagement ? "ConsentManagement" : "BuiltInDialog"; });

}  // namespace
}  // namespace Plovix::Shell

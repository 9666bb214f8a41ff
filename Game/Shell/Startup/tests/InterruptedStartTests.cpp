// A first start killed (SIGKILL, as a phone ends an app) at a step of the compliance questions, then
// started again over the same data folder: the restart neither skips a question that was not answered
// nor takes an answer for sent that the back end never received.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Startup/tests/ApplicationStart.h"
#include "Game/Shell/Startup/tests/LocalBackEnds.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectionView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/GDPRDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/HardAgeGateDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"

namespace Plovix::Shell {
namespace {

namespace Compliance = TovelGames::Framework::Services::Compliance;
using Compliance::ComplianceServiceConsts;
using Testing::ApplicationStart;
using Testing::kBeforeTheSunset;
using Testing::InFreshProcess;
using Testing::InProcessKilledByItsBody;
using Testing::LocalBackEnds;

// Longer than any start: the request is still in flight when the process is killed.
constexpr std::chrono::milliseconds kHeldAnswer{60'000};

using Step = std::function<void(ApplicationStart&, LocalBackEnds&)>;

// Each row runs in two separate processes, so nothing the first step keeps in memory reaches the
// second. They share just what was written to the data folder.
struct KillPoint {
  const char* name;
  std::map<std::string, std::string> player;
  // Runs the first start up to the point where it is killed.
  Step untilKilled;
  // Runs the restart and checks it.
  Step restart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KillPoint. Without it, a failure would print the parameter as raw bytes instead of the row's
// name.
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

const std::map<std::string, std::string> kGdprPlayer = {{"isGdprUser", "true"}, {"isEEA", "true"}};
using Testing::kUkPlayer;

// A failed ASSERT leaves just this helper, before the null dialog is dereferenced. The calling
// step goes on with its next line.
void AcceptTheTerms(ApplicationStart& start) {
  auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
  ASSERT_NE(terms, nullptr);
  start.Tap(terms->acceptButton);
}

// Runs frames until the back end has received a request at `path`.
void AwaitRequest(ApplicationStart& start, LocalBackEnds& backEnds, const std::string& path) {
  // The path is compared whole, "/v2" included, whereas DelayCompliance takes the endpoint without
  // it. The count belongs to the back ends of the running process, so a restart begins at zero and
  // cannot pass on a request from the killed run.
  ASSERT_TRUE(start.AwaitInRealTime([&] { return backEnds.RequestsTo(path) > 0; })) << path;
}

// A key that was never written reads as false, just like one stored as false.
bool Stored(std::string_view key) { return ApplicationStart::Persistence()->GetBool(key, false); }

const KillPoint kKillPoints[] = {
    {"TermsShownNotAnswered", kGdprPlayer,
     [](ApplicationStart& start, LocalBackEnds&) { ASSERT_NE(start.AwaitDialog<Compliance::TOSDialogView>("terms"), nullptr); },
     [](ApplicationStart& start, LocalBackEnds&) {
       AcceptTheTerms(start);
       // Only the first dialog is compared, because further questions may follow the terms for
       // this player.
       EXPECT_EQ(start.dialogs.front(), "terms") << "the unanswered terms are asked again";
     }},
    {"TermsAnsweredTheirReportInFlight", kGdprPlayer,
     [](ApplicationStart& start, LocalBackEnds& backEnds) {
       // The delay has to be set before the tap. With the immediate answer from the constructor,
       // the synced flag could be stored before the kill.
       backEnds.DelayCompliance("/accept", kHeldAnswer);
       AcceptTheTerms(start);
       AwaitRequest(start, backEnds, "/v2/accept");
       // The request has arrived but its answer is held for 60 seconds, so a flag that is true
       // here was set without waiting for the back end.
       EXPECT_FALSE(Stored(ComplianceServiceConsts::PersistencyTermsOfServicesStatusSynced));
     },
     [](ApplicationStart& start, LocalBackEnds& backEnds) {
       // Asked again, or taken as answered and reported again: never taken as reported.
       if (auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms", 120)) start.Tap(terms->acceptButton);
       AwaitRequest(start, backEnds, "/v2/accept");
       EXPECT_TRUE(start.AwaitInRealTime([] { return Stored(ComplianceServiceConsts::PersistencyTermsOfServicesStatusSynced); }));
     }},
    {"ConsentAnsweredItsSyncInFlight", kGdprPlayer,
     [](ApplicationStart& start, LocalBackEnds& backEnds) {
       backEnds.DelayCompliance("/consent/accept", kHeldAnswer);
       AcceptTheTerms(start);
       auto* consent = start.AwaitDialog<Compliance::GDPRDialogView>("consent");
       ASSERT_NE(consent, nullptr);
       start.Tap(consent->acceptButton);
       // The terms report goes to "/v2/accept", which is a different path and is not counted here.
       // The wait ends only on the consent request itself.
       AwaitRequest(start, backEnds, "/v2/consent/accept");
       EXPECT_FALSE(Stored(ComplianceServiceConsts::PersistencyGDPRConsentStatusSynced));
     },
     [](ApplicationStart& start, LocalBackEnds& backEnds) {
       // Both outcomes are allowed: a dialog that comes up again is accepted again, and a null
       // result means the stored answer is used. Either way the request below must be sent.
       if (auto* consent = start.AwaitDialog<Compliance::GDPRDialogView>("consent", 240)) start.Tap(consent->acceptButton);
       AwaitRequest(start, backEnds, "/v2/consent/accept");
       EXPECT_TRUE(start.AwaitInRealTime([] { return Stored(ComplianceServiceConsts::PersistencyGDPRConsentStatusSynced); }));
       // The synced flag does not tell which answer was synced, so the status is checked as well.
       // The fallback 0 makes a missing key fail.
       EXPECT_EQ(ApplicationStart::Persistence()->GetInt(ComplianceServiceConsts::PersistencyGDPRConsentStatus, 0), 1);
     }},
    {"AfterTheHardAgeGate", kUkPlayer,
     [](ApplicationStart& start, LocalBackEnds&) {
       AcceptTheTerms(start);
       auto* selection = start.AwaitDialog<Compliance::AgeSelectionView>("age selection");
       ASSERT_NE(selection, nullptr);
       start.Host().RunFrames(2);
       // The first option is the one the restart expects to find stored as "13-17". If the order
       // of the options changes, that expected text has to change too.
       start.Tap(selection->AgeCollectionButtons().front()->GetSceneObject().GetComponent<stavo::Button>());
       start.Tap(selection->ageCollectionButtonContinue);
       ASSERT_NE(start.AwaitDialog<Compliance::HardAgeGateDialogView>("hard age gate"), nullptr);
     },
     [](ApplicationStart& start, LocalBackEnds&) {
       ASSERT_NE(start.AwaitDialog<Compliance::HardAgeGateDialogView>("hard age gate"), nullptr);
       // The whole list is compared, so terms asked again before the gate would fail the test, as
       // would a second dialog.
       EXPECT_EQ(start.dialogs, (std::vector<std::string>{"hard age gate"})) << "the gate holds, the answered terms stay";
       EXPECT_EQ(ApplicationStart::Persistence()->GetString(ComplianceServiceConsts::PersistencyAgeGateAge, std::nullopt),
                 "13-17");
     }},
};

class InterruptedStartTest : public ::testing::TestWithParam<KillPoint> {
 protected:
  // Owned by the parent test process, so it outlives both child processes and the restart finds
  // what the killed run left in "data".
  stavo::testing::TemporaryFolder folder_;
};

TEST_P(InterruptedStartTest, TheRestartAfterAKillAsksWhatWasNotAnsweredAndSendsWhatWasNotReceived) {
  const KillPoint& point = GetParam();
  InProcessKilledByItsBody([&] {
    LocalBackEnds backEnds(point.player);
    ApplicationStart start(folder_.Path() / "data", kBeforeTheSunset, backEnds.AssetsIn(folder_.Path() / "assets-1"));
    point.untilKilled(start, backEnds);
    // Called while the start and the back ends are still in scope, so no destructor runs and no
    // orderly shutdown can save what was pending.
    Testing::KillThisProcess();
  });
  InFreshProcess([&] {
    LocalBackEnds backEnds(point.player);
    // The restart needs its own copy of the assets: the settings must hold the new server's
    // address, and copying onto the existing files of "assets-1" would throw.
    ApplicationStart start(folder_.Path() / "data", kBeforeTheSunset, backEnds.AssetsIn(folder_.Path() / "assets-2"));
    point.restart(start, backEnds);
  });
}

// The row names become the suffixes of the test names, so each must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachStep, InterruptedStartTest, ::testing::ValuesIn(kKillPoints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Plovix::Shell

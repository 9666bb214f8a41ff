// A first start before the sunset in the UK, with the back ends answering locally: the player chooses
// "13-17", so the hard age gate holds the start with its countdown; a day later (the wall clock set
// 86400 s on) the gate offers the update, the player chooses an adult band, and the start goes on to
// the first notice of the sunset and the main menu. The bands are stored, reported to the compliance
// back end and to the age-gate funnel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/UI/Button.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Shell/Startup/tests/ApplicationStart.h"
#include "Game/Shell/Startup/tests/LocalBackEnds.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectionView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/HardAgeGateDialogView.h"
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

// kBeforeTheSunset as Unix seconds; the two must change together, since the start's clock is set
// from one and the stored entry time is compared with the other. The remainder by 86400 is 32400,
// the nine hours of its time of day.
constexpr std::int64_t kBeforeTheSunsetEpochSeconds = 1736931600;
// Serves as the countdown the gate must show and as the step of the clock between the two starts.
// The clock stands still during a start, so the first one reads the full 86400 and not a little
// less.
constexpr std::int64_t kCoolDownSeconds = 86400;

using Testing::kUkPlayer;

// Picks the band and confirms it, as a player taps them.
void ChooseAgeBand(ApplicationStart& start, Compliance::AgeSelectionView& selection, const std::string& band) {
  // The order must match the order of the view's buttons, because the position found here picks
  // the button: "18-34" gives index 1, the second one.
  const std::vector<std::string> bands = {"13-17", "18-34", "35-49", "50+"};
  // A band that is not in the list gives 4, the list's length, which the next assertion rejects
  // for a view with four buttons.
  const auto index = static_cast<std::size_t>(std::find(bands.begin(), bands.end(), band) - bands.begin());
  ASSERT_LT(index, selection.AgeCollectionButtons().size());
  const auto button = selection.AgeCollectionButtons()[index]->GetSceneObject().GetComponent<stavo::Button>();
  start.Host().RunFrames(2);
  start.Tap(button);
  // Checked before the confirming tap, so a band that did not take the tap is told apart from a
  // failing continue button.
  EXPECT_TRUE(selection.AgeCollectionButtons()[index]->IsSelected());
  start.Tap(selection.ageCollectionButtonContinue);
}

class AgeGateStartTest : public ::testing::Test {
 protected:
  // Made in the parent process, so both children see the same path. A child leaves through _exit
  // without destroying its copy of the fixture, so the folder outlives the first start.
  stavo::testing::TemporaryFolder folder_;
};

TEST_F(AgeGateStartTest, AUkPlayerChoosingThirteenToSeventeenIsHeldAtTheHardGateUntilADayLaterTheAgeIsUpdated) {
  InFreshProcess([&] {
    LocalBackEnds backEnds(kUkPlayer);
    // "data" is the same folder in both starts and carries the chosen band and its entry time
    // over; each start gets its own asset folder, built for its own back ends.
    ApplicationStart start(folder_.Path() / "data", kBeforeTheSunset, backEnds.AssetsIn(folder_.Path() / "assets-1"));
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    start.Tap(terms->acceptButton);
    auto* selection = start.AwaitDialog<Compliance::AgeSelectionView>("age selection");
    ASSERT_NE(selection, nullptr);
    ChooseAgeBand(start, *selection, "13-17");
    // A failed assertion inside ChooseAgeBand returns only from that helper, so the case still
    // comes here and needs its own check of the gate.
    auto* gate = start.AwaitDialog<Compliance::HardAgeGateDialogView>("hard age gate");
    ASSERT_NE(gate, nullptr);
    // Only the countdown shows while the day runs, and the start holds.
    EXPECT_EQ(gate->CooldownTimeLeftInSeconds(), kCoolDownSeconds);
    EXPECT_FALSE(gate->hardAgeUpdateAgeButton->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(gate->hardAgeCounter->ActiveInHierarchy());
    start.Host().RunFrames(120);
    EXPECT_NE(stavo::SceneManager::ActiveSceneName(), Game::Game::MainMenuScene);
    // The list holds the dialogs this case waited for and found, in that order; a dialog nobody
    // awaited would not appear in it.
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"terms", "age selection", "hard age gate"}));

    const auto persistence = ApplicationStart::Persistence();
    EXPECT_EQ(persistence->GetString(ComplianceServiceConsts::PersistencyAgeGateAge, std::nullopt), "13-17");
    EXPECT_EQ(persistence->GetLong(ComplianceServiceConsts::PersistencyAgeGateEntryUtcDate, 0), kBeforeTheSunsetEpochSeconds);
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyAgeGateIsSubject, false));
    // The events reach the back end over HTTP while frames run, so they are awaited rather than
    // checked once; on a timeout the message lists those that did arrive.
    EXPECT_TRUE(start.AwaitInRealTime(
        [&] {
          return backEnds.ReceivedFunnelEvents({"uk_aadc_funnel age_verification_required enter_age 13-17",
                                                "uk_aadc_funnel age_verification_required continue 13-17"});
        }))
        << Testing::Joined(backEnds.FunnelEvents());
  });

  // InFreshProcess returns only after its child has ended, so the first start no longer uses the
  // data folder when this one opens it.
  InFreshProcess([&] {
    // New back ends have empty records, so the requests and funnel events checked below belong to
    // this start alone.
    LocalBackEnds backEnds(kUkPlayer);
    // 1736931600 + 86400 = 1737018000, the first moment at which the whole cool-down has passed.
    const sys::DateTime aDayLater = kBeforeTheSunset + sys::TimeSpan::FromSeconds(static_cast<double>(kCoolDownSeconds));
    ApplicationStart start(folder_.Path() / "data", aDayLater, backEnds.AssetsIn(folder_.Path() / "assets-2"));
    auto* gate = start.AwaitDialog<Compliance::HardAgeGateDialogView>("hard age gate");
    ASSERT_NE(gate, nullptr);
    start.Host().RunFrames(2);
    ASSERT_TRUE(gate->hardAgeUpdateAgeButton->GetSceneObject().ActiveInHierarchy()) << "the day has passed";
    start.Tap(gate->hardAgeUpdateAgeButton);
    auto* selection = start.AwaitDialog<Compliance::AgeSelectionView>("age selection");
    ASSERT_NE(selection, nullptr);
    ChooseAgeBand(start, *selection, "18-34");
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-1 notice");
    ASSERT_NE(notice, nullptr);
    start.Tap(notice->closeButton);
    // With AnsweredLocally the check allows no request at the proxy and no error line in the log,
    // not even the ones excused when back ends do not answer.
    start.ExpectStartedCompletely(ApplicationStart::Requests::AnsweredLocally);
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"hard age gate", "age selection", "phase-1 notice"}));

    const auto persistence = ApplicationStart::Persistence();
    EXPECT_EQ(persistence->GetString(ComplianceServiceConsts::PersistencyAgeGateAge, std::nullopt), "18-34");
    // The second choice replaces the entry time as well as the band: 1737018000 is expected, not
    // the first start's 1736931600.
    EXPECT_EQ(persistence->GetLong(ComplianceServiceConsts::PersistencyAgeGateEntryUtcDate, 0),
              kBeforeTheSunsetEpochSeconds + kCoolDownSeconds);
    // The wait for the synced flag keeps frames running while the report is sent, so the request
    // count after it needs no wait of its own.
    EXPECT_TRUE(start.AwaitInRealTime([&] { return persistence->GetBool(ComplianceServiceConsts::PersistencyAgeGateSynced, false); }));
    EXPECT_GE(backEnds.RequestsTo("/v2/age-gate-data"), 1u);
    EXPECT_TRUE(start.AwaitInRealTime(
        [&] {
          return backEnds.ReceivedFunnelEvents({"uk_aadc_funnel age_gate_expired visible",
                                                "uk_aadc_funnel hard_age_gate update_age",
                                                "uk_aadc_funnel age_verification_required enter_age 18-34",
                                                "uk_aadc_funnel age_verification_required continue 18-34"});
        }))
        << Testing::Joined(backEnds.FunnelEvents());
  });
}

}  // namespace
}  // namespace Plovix::Shell

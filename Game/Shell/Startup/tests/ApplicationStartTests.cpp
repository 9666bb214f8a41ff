// The start-up as shipped and on the dates around the sunset, offline as far as the back ends go: the
// dialogs in order, what they store, and the main menu and a game after them.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Shell/Startup/tests/ApplicationStart.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SunsetDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"

namespace Plovix::Shell {
namespace {

namespace Compliance = TovelGames::Framework::Services::Compliance;
using Compliance::ComplianceServiceConsts;
using Testing::ApplicationStart;
using Testing::kBeforeTheSunset;
using Testing::InFreshProcess;

// Today as the shipped settings see it: past the sunset's phase-2 date.
const sys::DateTime kToday(2026, 12, 27, 9, 0, 0, 0, sys::DateTimeKind::Utc);

// The advertising service has heard that the ad engine started.
bool AdvertisingInitialized() {
  const auto ads = TovelGames::Framework::Core::ServiceLocator::Instance()
                       .GetService<TovelGames::Framework::Services::Advertising::IAdvertisingService>();
  return ads && ads->IsInitialized();
}

class ApplicationStartTest : public ::testing::Test {
 protected:
  stavo::testing::TemporaryFolder folder_;
};

// As shipped, today: the terms, then the phase-2 notice on the first start; the notice alone on every
// later one; the main menu opens once it is closed.
TEST_F(ApplicationStartTest, AsShippedTheFirstStartAsksForTheTermsThenShowsTheClosingNoticeAndLaterStartsOnlyTheNotice) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kToday);
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    start.Tap(terms->acceptButton);
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-2 notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(stavo::SceneManager::ActiveSceneName(), Game::Game::MainMenuScene);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely();
    EXPECT_FALSE(start.Host().GetEngine().Find("QADEManager")) << "in phase 2 the ad engine is not started";
    EXPECT_FALSE(AdvertisingInitialized());
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"terms", "phase-2 notice"}));
    const auto persistence = ApplicationStart::Persistence();
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencySunsetPhase2, false));
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyDataPolicyTermsOfServicesStatus, false));
  });

  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kToday);
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-2 notice");
    ASSERT_NE(notice, nullptr);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely();
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"phase-2 notice"}));
  });
}

// Before the sunset's phase-2 date, offline as far as the back ends go: the terms, then the first
// notice of the sunset, then the main menu; phase 2 is not stored.
TEST_F(ApplicationStartTest, BeforeTheSunsetTheFirstStartAsksForTheTermsThenShowsTheFirstNotice) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kBeforeTheSunset);
    ASSERT_TRUE(start.AcceptTheTermsAndCloseTheFirstNotice());
    start.ExpectStartedCompletely(ApplicationStart::Requests::RefusedLocally);
    // The engine reports its start once its consent pass has given up on the refused engine server.
    EXPECT_TRUE(start.AwaitInRealTime(&AdvertisingInitialized, std::chrono::seconds(60)));
    EXPECT_TRUE(start.Host().GetEngine().Find("QADEManager"));
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"terms", "phase-1 notice"}));
    const auto persistence = ApplicationStart::Persistence();
    EXPECT_FALSE(persistence->GetBool(ComplianceServiceConsts::PersistencySunsetPhase2, false));
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyDataPolicyTermsOfServicesStatus, false));
  });
}

// Without a sunset date there is no sunset (state None): the first start asks only for the terms, and
// a later one goes straight to the main menu.
TEST_F(ApplicationStartTest, WithoutASunsetDateTheFirstStartAsksOnlyForTheTermsAndTheSecondShowsNoDialog) {
  InFreshProcess([&] {
    ApplicationStart::LeaveOutTheSunsetDate();
    ApplicationStart start(folder_.Path(), kToday);
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    start.Tap(terms->acceptButton);
    start.ExpectStartedCompletely(ApplicationStart::Requests::RefusedLocally);
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"terms"}));
    EXPECT_FALSE(ApplicationStart::Persistence()->GetBool(ComplianceServiceConsts::PersistencySunsetPhase2, false));
  });

  InFreshProcess([&] {
    ApplicationStart::LeaveOutTheSunsetDate();
    ApplicationStart start(folder_.Path(), kToday);
    EXPECT_TRUE(start.AwaitMainMenu());
    EXPECT_TRUE(start.ShowsNoDialog(60));
    start.ExpectStartedCompletely(ApplicationStart::Requests::RefusedLocally);
    EXPECT_TRUE(start.dialogs.empty());
    start.AwaitGameFromPlay();
  });
}

// Where the terms' accept button and the notice's close control are drawn (the green button, the
// dark close glyph on the white panel), a tap reaches them.
TEST_F(ApplicationStartTest, TheAcceptButtonAndTheCloseControlTakeTapsWhereTheyAreDrawn) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kToday);
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    const stavo::Rgba8 accept = ApplicationStart::DrawnAt(ApplicationStart::MiddleOf(terms->acceptButton));
    EXPECT_GT(accept.g, accept.r + 40);
    EXPECT_GT(accept.g, accept.b + 40);
    start.Tap(terms->acceptButton);
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-2 notice");
    ASSERT_NE(notice, nullptr);
    const stavo::Rgba8 close = ApplicationStart::DrawnAt(ApplicationStart::MiddleOf(notice->closeButton));
    EXPECT_GT(close.r, 40);  // neither the dimmed backdrop
    EXPECT_LT(close.r, 160);  // nor the white panel
    EXPECT_LT(close.g, 160);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely();
    start.AwaitGameFromPlay();
  });
}

}  // namespace
}  // namespace Plovix::Shell

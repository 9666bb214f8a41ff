/*
 * Runs sign-in, leaderboard, high score and achievement services against a scripted games
 * platform, and the challenge score provider separately. A test scripts the platform's answers,
 * calls Start or Authenticate, and then reads what the platform was sent and what was persisted.
 * The platform and the service locator are shared singletons, so the fixture clears both around
 * each test. Start builds new providers over the same preferences, which is how a second call acts
 * as the next launch of the app. Answers must be scripted before the call that signs in, because
 * the results are checked without running any frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Social/PlayGamesPlatform.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Achievements/AchievementProvider.h"
#include "Game/Shell/Achievements/PlovixAchievements.h"
#include "Game/Shell/Challenge/ChallengeProvider.h"
#include "Game/Shell/GameServices/GooglePlayServicesProvider.h"
#include "Source/Framework/Core/GameServices/Achievements.h"
#include "Source/Framework/Core/GameServices/IGameService.h"
#include "Source/Framework/Core/GameServices/RankContainer.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/HiScore/HSProvider.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;
using Core::ServiceBatch;
using Core::ServiceLocator;
using stavo::PlayGamesPlatform;
using TovelGames::Framework::Services::Analytics::IAnalyticsService;
using TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService;
using TovelGames::Framework::Services::HiScore::HSProvider;
using TovelGames::Framework::Services::HiScore::IHighScore;
using TovelGames::Framework::Services::Persistence::IPersistencyService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::NiceMock;

// A project of the tests' own at the games service.
constexpr const char* kProjectPrefix = "CgkItestproject0";
constexpr const char* kLeaderboardId = "CgkItestproject0lb";

// Rows count from 1 while the table counts from 0, so Id(3) reads index 2. A row of 0 is not
// valid.
std::string Id(std::size_t row) { return PlovixAchievements::All(kProjectPrefix)[row - 1].socialID; }

// Keeps the order of the reports and any repeats, so a test can check which achievements were sent
// and in what sequence.
std::vector<std::string> ReportedIds() {
  std::vector<std::string> ids;
  for (const auto& report : PlayGamesPlatform::Instance().ReportedProgress()) ids.push_back(report.id);
  return ids;
}

// The game's games-service batch over the stand-in client, the preferences and a stored high score.
class GameServicesTest : public stavo::testing::EngineTest {
 protected:
  GameServicesTest() {
    PlayGamesPlatform::Instance().Reset();
    // Persistence is loaded before the high score is written through it.
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<IPersistencyService>(persistence_).Add<IAnalyticsService>(analytics_));
    // The local best score; the sign-in test expects these 300 points to be the first score
    // posted.
    persistence_->SetLong(HSProvider::HIGH_SCORE_DB_KEY, 300);
  }
  // The singletons outlive the fixture, so services and platform state are cleared here to keep
  // them from reaching the next test.
  ~GameServicesTest() override {
    ServiceLocator::Instance().Destroy();
    PlayGamesPlatform::Instance().Reset();
  }

  // One start of the app's games services.
  void Start() {
    // Drops the services of the previous start. The persistence object is loaded again unchanged,
    // so stored flags and scores carry over, and the platform is not reset, so its request counts
    // keep adding up.
    ServiceLocator::Instance().Destroy();
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<IPersistencyService>(persistence_).Add<IAnalyticsService>(analytics_));
    games_ = std::make_shared<GooglePlayServicesProvider>(kLeaderboardId);
    achievements_ = std::make_shared<AchievementProvider>(PlovixAchievements::All(kProjectPrefix));
    // A second batch, loaded once persistence and analytics are in place.
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<IHighScore>(std::make_shared<HSProvider>())
                                                .Add<Core::IGameService>(games_)
                                                .Add<IAchievementProvider>(achievements_));
  }
  // Uses the same 1-based rows as Id. The list is empty until the first sign-in, so a test must
  // see that it has a value before calling this.
  std::int32_t Current(std::size_t row) { return (*achievements_->achievements())[row - 1].currentValue; }

  std::shared_ptr<IPersistencyService> persistence_ =
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<NiceMock<MockAnalyticsService>> analytics_ = std::make_shared<NiceMock<MockAnalyticsService>>();
  // Null until Start is called, and replaced by each further Start.
  std::shared_ptr<GooglePlayServicesProvider> games_;
  std::shared_ptr<AchievementProvider> achievements_;
};

TEST_F(GameServicesTest, AFailedFirstSignInIsNotRetriedOnItsOwnButTheLeaderboardButtonRetries) {
  auto& platform = PlayGamesPlatform::Instance();
  Start();
  EXPECT_TRUE(platform.IsInitialized());
  EXPECT_EQ(platform.SignInRequests(), 1);
  // The fallback is true, so reading false proves that the refused sign-in stored a value and did
  // not merely leave the key unset.
  EXPECT_FALSE(persistence_->GetBool("GPGSInitialAuth", true));
  EXPECT_FALSE(persistence_->GetBool("GPGSIsSignedIn", true));

  Start();
  // The second start finds the flags stored by the first and makes no request, so the total stays
  // at 1.
  EXPECT_EQ(platform.SignInRequests(), 1);
  games_->ShowLeaderboard();
  EXPECT_EQ(platform.SignInRequests(), 2);
  // The button asked for a sign-in, which was refused again, so no leaderboard opened.
  EXPECT_THAT(platform.ShownScreens(), IsEmpty());
  EXPECT_THROW(games_->PlayerRank(), sys::NotImplementedException);
}

TEST_F(GameServicesTest, ASignInPostsTheBestScoreTakesAHigherRemoteOneAndIsRepeatedNextStart) {
  auto& platform = PlayGamesPlatform::Instance();
  // Set before Start, because Start itself makes the sign-in request.
  platform.SetSignInAnswer(true);
  platform.SetPlayerScore(900);
  Start();
  EXPECT_TRUE(games_->isAuthenticated());
  ASSERT_FALSE(platform.ReportedScores().empty());
  // The stored 300 is posted first; the platform's 900 then replaces it as the local high score
  // because it is larger.
  EXPECT_EQ(platform.ReportedScores()[0].value, 300);
  EXPECT_EQ(platform.ReportedScores()[0].id, std::string(kLeaderboardId));
  EXPECT_EQ(ServiceLocator::Instance().GetService<IHighScore>()->GetHighScore(), 900);
  EXPECT_TRUE(persistence_->GetBool("GPGSIsSignedIn", false));

  games_->ShowLeaderboard();
  games_->ShowAchievements();
  EXPECT_THAT(platform.ShownScreens(),
              ElementsAre("leaderboard:" + std::string(kLeaderboardId), "achievements"));

  // Signs out at the platform only, so the provider's stored signed-in flag stays true and the
  // next start asks again, for a total of 2 requests.
  platform.SignOut();
  Start();
  EXPECT_EQ(platform.SignInRequests(), 2);
  // Signing out through the provider also clears the stored flag. The check below falls back to
  // true, so it passes only if false was written.
  games_->SignOut();
  EXPECT_FALSE(persistence_->GetBool("GPGSIsSignedIn", true));
}

TEST_F(GameServicesTest, AchievementProgressStartsFromTheRemotePercentagesAfterTheFirstSignIn) {
  auto& platform = PlayGamesPlatform::Instance();
  Start();  // not signed in
  // Progress made before the first sign-in is not kept: row 2 stands at 4 further down, not 9, and
  // row 3 starts from exactly 500.
  achievements_->AddProgress(AchievementType::MERGE, 5);
  EXPECT_EQ(achievements_->achievements(), std::nullopt);
  EXPECT_THAT(ReportedIds(), IsEmpty());

  platform.SetSignInAnswer(true);
  platform.SetAchievements({{Id(3), 50, false}, {Id(1), 100, true}});
  games_->Authenticate();
  ASSERT_TRUE(achievements_->achievements());
  // Percentages become counts against each row's target: 50 percent of 1000 is 500, and 100
  // percent of row 1's target of 20 is 20.
  EXPECT_EQ(Current(3), 500);
  EXPECT_EQ(Current(1), 20);
  EXPECT_EQ(achievements_->completedAchievements()->size(), 1u);

  // A merge of four THREEs.
  achievements_->AddProgress(AchievementType::MERGE, 4);
  achievements_->AddProgress(AchievementType::MERGE_THREE, 4);
  // Row 1 also counts merges but is missing here, because a completed achievement is not reported
  // again.
  EXPECT_THAT(ReportedIds(), ElementsAre(Id(2), Id(3), Id(10), Id(11), Id(12)));
  EXPECT_EQ(Current(1), 20);  // complete: no further progress
  EXPECT_EQ(Current(2), 4);
  EXPECT_EQ(Current(3), 504);
  // Index 1 is the second report, which is row 3: 504 of 1000 is 50.4 percent.
  EXPECT_DOUBLE_EQ(platform.ReportedProgress()[1].value, 50.4);

  const std::size_t before = platform.ReportedProgress().size();
  achievements_->SetProgress(AchievementType::SCORE, 1200);
  // A score of 1200 completes two of the score achievements and only those are reported; the next
  // one stays open. The indexes below count from 0, unlike the rows of Id and Current.
  EXPECT_EQ(platform.ReportedProgress().size(), before + 2);
  EXPECT_TRUE((*achievements_->achievements())[24].isCompleted());
  EXPECT_TRUE((*achievements_->achievements())[25].isCompleted());
  EXPECT_FALSE((*achievements_->achievements())[26].isCompleted());
  // A score achievement takes a value through SetProgress only; adding to it changes nothing, so
  // the report count stays the same.
  achievements_->AddProgress(AchievementType::SCORE, 5000);  // not incremental
  EXPECT_EQ(platform.ReportedProgress().size(), before + 2);
}

TEST_F(GameServicesTest, ThroughItsInterfaceTheGamesServiceAnswersOnlyASignedInPlayerWithThePlatformsData) {
  auto& platform = PlayGamesPlatform::Instance();
  Start();  // not signed in
  const std::shared_ptr<Core::IGameService> games = games_;
  int authentications = 0;
  // Subscribed after Start, so only the later call to Authenticate is counted.
  games->OnAuthenticate().Subscribe([&] { ++authentications; });
  int ranks = 0;
  games->OnRankAcquired().Subscribe([&](const Core::RankContainer&) { ++ranks; });
  // Optionals tell a callback that never ran from one that ran with an empty list.
  std::optional<std::vector<Core::ReportedAchievement>> reported;
  std::optional<std::vector<Core::AchievementDescription>> described;

  games->PostScore(500);
  games->LoadReportedAchievements([&](const auto& all) { reported = all; });
  games->LoadAllAchievements([&](const auto& all) { described = all; });
  EXPECT_THAT(platform.ReportedScores(), IsEmpty());
  // No frame has run since the calls, so both callbacks must have been made before the load calls
  // returned.
  ASSERT_TRUE(reported && described) << "a signed-out player is answered at once";
  EXPECT_THAT(*reported, IsEmpty());
  EXPECT_THAT(*described, IsEmpty());

  platform.SetSignInAnswer(true);
  platform.SetAchievements({{Id(3), 50, false}, {Id(1), 100, true}});
  games->Authenticate();
  EXPECT_EQ(authentications, 1);
  EXPECT_TRUE(games->isAuthenticated());
  // Taken after Authenticate, because signing in posts the stored best score and would otherwise
  // be counted with the 700.
  const std::size_t scoresBefore = platform.ReportedScores().size();
  games->PostScore(700);
  ASSERT_EQ(platform.ReportedScores().size(), scoresBefore + 1);
  EXPECT_EQ(platform.ReportedScores().back().id, std::string(kLeaderboardId));
  EXPECT_EQ(platform.ReportedScores().back().value, 700);
  // Cleared so that the earlier signed-out answer cannot pass for the new one.
  reported.reset();
  games->LoadReportedAchievements([&](const auto& all) { reported = all; });
  ASSERT_TRUE(reported);
  ASSERT_EQ(reported->size(), 2u);
  EXPECT_EQ((*reported)[0].id, Id(3));
  // This interface hands on the platform's percentage as it is, where the achievement provider
  // turns the same 50 into a count of 500.
  EXPECT_DOUBLE_EQ((*reported)[0].percentCompleted, 50);
  EXPECT_FALSE((*reported)[0].completed);
  EXPECT_TRUE((*reported)[1].completed);
  EXPECT_EQ(ranks, 0) << "nothing in this game queries a rank";
  EXPECT_THROW(games->TotalRanks(), sys::NotImplementedException);
  EXPECT_THROW(games->SyncPlayerData(), sys::NotImplementedException);
}

TEST(ChallengeProviderTest, KeepsOnlyAHigherScoreAndTellsItsListeners) {
  // Without the fixture, the test makes its own folder and host. The folder is declared first so
  // that it is destroyed last and outlives the host.
  stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  auto persistence = TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
  auto challenge = std::make_shared<ChallengeProvider>();
  ServiceLocator::Instance().LoadServices(
      ServiceBatch().Add<IPersistencyService>(persistence).Add<IChallenge>(challenge));
  std::vector<std::int32_t> heard;
  // Kept in a variable because the same listener has to be passed again to remove it.
  const IChallenge::ScoreListener listener = [&](std::int32_t score) { heard.push_back(score); };
  challenge->AddScoreListener(listener);
  challenge->SetScore(40);
  challenge->SetScore(30);
  // The 0 is the current score, told to the listener on being added. Then 40 beats 0 and is passed
  // on, while 30 is below 40 and is neither announced nor stored.
  EXPECT_THAT(heard, ElementsAre(0, 40));
  EXPECT_EQ(persistence->GetInt("UserChallengeScore", 0), 40);
  EXPECT_EQ(challenge->GetChallengeSeed(), 0);
  challenge->RemoveScoreListener(listener);
  // The first removal took the listener off the list, so a second one has nothing to remove and
  // throws.
  EXPECT_THROW(challenge->RemoveScoreListener(listener), sys::InvalidOperationException);
  // No fixture does this here, and the locator would otherwise carry these services into the next
  // test.
  ServiceLocator::Instance().Destroy();
}

}  // namespace
}  // namespace Plovix::Shell

/*
 * Checks the high-score service from loading to notification, with real preferences and mocked
 * analytics and gaming services. Load fills the container in the order the service depends on, and
 * the tests then call NewScore and look at the mocks, the value in memory and the preferences
 * file. The strict mocks fail a test on any call it didn't expect, so tests without expectations
 * also prove that nothing was posted or sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/GameServices/IGameService.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/HiScore/HSProvider.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::HiScore {
namespace {

using Analytics::AnalyticsStringMap;
using Analytics::Testing::EntriesOf;
using Analytics::Testing::MockAnalyticsService;
using Core::ServiceBatch;
using Core::ServiceLocator;
using Persistence::IPersistencyService;
using ::testing::_;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::InSequence;
using ::testing::MockFunction;
using ::testing::NiceMock;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::StrictMock;

// Only PostScore matters to the high-score service; the other methods are mocked because the
// interface requires them.
class MockGameService : public Core::AbstractService, public Core::IGameService {
 public:
  MOCK_METHOD(sys::Event<>&, OnAuthenticate, (), (override));
  MOCK_METHOD(sys::Event<const Core::RankContainer&>&, OnRankAcquired, (), (override));
  MOCK_METHOD(bool, isAuthenticated, (), (const, override));
  MOCK_METHOD(std::int32_t, PlayerRank, (), (const, override));
  MOCK_METHOD(std::int32_t, TotalRanks, (), (const, override));
  MOCK_METHOD(void, Authenticate, (), (override));
  MOCK_METHOD(void, SignOut, (), (override));
  MOCK_METHOD(void, ShowAchievements, (), (override));
  MOCK_METHOD(void, ShowLeaderboard, (), (override));
  MOCK_METHOD(void, PostScore, (std::int64_t score), (override));
  MOCK_METHOD(void, SyncPlayerData, (), (override));
  MOCK_METHOD(void, LoadReportedAchievements,
              (std::function<void(const std::vector<Core::ReportedAchievement>&)> callback), (override));
  MOCK_METHOD(void, LoadAllAchievements,
              (std::function<void(const std::vector<Core::AchievementDescription>&)> callback), (override));
};

// The high-score service with real preferences over a fresh folder and doubles of the analytics and
// gaming services, loaded into the process-wide container as the game loads them.
class HSProviderTest : public stavo::testing::EngineTest {
 protected:
  // The container is process-wide and would otherwise carry this test's services into the next
  // one.
  ~HSProviderTest() override { ServiceLocator::Instance().Destroy(); }

  // With `storedHighScore` in the preferences before the service starts, when given.
  void Load(std::optional<std::int64_t> storedHighScore, bool withGameService = true) {
    auto persistence = Persistence::Testing::NewPreferencesPersistence();
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<IPersistencyService>(persistence).Add<Analytics::IAnalyticsService>(analytics_));
    // Written after persistence is loaded but before the high-score service is, whose Start reads
    // it once.
    if (storedHighScore) persistence->SetLong(HSProvider::HIGH_SCORE_DB_KEY, *storedHighScore, false);
    // Left out on request, which makes the service's check for a started gaming service come out
    // false.
    if (withGameService) ServiceLocator::Instance().LoadServices(ServiceBatch().Add<Core::IGameService>(gameService_));
    // Loaded last: its Start needs the persistence service, and the stored value must already be
    // there.
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IHighScore>(provider_));
  }

  // The preferences file as the device has it now: only a flushed value is there.
  std::string PreferencesOnDisk() const { return Persistence::Testing::PreferencesOnDisk(folder_.Path()); }

  // Strict, so an unexpected event fails the test without any explicit check.
  std::shared_ptr<StrictMock<MockAnalyticsService>> analytics_ = std::make_shared<StrictMock<MockAnalyticsService>>();
  // Strict as well: a score posted for anything but a new best fails the test.
  std::shared_ptr<StrictMock<MockGameService>> gameService_ = std::make_shared<StrictMock<MockGameService>>();
  std::shared_ptr<HSProvider> provider_ = std::make_shared<HSProvider>();
};

TEST_F(HSProviderTest, StartsFromTheStoredHighScore) {
  // Before Start has run, the best is simply the member's initial 0.
  EXPECT_EQ(provider_->GetHighScore(), 0);
  Load(120);
  EXPECT_EQ(provider_->GetHighScore(), 120);
}

TEST_F(HSProviderTest, FreshInstallStartsAtZeroAndIgnoresANegativeScore) {
  Load(std::nullopt);
  MockFunction<void(std::int64_t)> listener;
  provider_->AddListener(listener.AsStdFunction());
  provider_->NewScore(-5);
  // Zero equals the starting best on a fresh install, so it is no new best, and -5 is below it.
  provider_->NewScore(0);
  EXPECT_EQ(provider_->GetHighScore(), 0);
}

// Pins the boundary of the comparison: a tie must not be posted or sent again.
TEST_F(HSProviderTest, EqualScoreChangesNothing) {
  Load(120);
  MockFunction<void(std::int64_t)> listener;
  provider_->AddListener(listener.AsStdFunction());
  provider_->NewScore(120);
  EXPECT_EQ(provider_->GetHighScore(), 120);
}

TEST_F(HSProviderTest, NewBestIsPersistedPostedToldAndSentInThatOrder) {
  Load(120);
  MockFunction<void(std::int64_t)> listener;
  provider_->AddListener(listener.AsStdFunction());
  // Optional, so it stays empty if the event never comes.
  std::optional<AnalyticsStringMap> sent;
  {
    // Applies to the expectations in this block: posting, telling and sending must happen in
    // exactly this order.
    InSequence order;
    EXPECT_CALL(*gameService_, PostScore(121));
    EXPECT_CALL(listener, Call(121));
    // Copies the second argument out of the call, so the entries can be checked afterwards.
    EXPECT_CALL(*analytics_, TrackEvent(std::string_view("highscore"), _)).WillOnce(::testing::SaveArg<1>(&sent));
  }
  provider_->NewScore(121);
  EXPECT_EQ(provider_->GetHighScore(), 121);
  // The score travels to analytics as text, not as a number.
  EXPECT_THAT(EntriesOf(sent), ElementsAre(Pair("score", Optional(std::string("121")))));
  // Read from the file and not through the service, so it proves the value was flushed during
  // NewScore.
  EXPECT_THAT(PreferencesOnDisk(), AllOf(HasSubstr("\"highscore\""), HasSubstr("121")));
}

// With no gaming service loaded, only the posting step may drop out; the steps around it still
// have to happen.
TEST_F(HSProviderTest, WithoutAGamingServiceTheBestIsStillKeptToldAndSent) {
  Load(10, false);
  MockFunction<void(std::int64_t)> listener;
  provider_->AddListener(listener.AsStdFunction());
  EXPECT_CALL(listener, Call(11));
  EXPECT_CALL(*analytics_, TrackEvent(std::string_view("highscore"), _));
  provider_->NewScore(11);
  EXPECT_THAT(PreferencesOnDisk(), AllOf(HasSubstr("\"highscore\""), HasSubstr("11")));
}

TEST_F(HSProviderTest, ListenerAddedTwiceIsCalledOnceAndRemovalWorksByIdentity) {
  Load(0);
  // A nice mock, so calls that no expectation covers stay silent.
  NiceMock<MockFunction<void(std::int64_t)>> listener;
  const HighScoreListener callback = listener.AsStdFunction();
  provider_->AddListener(callback);
  provider_->AddListener(callback);
  // Wraps the same mock anew, which makes a different identity, so the listed callback must stay.
  provider_->RemoveListener(HighScoreListener(listener.AsStdFunction()));  // another callback: not listed
  EXPECT_CALL(*gameService_, PostScore(_)).Times(2);
  EXPECT_CALL(*analytics_, TrackEvent(_, _)).Times(2);
  // Once, although the callback was added twice: the second AddListener changed nothing.
  EXPECT_CALL(listener, Call(5)).Times(1);
  provider_->NewScore(5);
  provider_->RemoveListener(callback);
  // The best still rises from 5 to 6, so posting and sending go on, but the removed listener hears
  // nothing.
  EXPECT_CALL(listener, Call(6)).Times(0);
  provider_->NewScore(6);
}

// A listener changing the list while it is being told must not make the next one be skipped.
TEST_F(HSProviderTest, ListenerRemovingItselfDoesNotStopTheOthersOfThatNotice) {
  Load(0);
  std::vector<std::string> calls;
  // Declared first and assigned afterwards, because the lambda needs to refer to the very callback
  // it removes.
  HighScoreListener first;
  first = [&](std::int64_t) {
    calls.push_back("first");
    provider_->RemoveListener(first);
  };
  const HighScoreListener second = [&](std::int64_t) { calls.push_back("second"); };
  provider_->AddListener(first);
  provider_->AddListener(second);
  EXPECT_CALL(*gameService_, PostScore(_)).Times(2);
  EXPECT_CALL(*analytics_, TrackEvent(_, _)).Times(2);
  provider_->NewScore(1);
  provider_->NewScore(2);
  // Score 1 calls "first", which removes itself, and then "second"; score 2 finds only "second"
  // left.
  EXPECT_THAT(calls, ElementsAre("first", "second", "second"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::HiScore

/*
 * Checks the timed coin reward that a credited rewarded video starts: how it is stored, restarted,
 * expired and announced. A recording ad engine and a recording notification provider stand in for
 * the real services, and the wall clock is moved by hand. Most tests get a started manager from
 * the fixture, end a video with or without credit, and compare the journal of the manager's
 * events. Calls made while the ad engine is still starting are covered at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Notifications/INotificationProvider.h"
#include "Game/Shell/tests/AdvertisingTestSupport.h"

namespace Plovix::Shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Ads = TovelGames::Framework::Services::Advertising;

// 20:15 UTC is 22:15 on the device with the offset below; the reminder test depends on that
// difference.
const sys::DateTime kManagerNow(2026, 4, 2, 20, 15, 0, 0, sys::DateTimeKind::Utc);
const sys::TimeSpan kManagerLocalOffset = sys::TimeSpan::FromSeconds(2 * 3600);
constexpr sys::TimeSpan Minutes(int minutes) { return sys::TimeSpan(minutes * sys::TimeSpan::TicksPerMinute); }

// Derives from AbstractService so that the locator can load it, and keeps each request instead of
// scheduling it.
class RecordingNotifications final : public TovelGames::Framework::Core::AbstractService, public INotificationProvider {
 public:
  struct Sent {
    std::int32_t id;
    std::string title;
    std::string message;
    sys::DateTime fireTime;
  };
  std::vector<Sent> sent;

  bool IsEnabled() const override { return true; }
  void SetIsEnabled(bool) override {}
  void SendNotification(std::int32_t id, std::string title, std::string message, sys::DateTime fireTime) override {
    sent.push_back({id, std::move(title), std::move(message), fireTime});
  }
  void Init() override {}
  void RegisterNotificationService() override {}
};

class RewardedVideoManagerTest : public Testing::AdvertisingTest {
 protected:
  RewardedVideoManagerTest() {
    Host().SetWallClock(kManagerNow, kManagerLocalOffset);
    Locator().LoadServices(TovelGames::Framework::Core::ServiceBatch().Add<INotificationProvider>(notifications_));
    // The engine's start may itself cause ad calls; clearing them leaves only what a test
    // triggers.
    engine().FinishStart(true);
    engine().ClearCalls();
  }
  ~RewardedVideoManagerTest() override {
    // Empty when a test never called Manager or has already destroyed and reset it.
    if (manager_) manager_->Destroy();
  }

  // Bound and started, as the main menu does.
  RewardedVideoManager& Manager() {
    // Rewards last 7200 seconds, which is two hours, with a multiplier of 2.
    manager_ = std::make_unique<RewardedVideoManager>(7200, 2);
    manager_->Awake();
    manager_->Start();
    // Subscribed after Start, so events raised while a stored reward is being loaded do not reach
    // the journal.
    for (auto* event : {&manager_->OnRewardActive, &manager_->OnRewardExpire, &manager_->OnRewardUpdate,
                        &manager_->OnRewardDismiss, &manager_->OnRewardReceived}) {
      // All five events have the same type, so the address tells which one it is.
      const std::string name = event == &manager_->OnRewardActive    ? "Active"
                               : event == &manager_->OnRewardExpire  ? "Expire"
                               : event == &manager_->OnRewardUpdate  ? "Update"
                               : event == &manager_->OnRewardDismiss ? "Dismiss"
                                                                     : "Received";
      // The name is captured by value because it ends with the loop pass, while the handler lives
      // on with the event.
      event->Subscribe([this, name](RewardedVideoManager&) { journal_.push_back(name); });
    }
    return *manager_;
  }
  // Writes the reward in the manager's own JSON form and must run before Manager, which reads it
  // on starting.
  void StoreReward(sys::DateTime activation) {
    Db().SetString(RewardedVideoManager::REWARD_KEY,
                            RewardedVideoState(activation, sys::TimeSpan::FromSeconds(7200), 2).ToJson());
  }
  void Pause(bool paused) {
    Host().InjectPause(paused);
    Host().Step();
  }

  std::shared_ptr<RecordingNotifications> notifications_ = std::make_shared<RecordingNotifications>();
  std::unique_ptr<RewardedVideoManager> manager_;
  std::vector<std::string> journal_;
};

TEST_F(RewardedVideoManagerTest, ACreditedVideoStartsTheTimedRewardBeforeTheShowCallbackRuns) {
  auto& manager = Manager();
  // Without an available video ShowVideo would load one instead of showing it.
  engine().available[Ads::AdType::RewardedAd] = true;
  manager.ShowVideo([&] { journal_.push_back("callback"); }, RewardedSurfaces::EarnDoubleCoin);
  EXPECT_THAT(CallsOf("ShowRewardedAd"), ElementsAre("ShowRewardedAd(REWARDED,EarnDoubleCoin)"));
  DismissRewarded(true, "EarnDoubleCoin");

  // The reward is active and announced before the callback runs, so the callback can already rely
  // on it.
  EXPECT_THAT(journal_, ElementsAre("Active", "Received", "callback"));
  ASSERT_TRUE(manager.hasActiveRerward());
  EXPECT_EQ(manager.activeReward->activationTime, kManagerNow);
  EXPECT_EQ(manager.activeReward->duration, sys::TimeSpan::FromSeconds(7200));
  EXPECT_EQ(Db().GetString(RewardedVideoManager::REWARD_KEY, std::nullopt),
            R"({"activationTime":"2026-04-02T20:15:00Z","duration":"02:00:00","multiplier":2,"isExpired":false})");
}

TEST_F(RewardedVideoManagerTest, ASecondCreditedVideoRestartsTheRewardInFull) {
  auto& manager = Manager();
  DismissRewarded(true, "CoinMultiplier");
  // After 90 of 120 minutes 30 are left; the second credit brings the rest back to 120 instead of
  // adding up to 150.
  Host().AdvanceWallClock(Minutes(90));
  DismissRewarded(true, "LiteMenuCoinMultiplier");
  EXPECT_EQ(manager.activeReward->activationTime, kManagerNow + Minutes(90));
  EXPECT_EQ(manager.activeReward->remainingTime(), sys::TimeSpan::FromSeconds(7200));
}

TEST_F(RewardedVideoManagerTest, AVideoWithoutCreditLeavesTheRunningRewardAndRunsNoCallback) {
  auto& manager = Manager();
  DismissRewarded(true, "CoinMultiplier");
  // Drops the events of the first, credited video, so the journal holds just what the second one
  // causes.
  journal_.clear();
  engine().available[Ads::AdType::RewardedAd] = true;
  manager.ShowVideo([&] { journal_.push_back("callback"); }, std::nullopt);
  EXPECT_THAT(CallsOf("ShowRewardedAd"), ElementsAre("ShowRewardedAd(REWARDED,null)"));
  // Moves the clock so that a wrongly restarted reward would show a later activation time.
  Host().AdvanceWallClock(Minutes(5));
  DismissRewarded(false, "CoinMultiplier");
  EXPECT_THAT(journal_, ElementsAre("Dismiss"));
  EXPECT_EQ(manager.activeReward->activationTime, kManagerNow);
}

TEST_F(RewardedVideoManagerTest, NoVideoAvailableLoadsOneAndStartsNoReward) {
  auto& manager = Manager();
  bool called = false;
  manager.ShowVideo([&] { called = true; }, RewardedSurfaces::CoinMultiplier);
  EXPECT_THAT(CallsOf("ShowRewardedAd"), IsEmpty());
  // The failed attempt asks for a video to be loaded, so a later one can succeed.
  EXPECT_FALSE(CallsOf("PrecacheRewardedAd").empty());
  EXPECT_FALSE(called);
  EXPECT_FALSE(manager.hasActiveRerward());
}

TEST_F(RewardedVideoManagerTest, AStoredRewardSurvivesARestartUntilItExpires) {
  // Subtracting from an empty span gives minus 60 minutes, so the reward began an hour ago and has
  // an hour left.
  StoreReward(kManagerNow + (sys::TimeSpan() - Minutes(60)));
  EXPECT_TRUE(Manager().hasActiveRerward());
  EXPECT_THAT(journal_, IsEmpty());
  // The first manager is shut down before the next reward is stored, as at the end of a run.
  manager_->Destroy();
  manager_.reset();

  // 121 minutes ago is one minute past the 120-minute duration, so the new manager drops the
  // reward and its stored entry.
  StoreReward(kManagerNow + (sys::TimeSpan() - Minutes(121)));
  auto& manager = Manager();
  EXPECT_FALSE(manager.hasActiveRerward());
  EXPECT_FALSE(Db().HasKey(RewardedVideoManager::REWARD_KEY));
}

TEST_F(RewardedVideoManagerTest, AnUnreadableStoredRewardIsDropped) {
  Db().SetString(RewardedVideoManager::REWARD_KEY, std::string("{broken"));
  EXPECT_FALSE(Manager().hasActiveRerward());
  // The broken text is removed as well, so the next start does not meet it again.
  EXPECT_FALSE(Db().HasKey(RewardedVideoManager::REWARD_KEY));
}

TEST_F(RewardedVideoManagerTest, TheTickerUpdatesOnceAMinuteAndClearsAnExpiredReward) {
  auto& manager = Manager();
  DismissRewarded(true, "CoinMultiplier");
  journal_.clear();
  Host().SetFrameDelta(1.0);
  // At one second per frame, 62 frames pass the one-minute mark once and stay well short of the
  // second.
  for (int frame = 0; frame < 62; ++frame) Host().Step();
  EXPECT_THAT(journal_, ElementsAre("Update"));
  // Only the wall clock jumps; the manager notices the expiry when its ticker next comes round,
  // which the 61 frames cover.
  Host().AdvanceWallClock(Minutes(120));
  for (int frame = 0; frame < 61; ++frame) Host().Step();
  // The tick that finds the reward expired raises Expire in place of another Update.
  EXPECT_THAT(journal_, ElementsAre("Update", "Expire"));
  EXPECT_FALSE(manager.hasActiveRerward());
  EXPECT_FALSE(Db().HasKey(RewardedVideoManager::REWARD_KEY));
}

TEST_F(RewardedVideoManagerTest, PausingWithMoreThanHalfAnHourLeftSchedulesTheReminder) {
  Manager();
  DismissRewarded(true, "CoinMultiplier");
  // 89 minutes have gone and 31 are left, just over the half hour.
  Host().AdvanceWallClock(Minutes(120 - 31));
  Pause(true);
  ASSERT_EQ(notifications_->sent.size(), 1U);
  EXPECT_EQ(notifications_->sent[0].id, 100);
  EXPECT_EQ(notifications_->sent[0].title, "Plovix");
  EXPECT_EQ(notifications_->sent[0].message, "Only 30 minutes left on your video reward!");
  // The fire time is local: 120 minutes of offset plus 90 minutes into the reward make 23:45, one
  // minute after the pause.
  EXPECT_EQ(notifications_->sent[0].fireTime.Ticks(), (kManagerNow + Minutes(120 + 120 - 30)).Ticks());
  Pause(false);
  // Now 91 minutes have gone and 29 are left; the reminder's moment has passed, so the second
  // pause sends nothing.
  Host().AdvanceWallClock(Minutes(2));
  Pause(true);
  EXPECT_EQ(notifications_->sent.size(), 1U);
}

TEST_F(RewardedVideoManagerTest, OfferNotificationsAndLoadingWaitForTheEngineStart) {
  // Puts the engine back into its not-started state, so the calls below have to wait.
  engine().FinishStart(false);
  RewardedVideoManager manager(7200, 2);
  manager.NotifyRewardedAd(Ads::AdTypes::RewardedAdNotificationType::DidPrompt |
                               Ads::AdTypes::RewardedAdNotificationType::DidSurface,
                           RewardedSurfaces::LiteMenuCoinMultiplier);
  manager.PrepareRewardedVideo();
  EXPECT_FALSE(manager.isVideoAvailable());
  EXPECT_THAT(CallsOf("Notify"), IsEmpty());
  EXPECT_THAT(CallsOf("PrecacheRewardedAd"), IsEmpty());
  engine().FinishStart(true);
  // Both waiting requests go out once the engine has started. The 5 is the value of the two
  // notification flags combined.
  EXPECT_THAT(CallsOf("Notify"), ElementsAre("Notify(REWARDED,5,LiteMenuCoinMultiplier)"));
  EXPECT_THAT(CallsOf("PrecacheRewardedAd"), ElementsAre("PrecacheRewardedAd(REWARDED)"));
}

}  // namespace
}  // namespace Plovix::Shell

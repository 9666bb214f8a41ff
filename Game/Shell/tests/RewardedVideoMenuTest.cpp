/*
 * Drives the rewarded-video screens frame by frame against a fake advertising service and a mocked
 * finance service. The fixture binds the services, builds the screens and starts the menu manager
 * last; a test then presents a menu, lets it settle, acts as the player and usually settles again
 * before reading labels, the active menu or the credited coins. The fake never finishes a video by
 * itself, so the test ends it by calling DismissRewarded with a credit flag and the placement
 * name. The wall clock is set by hand because the timed reward's countdown depends on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Shell/Ads/RewardedButton.h"
#include "Game/Shell/Ads/RewardedVideoHandler.h"
#include "Game/Shell/Ads/RewardedVideoLitePopup.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Ads/RewardedVideoMenu.h"
#include "Game/Shell/Ads/RewardedVideoPopup.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/Testing/ImageDoubles.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Game/Shell/Testing/TextLabel.h"
#include "Game/Shell/tests/AdvertisingTestSupport.h"
#include "Game/Shell/tests/ScreenStackScene.h"
#include "Source/Framework/Services/Finance/IFinance.h"

namespace Plovix::Shell {
namespace {

namespace Finance = TovelGames::Framework::Services::Finance;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::NiceMock;

// Methods without an expectation answer zero, false or an empty list, so the tests judge payouts
// only through the Reward calls they expect. The NiceMock wrapped around it in the fixture keeps
// the remaining calls from being reported as warnings.
class MockFinance : public TovelGames::Framework::Core::AbstractService, public Finance::IFinance {
 public:
  MOCK_METHOD(void, Purchase, (Plovix::Game::Item, std::function<void()>, std::function<void()>), (override));
  MOCK_METHOD(void, Purchase, (Plovix::Game::Item, std::int32_t, std::function<void()>, std::function<void()>),
              (override));
  MOCK_METHOD(bool, HasBalanceFor, (Plovix::Game::Item), (override));
  MOCK_METHOD(bool, HasBalanceFor, (std::int32_t), (override));
  MOCK_METHOD(std::int32_t, GetCost, (Plovix::Game::Item), (override));
  MOCK_METHOD(std::int32_t, GetBalance, (), (override));
  MOCK_METHOD(void, Reward, (Finance::Reason reason, std::int32_t amount), (override));
  MOCK_METHOD(void, RewardPurchase, (std::int32_t amount, const std::string& transactionId), (override));
  MOCK_METHOD(void, SyncTransactions, (const std::vector<Finance::Transaction>&, bool), (override));
  MOCK_METHOD(std::vector<Finance::Transaction>, GetTransactions, (), (override));
  MOCK_METHOD(void, AddBalanceUpdateListener, (const Finance::BalanceUpdateListener&), (override));
  MOCK_METHOD(void, RemoveBalanceUpdateListener, (const Finance::BalanceUpdateListener&), (override));
};

using Testing::FillImage;

// A fixed start makes the countdown texts exact; the test that needs time to pass moves the clock
// on explicitly.
const sys::DateTime kMenuNow(2026, 4, 2, 20, 15, 0, 0, sys::DateTimeKind::Utc);

// The end-of-game popup and the main menu's rewarded screens over a screen stack, with the real
// rewarded-video manager bound over the advertising service and its engine started with a video ready.
class RewardedVideoMenuTest : public MenuSystem::Testing::ScreenStackScene {
 protected:
  RewardedVideoMenuTest() {
    Host().SetWallClock(kMenuNow);
    Host().SetFrameDelta(0.1);
    // The services are in place before any screen is made, so a menu can look them up as early as
    // it likes.
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch().Add<Finance::IFinance>(finance_));
    PlovixServiceProvider::Bind<NetConfigManager>(std::make_shared<NetConfigManager>());
    PlovixServiceProvider::Bind<IRewardedVideoManager>(videos_);
    // The default case is a started engine with a rewarded ad ready. A test that wants no video
    // clears the available map later on.
    ads_.engine().FinishStart(true);
    ads_.engine().available[TovelGames::Framework::Services::Advertising::AdType::RewardedAd] = true;

    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    // Root is the screen left showing when a popup goes away, so tests compare the active menu
    // with it to see that a popup closed.
    root_ = AddScreen<MenuSystem::Testing::Screen>("Root", MenuSystem::MenuType::Main, false, true);
    popup_ = AddMenu<RewardedVideoMenu>("RewardedVideo");
    popup_->watchButton = AddChild<stavo::Button>(*popup_, "Watch");
    popup_->closeButton = AddChild<stavo::Button>(*popup_, "Close");
    popup_->acceptButton = AddChild<stavo::Button>(*popup_, "Accept");
    popup_->coinCircle = AddChild<FillImage>(*popup_, "Circle");
    popup_->coinText = AddChild<Testing::TextLabel>(*popup_, "Coins");
    popup_->infoText = AddChild<Testing::TextLabel>(*popup_, "Info");
    lite_ = AddMenu<RewardedVideoLitePopup>("Lite");
    lite_->info = AddChild<Testing::TextLabel>(*lite_, "LiteInfo");
    lite_->Watch = AddChild<stavo::Button>(*lite_, "LiteWatch");
    watchLabel_ = AddChild<Testing::TextLabel>(*lite_->Watch, "LiteWatchLabel");
    videoPopup_ = AddMenu<RewardedVideoPopup>("VideoPopup", MenuSystem::MenuType::RewardedVideoPopup, true);
    videoPopup_->InfoText = AddChild<Testing::TextLabel>(*videoPopup_, "VideoInfo");
    videoPopup_->Permanent2xButton = AddChild<stavo::Button>(*videoPopup_, "Permanent2x");
    videoPopup_->Price = AddChild<Testing::TextLabel>(*videoPopup_, "Price");
    message_ = AddMenu<MenuSystem::GenericPopup>("Message", MenuSystem::MenuType::GenericPopup, true);
    message_->infoText = AddChild<Testing::TextLabel>(*message_, "MessageText");
    // Started last, when the menus already hang under the menus object and have their buttons and
    // labels assigned.
    StartManager(root_);
  }
  // Binding goes through static calls and would outlive the fixture, so the destructor takes both
  // bindings back, in the reverse order of the constructor.
  ~RewardedVideoMenuTest() override {
    PlovixServiceProvider::UnBind<IRewardedVideoManager>();
    PlovixServiceProvider::UnBind<NetConfigManager>();
  }

  // Builds a menu under the menus object. The object is switched off before the component is
  // attached, so the menu starts out hidden and shows only once the manager presents it. Extra
  // arguments are passed on to AddComponent.
  template <class T, class... Args>
  stavo::Ref<T> AddMenu(const std::string& name, Args&&... args) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&menus_.GetTransform(), false);
    object.SetActive(false);
    return object.AddComponent<T>(std::forward<Args>(args)...);
  }
  // Keeps the order of recording, so a test can check the sequence of steps. An event's type is
  // the value of its first entry, or an empty string if that entry has no value; at(0) throws if
  // an event was recorded without entries.
  std::vector<std::string> VideoEvents() const {
    std::vector<std::string> types;
    for (const auto& [name, entries] : services_.events) {
      if (name == "mainRewardedVideo") types.push_back(entries.at(0).second.value_or(""));
    }
    return types;
  }
  // Unlike AddMenu this leaves the new object active, so whether it is seen depends on its parents
  // and on what the menu itself switches off.
  template <class T, class Parent>
  stavo::Ref<T> AddChild(Parent& parent, const std::string& name) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetSceneObject().GetTransform(), false);
    return object.AddComponent<T>();
  }

  // Presents the popup for a game that earned `coins`, and runs until its flow waits for the player.
  void PresentCoinsEarned(int coins, bool mediation = false, bool rewardActive = false) {
    // No frame runs between presenting the popup and filling in its fields, so the popup's flow
    // must not need these values before its first frame.
    manager_->PresentMenu(MenuSystem::MenuType::RewardedVideo);
    popup_->coinsEarnedRaw = coins;
    popup_->enableRewardedVideoMediation = mediation;
    popup_->isVideoRewardActive = rewardActive;
    // Copies both counts at the moment of closing. closedWith_ stays empty until then, so
    // comparing it with a pair also proves that the popup closed.
    popup_->onClose = [this](RewardedVideoMenu& closed) {
      closedWith_ = {closed.coinsEarnedAccumulated, closed.coinsEarnedRewarded};
    };
    Settle();
  }
  // Forty frames of 0.1 seconds are 4 seconds of frame time, which has to cover the longest
  // animation or wait between two player actions. A slower flow in the menus needs a larger count
  // here.
  void Settle() { Host().RunFrames(40); }
  // Asks for the state in the hierarchy, so a button that is itself active still counts as hidden
  // while its popup is off.
  bool Shown(const stavo::Ref<stavo::Button>& button) const { return button->GetSceneObject().ActiveInHierarchy(); }
  std::string CoinsShown() const { return popup_->coinText->GetText(); }
  float Fill() const { return popup_->coinCircle->fillAmount(); }

  Testing::StoreScreenServices services_;
  Testing::FakeAdvertising ads_;
  std::shared_ptr<NiceMock<MockFinance>> finance_ = std::make_shared<NiceMock<MockFinance>>();
  // A reward lasts 7200 seconds, or two hours, and multiplies by 2. The countdowns and doubled
  // totals expected below follow from these two values.
  std::shared_ptr<RewardedVideoManager> videos_ = std::make_shared<RewardedVideoManager>(7200, 2);
  stavo::Ref<MenuSystem::Testing::Screen> root_;
  stavo::Ref<RewardedVideoMenu> popup_;
  stavo::Ref<RewardedVideoLitePopup> lite_;
  stavo::Ref<Testing::TextLabel> watchLabel_;
  stavo::Ref<RewardedVideoPopup> videoPopup_;
  stavo::Ref<MenuSystem::GenericPopup> message_;
  std::optional<std::pair<int, int>> closedWith_;
};

TEST_F(RewardedVideoMenuTest, CoinDoublerOwnersSeeTheDoublingBeforeTheVideoOffer) {
  services_.storeManager->setHasCoinDoubler(true);
  PresentCoinsEarned(40);
  EXPECT_EQ(CoinsShown(), "40");
  // The fills fit a full circle of 160 coins, which is 40 doubled for the owner and doubled again
  // by a video: 40 / 160 = 0.25 here and 80 / 160 = 0.5 after the click.
  EXPECT_FLOAT_EQ(Fill(), 0.25F);
  ASSERT_TRUE(Shown(popup_->acceptButton));
  EXPECT_FALSE(Shown(popup_->watchButton));

  popup_->acceptButton->Click();
  Settle();
  EXPECT_EQ(CoinsShown(), "80");
  EXPECT_FLOAT_EQ(Fill(), 0.5F);
  EXPECT_TRUE(Shown(popup_->watchButton));
  EXPECT_TRUE(Shown(popup_->closeButton));
  EXPECT_FALSE(Shown(popup_->acceptButton));
  // One entry means that the offer was announced once, with no second notice for the doubling
  // step.
  EXPECT_THAT(ads_.CallsOf("Notify"), ElementsAre("Notify(REWARDED,5,EarnDoubleCoin)"));
}

// The popup can go with its scene while it shows (the game is left); the manager lives on and must not
// call into it.
TEST_F(RewardedVideoMenuTest, APopupDestroyedWhileItShowsLeavesNoHandlerOnTheManager) {
  // The counts are taken before the popup shows, because the manager may carry handlers of its
  // own; the test only asks that the popup's one handler on each event comes and goes.
  const std::size_t received = videos_->OnRewardReceived.Count();
  const std::size_t dismissed = videos_->OnRewardDismiss.Count();
  PresentCoinsEarned(30);
  ASSERT_EQ(videos_->OnRewardReceived.Count(), received + 1);
  ASSERT_EQ(videos_->OnRewardDismiss.Count(), dismissed + 1);

  GetEngine().Destroy(popup_->GetSceneObject());
  // Destroy takes effect with the frame, so the reference and the handler counts are checked after
  // this step.
  Host().Step();

  EXPECT_FALSE(popup_);
  EXPECT_EQ(videos_->OnRewardReceived.Count(), received);
  EXPECT_EQ(videos_->OnRewardDismiss.Count(), dismissed);
}

TEST_F(RewardedVideoMenuTest, EachCreditedVideoMultipliesTheCoinsAndCreditsTheDifference) {
  PresentCoinsEarned(30);
  EXPECT_FLOAT_EQ(Fill(), 0.5F);
  ASSERT_TRUE(Shown(popup_->watchButton));
  // A credit is what the video added, not the new total: going from 30 to 60 pays 30, and going
  // from 60 to 120 pays 60. Expectations have to be set before the calls they match.
  EXPECT_CALL(*finance_, Reward(Finance::Reason::VIDEO_REWARD, 30));
  EXPECT_CALL(*finance_, Reward(Finance::Reason::VIDEO_REWARD, 60));

  popup_->OnWatch();
  EXPECT_THAT(ads_.CallsOf("ShowRewardedAd"), ElementsAre("ShowRewardedAd(REWARDED,EarnDoubleCoin)"));
  ads_.DismissRewarded(true, "EarnDoubleCoin");
  Settle();
  EXPECT_EQ(CoinsShown(), "60");
  EXPECT_TRUE(videos_->hasActiveRerward());
  EXPECT_TRUE(Shown(popup_->watchButton));
  EXPECT_TRUE(Shown(popup_->closeButton));

  popup_->OnWatch();
  ads_.DismissRewarded(true, "EarnDoubleCoin");
  Settle();
  EXPECT_EQ(CoinsShown(), "120");
  // After two videos this holds the 60 of the latest credit, not the 90 that both credits add up
  // to.
  EXPECT_EQ(popup_->coinsEarnedRewarded, 60);
}

TEST_F(RewardedVideoMenuTest, CoinsPastTheThirtyTwoBitRangeStopAtTheLargestCount) {
  constexpr int kLargest = std::numeric_limits<std::int32_t>::max();
  services_.storeManager->setHasCoinDoubler(true);
  // Doubling gives 3,000,000,000, past the largest 32-bit value of 2,147,483,647, so the total
  // must stop there instead of wrapping to a negative count.
  PresentCoinsEarned(1'500'000'000);
  popup_->acceptButton->Click();
  Settle();
  EXPECT_EQ(CoinsShown(), std::to_string(kLargest)) << "the doubling";

  // Each video credits what it added, held at the bound as well; watching again stays offered.
  EXPECT_CALL(*finance_, Reward(Finance::Reason::VIDEO_REWARD, kLargest)).Times(2);
  // Both passes start with the total already at the bound. The label cannot move, yet the credit
  // is still the full 2,147,483,647 that doubling would add, so it cannot be taken from the change
  // in the shown total.
  for (int video = 0; video < 2; ++video) {
    popup_->OnWatch();
    ads_.DismissRewarded(true, "EarnDoubleCoin");
    Settle();
    EXPECT_EQ(CoinsShown(), std::to_string(kLargest));
    EXPECT_TRUE(Shown(popup_->watchButton));
  }
}

TEST_F(RewardedVideoMenuTest, AVideoEndedWithoutCreditSwitchesToTheAcceptButton) {
  PresentCoinsEarned(30);
  popup_->OnWatch();
  ads_.DismissRewarded(false, "EarnDoubleCoin");
  // Checked without settling, so the buttons must switch within the dismissal call itself and not
  // some frames later.
  EXPECT_TRUE(Shown(popup_->acceptButton));
  EXPECT_FALSE(Shown(popup_->watchButton));
  EXPECT_EQ(popup_->infoText->GetText(), "text#21");  // OKAY, lower-cased
  popup_->acceptButton->Click();
  Settle();
  // The player keeps the 30 earned coins, and the rewarded part stays 0 because nothing was
  // credited.
  EXPECT_EQ(closedWith_, (std::pair<int, int>{30, 0}));
}

TEST_F(RewardedVideoMenuTest, TheMediationFlowPaysTheTimedRewardOfThisGame) {
  // Set before the popup is presented, so a payout at any point of the flow is matched. A reward
  // is already running, so the extra 25 coins come without a video.
  EXPECT_CALL(*finance_, Reward(Finance::Reason::VIDEO_REWARD, 25));
  PresentCoinsEarned(25, true, true);
  ASSERT_TRUE(Shown(popup_->acceptButton));
  popup_->acceptButton->Click();
  Settle();
  EXPECT_EQ(CoinsShown(), "50");
  EXPECT_FLOAT_EQ(Fill(), 1.0F);
  // The first accept took the reward and the popup stayed open with 50 coins; this second one
  // closes it.
  popup_->acceptButton->Click();
  Settle();
  EXPECT_EQ(closedWith_, (std::pair<int, int>{50, 25}));
}

TEST_F(RewardedVideoMenuTest, WithoutTheVideoFlowOnlyAcceptRemainsAndTheBackKeyCloses) {
  // Owning the ad removal is what turns the video offer off here, although the fixture still has a
  // video ready.
  services_.storeManager->setHasRemoveAds(true);
  PresentCoinsEarned(12);
  EXPECT_TRUE(Shown(popup_->acceptButton));
  EXPECT_FALSE(Shown(popup_->watchButton));
  EXPECT_TRUE(popup_->HandleBackButton());
  // The close callback has to run inside HandleBackButton, since no frame passes between the two
  // checks.
  EXPECT_EQ(closedWith_, (std::pair<int, int>{12, 0}));
}

TEST_F(RewardedVideoMenuTest, TheMainMenuButtonCountsDownAndOpensTheLitePopupWhileARewardRuns) {
  stavo::SceneObject& buttonObject = NewObject("RewardedButton");
  auto button = buttonObject.AddComponent<RewardedButton>();
  auto background = AddChild<FillImage>(*button, "Background");
  auto progress = AddChild<FillImage>(*button, "Progress");
  auto time = AddChild<Testing::TextLabel>(*button, "Time");
  button->BackgroundImage = background;
  button->TimeProgressImage = progress;
  button->TimeText = time;
  auto handler = buttonObject.AddComponent<RewardedVideoHandler>();
  handler->rewardedButton = button;
  handler->menuManager = manager_;
  // One frame lets the button take its idle look, the baseline for the changes that follow once a
  // reward runs.
  Host().Step();
  EXPECT_EQ(time->GetText(), "");
  EXPECT_FLOAT_EQ(background->color().r, 249.0F / 255.0F);

  ads_.DismissRewarded(true, "CoinMultiplier");
  // Of 7200 seconds 7170 remain, which is 1:59:30. The label drops the seconds and shows 01:59,
  // while the progress image keeps the exact share of about 0.996.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(30));
  // With a reward running, this leads to the lite popup instead of a new video. The button's label
  // is read before settling, so it must be up to date when the call returns.
  handler->OnVideoReward();
  EXPECT_EQ(time->GetText(), "01:59");
  EXPECT_NEAR(progress->fillAmount(), 7170.0 / 7200.0, 1e-6);
  EXPECT_FLOAT_EQ(background->color().b, 1.0F);
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<MenuSystem::Menu>(lite_));
  EXPECT_EQ(watchLabel_->GetText(), "text#72");          // RESTART
  EXPECT_EQ(lite_->info->GetText(), "text#70\n01:59");  // TIME_REMAINING
}

TEST_F(RewardedVideoMenuTest, TheLitePopupClosesAfterACreditedVideoOrShowsThatNoneIsAvailable) {
  manager_->PresentMenu(MenuSystem::MenuType::RewardedVideoLitePopup);
  Settle();
  // No reward runs yet, so the label offers a first video; during a reward the same label reads as
  // a restart.
  EXPECT_EQ(watchLabel_->GetText(), "text#71");  // WATCH_NOW
  lite_->OnWatch();
  EXPECT_THAT(ads_.CallsOf("ShowRewardedAd"), ElementsAre("ShowRewardedAd(REWARDED,LiteMenuCoinMultiplier)"));
  ads_.DismissRewarded(true, "LiteMenuCoinMultiplier");
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<MenuSystem::Menu>(root_));
  EXPECT_TRUE(videos_->hasActiveRerward());

  // Takes away the ready video, so the next watch has to end in the message popup instead of a
  // show call.
  ads_.engine().available.clear();
  manager_->PresentMenu(MenuSystem::MenuType::RewardedVideoLitePopup);
  Settle();
  lite_->OnWatch();
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<MenuSystem::Menu>(message_));
  EXPECT_EQ(message_->infoText->GetText(), "text#69");  // NO_VIDEOS_AVAILABLE
  // The second attempt adds only noVideoAvailable. A videoStarted before it would mean that a
  // start was reported for a video that was never shown.
  EXPECT_THAT(VideoEvents(), ElementsAre("videoStarted", "videoEnded", "noVideoAvailable"));
}

TEST_F(RewardedVideoMenuTest, TheMainMenuPopupsVideoStartsTheTimedRewardAndClosesThePopup) {
  manager_->PresentMenu(MenuSystem::MenuType::RewardedVideoPopup);
  Settle();
  EXPECT_FALSE(videoPopup_->InfoText->GetText().empty()) << "the offer names the reward's hours";
  videoPopup_->OnWatch();
  // Each screen passes a placement name of its own, here without the lite popup's prefix, and the
  // dismissal has to carry the same name.
  EXPECT_THAT(ads_.CallsOf("ShowRewardedAd"), ElementsAre("ShowRewardedAd(REWARDED,CoinMultiplier)"));
  ads_.DismissRewarded(true, "CoinMultiplier");
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<MenuSystem::Menu>(root_));
  EXPECT_TRUE(videos_->hasActiveRerward());
  EXPECT_THAT(VideoEvents(), ElementsAre("videoStarted", "videoEnded"));
}

TEST_F(RewardedVideoMenuTest, TheMainMenuPopupSellsTheCoinDoublerOnceAndSaysSo) {
  // Products are fetched before the popup is presented, because the price label takes its text
  // from the store's product.
  services_.store->FetchProducts([](bool) {});
  manager_->PresentMenu(MenuSystem::MenuType::RewardedVideoPopup);
  Settle();
  EXPECT_EQ(videoPopup_->Price->GetText(), "1.99USD");
  videoPopup_->OnBuyCoinDoubler();
  // The purchase stays pending until Complete is called, so the requested product can be checked
  // first. This is an ASSERT because the next line reads through pending.
  ASSERT_TRUE(services_.store->pending);
  EXPECT_EQ(services_.store->pending->product.id, "double_coin");
  services_.store->Complete();
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<MenuSystem::Menu>(message_));
  EXPECT_FALSE(message_->infoText->GetText().empty());
  EXPECT_THAT(services_.purchases->committed, ElementsAre("double_coin"));
  EXPECT_THAT(VideoEvents(), ElementsAre("purchaseSuccess"));

  // The message has to be closed before the popup is presented a second time.
  message_->OnClose();
  Settle();
  services_.storeManager->OnBuyCoinDoubler();  // what the purchase handler grants on the commit
  manager_->PresentMenu(MenuSystem::MenuType::RewardedVideoPopup);
  Settle();
  EXPECT_FALSE(videoPopup_->Permanent2xButton->interactable()) << "an owned doubler is not sold again";
}

}  // namespace
}  // namespace Plovix::Shell

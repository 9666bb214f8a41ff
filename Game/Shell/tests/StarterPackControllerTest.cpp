/*
 * Runs the starter pack controllers frame by frame against a wall clock set by the test, store
 * doubles and persisted game counts. A test writes the counts, opens a controller and checks
 * whether the button's content object was switched on. Opening again within a test acts as a later
 * visit: the scene objects are new, while the stored counts, the stored first opening time and the
 * clock carry over. The date test at the end needs no engine and covers only the text form of that
 * stored time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/StarterPackController.h"
#include "Game/Shell/Store/StarterPackControllerInGame.h"
#include "Game/Shell/Store/StarterPackDate.h"
#include "Game/Shell/Store/StarterPackModelInGame.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Game/Shell/Testing/TextLabel.h"

namespace Plovix::Shell {
namespace {

constexpr sys::TimeSpan Hours(double hours) { return sys::TimeSpan::FromSeconds(hours * 3600); }
const sys::DateTime kDay1At10(2026, 4, 1, 10, 0, 0, 0, sys::DateTimeKind::Utc);

class StarterPackControllerTest : public stavo::testing::EngineTest {
 protected:
  StarterPackControllerTest() { Host().SetWallClock(kDay1At10, Hours(2)); }

  TovelGames::Framework::Services::Persistence::IPersistencyService& Db() { return *ServiceProvider::GetDB(); }
  void GamesStartedAndEnded(int started, int ended) {
    Db().SetInt(StarterPackController::game_starter_counter, started);
    Db().SetInt(StarterPackController::GameEndCountKey, ended);
  }

  // A main-menu controller with its button, started in the next frame.
  template <class Controller = StarterPackController, class Model = StarterPackModel>
  stavo::Ref<Controller> Open(const std::function<void(Model&)>& prepare = {}) {
    // The content starts inactive, so Offered() turns true only if something switches it on. The
    // prepare callback has to run before the step, because the controller starts in that frame and
    // must find the listeners already on the model. Each call replaces content_, time_ and model_,
    // so later checks see the newest controller's objects.
    stavo::SceneObject& object = NewObject("StarterPack");
    content_ = GetEngine().CreateObject("Content");
    content_->SetActive(false);
    auto model = object.AddComponent<Model>();
    model->PackButtonContent = content_;
    time_ = object.AddComponent<Testing::TextLabel>();
    model->TimeText = time_;
    model_ = model;
    auto controller = object.AddComponent<Controller>();
    controller->packModel = model;
    if (prepare) prepare(*model);
    Host().Step();
    return controller;
  }
  bool Offered() const { return content_ && content_->ActiveSelf(); }

  Testing::StoreScreenServices services_;
  stavo::Ref<stavo::SceneObject> content_;
  stavo::Ref<Testing::TextLabel> time_;
  stavo::Ref<StarterPackModel> model_;
};

// The two counts are not added up: 2 started and 2 ended keep the offer shut, and either one
// reaching 3 opens it.
TEST_F(StarterPackControllerTest, TheOfferOpensAfterTheThirdGameStartedOrEnded) {
  GamesStartedAndEnded(2, 2);
  Open();
  EXPECT_FALSE(Offered());
  StarterPackController::IncreaseNumberCounter();
  Open();
  EXPECT_TRUE(Offered());
  EXPECT_EQ(time_->GetText(), "2d 0h");

  GamesStartedAndEnded(0, 3);
  Open();
  EXPECT_TRUE(Offered());
}

TEST_F(StarterPackControllerTest, CoinDoublerOwnersNeverSeeIt) {
  GamesStartedAndEnded(9, 9);
  services_.storeManager->setHasCoinDoubler(true);
  auto controller = Open();
  EXPECT_FALSE(Offered());
  EXPECT_FALSE(controller->CanPackageStart());
}

// The end of the window is inclusive: at exactly 48 h 10 min the offer still stands, and one tick
// later it is gone. Reopening must not store a new first time, or the window would start over.
TEST_F(StarterPackControllerTest, TheWindowLastsTwoDaysAndTenMinutesFromItsFirstOpening) {
  GamesStartedAndEnded(3, 0);
  Open();
  EXPECT_EQ(StarterPackDate::FromStoredText(*Db().GetString(StarterPackController::FIRST_TIME, std::nullopt)), kDay1At10);

  Host().AdvanceWallClock(Hours(48) + sys::TimeSpan::FromSeconds(600));
  Open();
  EXPECT_TRUE(Offered());
  Host().AdvanceWallClock(sys::TimeSpan(1));
  Open();
  EXPECT_FALSE(Offered());
}

// After 18 h 10 min of the 48 h 10 min window, 30 h remain, shown as 1d 6h. The share is 30 / 48 =
// 0.625, so it is measured against the two days without the extra ten minutes.
TEST_F(StarterPackControllerTest, TheCountdownShowsDaysAndHoursAndItsShareOfTheWindow) {
  GamesStartedAndEnded(3, 0);
  Open();
  Host().AdvanceWallClock(Hours(18) + sys::TimeSpan::FromSeconds(600));
  Open();
  EXPECT_EQ(time_->GetText(), "1d 6h");
  EXPECT_FLOAT_EQ(model_->value, 0.625F);
}

// Ownership changes while the controller is already running, so the store's update event has to be
// raised for it to notice. The controller's own object goes inactive here, not just the content.
TEST_F(StarterPackControllerTest, BuyingTheCoinDoublerHidesTheButton) {
  GamesStartedAndEnded(3, 0);
  auto controller = Open();
  services_.storeManager->setHasCoinDoubler(true);
  services_.storeManager->OnStoreUpdate().Raise(*services_.storeManager);
  EXPECT_FALSE(controller->GetSceneObject().ActiveSelf());
}

TEST_F(StarterPackControllerTest, InGamesTheSceneActionRunsOnceAndOnlyWithTheStoresProducts) {
  GamesStartedAndEnded(3, 0);
  int runs = 0;
  // Every model opened below adds to the same counter, so a late activation by an earlier
  // controller would be counted too.
  const auto countRuns = [&](StarterPackModelInGame& model) { model.ActivateEvent.push_back([&] { ++runs; }); };
  Open<StarterPackControllerInGame, StarterPackModelInGame>(countRuns);
  Host().RunFrames(2);
  EXPECT_EQ(runs, 0);
  // The opened flag must stay unset while products are missing, or the action would be lost for
  // the next game.
  EXPECT_FALSE(Db().GetBool(StarterPackControllerInGame::OpenedInGameKey, false));

  services_.store->FetchProducts(nullptr);
  auto controller = Open<StarterPackControllerInGame, StarterPackModelInGame>(countRuns);
  Host().RunFrames(2);
  EXPECT_EQ(runs, 1);
  Open<StarterPackControllerInGame, StarterPackModelInGame>(countRuns);
  Host().RunFrames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Offered()) << "the in-game variant shows no button";
  EXPECT_FALSE(controller->CanPackageStart());
}

TEST(StarterPackDateTest, DatesAreStoredAsLocalBinaryDatesAndReadBackAsInstants) {
  const sys::DateTime instant(2026, 4, 1, 10, 0, 0, 0, sys::DateTimeKind::Utc);
  const std::string text = StarterPackDate::ToStoredText(instant);
  // A local date in binary form has its top bit set, which makes the signed 64-bit number
  // negative.
  EXPECT_EQ(text.front(), '-');
  EXPECT_EQ(StarterPackDate::FromStoredText(text), instant);
  // Ticks with bit 62 set, the binary form of a UTC date, must give the same instant as the local
  // form.
  EXPECT_EQ(StarterPackDate::FromStoredText(std::to_string(instant.Ticks() | 0x4000000000000000LL)), instant);
  // Empty text, words, trailing characters and a number beyond 64 bits all give no date instead of
  // a wrong one.
  for (const char* bad : {"", "soon", "12x", "99999999999999999999"}) {
    EXPECT_EQ(StarterPackDate::FromStoredText(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace Plovix::Shell

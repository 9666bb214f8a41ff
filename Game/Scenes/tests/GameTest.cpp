/*
 * Plays the game scene against mocked services and checks what a game saves, pays, reports and
 * shows between its start and its end. As a rule a test first prepares the database, a saved game
 * and the mock answers, then loads the scene, because the game acts on them while loading. After
 * that it plays pieces, publishes bus events or calls the game's handlers directly. One builder
 * makes the almost finished save used by the end-of-game tests, so its figures return in their
 * expectations. Some tests also end and restart the process to show what survives in the saved
 * data.
 */
#include "Game/Core/Controller/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Core/Controller/GameState.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Core/Trays/SpawnPieceController.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Scenes/tests/GameTestScene.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/Store/StarterPackController.h"

namespace Plovix::Game::GameTesting {
namespace {

using ::testing::_;
using ::testing::An;
using ::testing::AtLeast;
using ::testing::ElementsAre;
using ::testing::Return;
using Shell::AchievementType;
using Shell::MenuSystem::MenuType;
using Topic = MessageBus::Topic;
using TovelGames::Framework::Services::Finance::Reason;

// A board full but for its last cell, in a checker of ONE and TWO that merges nowhere, and a single
// THREE to play there: after it nothing fits any more.
Data::GameData NearlyFullGame(Configuration::Mode mode) {
  std::vector<Data::BlockData> blocks;
  for (std::int32_t y = 0; y < 5; ++y) {
    for (std::int32_t x = 0; x < 5; ++x) {
      // The free cell (4, 4) touches (3, 4) and (4, 3). Both have the odd sum 7 and so hold TWO,
      // which leaves the THREE played there without an equal neighbour to merge with.
      if (x == 4 && y == 4) continue;
      blocks.push_back({{x, y}, (x + y) % 2 == 0 ? BlockType::ONE : BlockType::TWO});
    }
  }
  const Data::PieceData three{{BlockType::THREE}, 0};
  Data::GameData game;
  // The three-piece mode keeps its board in a member of its own, and the other modes share the
  // second one. Just one of the two is filled, so readers must test which is present before using
  // it.
  if (mode == Configuration::Mode::ThreePiece) {
    game.multiPieceBoard = Data::MultiPieceBoardData{3, blocks, {three, std::nullopt, std::nullopt}};
  } else {
    game.board = Data::BoardData{3, blocks, three, three};
  }
  game.score = Data::ScoreData{4, 120, 7};
  game.analytics = Data::AnalyticsData{};
  // One for each filled cell, 5 * 5 - 1 = 24, so the last piece brings the count to 25.
  game.analytics->blocksPlaced = 24;
  return game;
}

// Tests of this fixture run once for each mode in the list that instantiates them and read the
// mode with GetParam().
class GameModeTest : public GameTestScene, public ::testing::WithParamInterface<Configuration::Mode> {
 protected:
  // Goes through the same bus service the game listens to, so a test can stand in for any
  // publisher. The origin matters for a restart: the game reports one that comes from the pause
  // screen but not one from the game over screen.
  void Publish(Topic topic, sys::Object origin = {}) {
    Shell::PlovixServiceProvider::GetService<MessageBus>()->Publish(MessageBus::Event(topic, std::move(origin)));
  }
};

TEST_P(GameModeTest, ANewGameStartsAndIsSavedOnEveryNewPiece) {
  PlayedBefore();
  // Set before the scene is loaded, since the banner is requested during loading and a later
  // expectation would miss the call.
  EXPECT_CALL(*ads, ShowBanner()).Times(AtLeast(1));
  LoadGame(GetParam());

  ASSERT_TRUE(game);
  EXPECT_EQ(ConfigGameType::SelectedMode(), GetParam());
  // An entry is the event's name and its type parameter joined by a colon, so an event without a
  // type, such as a restart, ends in a bare colon.
  EXPECT_THAT(EventNames(), ElementsAre("start:newgame"));
  EXPECT_EQ(Db()->GetInt(GameState::GAME_ID_KEY, 0), 1);
  EXPECT_TRUE(GameState::isInGame());
  EXPECT_EQ(game->balanceAtStartGame(), 1000) << "the spend measurement is open";
  EXPECT_TRUE(Shell::PlovixServiceProvider::HasService<Shell::NetConfigManager>());
  EXPECT_TRUE(Shell::PlovixServiceProvider::HasService<Shell::UpdateManager>());
  EXPECT_EQ(booster->ActiveSelf(), GetParam() != Configuration::Mode::Vanilla) << "Vanilla offers no booster";
  // Either nothing is saved yet or the board is still empty: a save that already holds blocks
  // before the first drop would be wrong.
  EXPECT_FALSE(SaveManager::HasSavedGame() && TheBoard().history().size() > 0);

  // The three-piece tray is filled anew, and the game written, once its three pieces are placed.
  const int drops = GetParam() == Configuration::Mode::ThreePiece ? 3 : 2;
  for (int i = 0; i < drops; ++i) ASSERT_TRUE(PlayOnePiece());
  EXPECT_GE(Tracker().blocksPlaced, drops);
  const auto saved = SaveManager::GetSavedGameState();
  // Stops the test here when there is no save, because the lines below dereference it.
  ASSERT_TRUE(saved);
  const std::size_t savedBlocks = GetParam() == Configuration::Mode::ThreePiece ? saved->multiPieceBoard->blockData.size()
                                                                                : saved->board->blockData.size();
  EXPECT_EQ(savedBlocks, TheBoard().history().size());
  EXPECT_EQ(saved->analytics->blocksPlaced, Tracker().blocksPlaced);
}

TEST_P(GameModeTest, ASavedGameResumesInAFreshProcessWithAnEqualBoardTrayScoreAndStatistics) {
  PlayedBefore();
  LoadGame(GetParam());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(PlayOnePiece());
  // Everything to compare is copied into plain values now, because the game objects it is read
  // from belong to the process that ends below.
  const std::vector<std::string> board = Picture();
  const std::vector<std::string> tray = TrayKinds();
  const Data::ScoreData score{Score().merges(), Score().rawScore(), Score().coins()};
  Data::GameData counters;
  Tracker().SaveState(counters);

  EndProcess();
  // Drops the first process's events, so that the later check sees just what the resumed game
  // reports.
  events.clear();
  ResetDoubles();
  StartProcess();
  LoadGame(GetParam());

  EXPECT_EQ(Picture(), board);
  EXPECT_EQ(TrayKinds(), tray);
  EXPECT_EQ((Data::ScoreData{Score().merges(), Score().rawScore(), Score().coins()}), score);
  Data::GameData resumed;
  Tracker().SaveState(resumed);
  // The duration is set to 0 on both sides, so the comparison covers every other statistic without
  // failing on elapsed time.
  counters.analytics->duration = resumed.analytics->duration = 0;  // play time runs on
  EXPECT_EQ(resumed.analytics, counters.analytics);
  EXPECT_THAT(EventNames(), ElementsAre("start:midgame"));
  EXPECT_EQ(Db()->GetInt(GameState::GAME_ID_KEY, 0), 1) << "a resumed game is no new game";
}

TEST_P(GameModeTest, AStoredHighestKindBeyondSevenIsTakenAsSeven) {
  PlayedBefore();
  Data::GameData saved = NearlyFullGame(GetParam());
  // The save holds one of the two boards depending on the mode, so both are tried and the one
  // present gets the out-of-range 99.
  if (saved.board) saved.board->maxUnlockedBlock = 99;
  if (saved.multiPieceBoard) saved.multiPieceBoard->maxUnlockedBlock = 99;
  SaveManager::SaveGame(saved);
  LoadGame(GetParam());

  EXPECT_EQ(game->workingPieceGenerator()->maxUnlockedBlockType(), BlockType::SEVEN);
}

TEST_P(GameModeTest, TheLastPieceEndsTheGameWithTheCoinsCreditedAndTheHighScoreSubmitted) {
  PlayedBefore();
  SaveManager::SaveGame(NearlyFullGame(GetParam()));
  // Without a Times clause the call is expected exactly once. The second GAME_END published at the
  // end of this test would therefore also fail here if it paid again.
  EXPECT_CALL(*finance, Reward(Reason::SCORE_REWARD, 7));
  EXPECT_CALL(*highScore, NewScore(120)).Times(AtLeast(1));
  EXPECT_CALL(*achievements, AddProgress(AchievementType::COINS, 7));
  LoadGame(GetParam());
  // Changed only after loading, when the game has already noted its opening balance of 1000. The
  // end event then reports 1000 - 940 = 60 coins spent.
  ON_CALL(*finance, GetBalance()).WillByDefault(Return(940));

  ASSERT_TRUE(PlayOnePiece());

  EXPECT_TRUE(game->didGameFinish());
  EXPECT_FALSE(SaveManager::HasSavedGame());
  EXPECT_FALSE(input->isEnabled());
  EXPECT_FALSE(Tray().GetSceneObject().ActiveSelf());
  // The prepared player already counts one finished game, and this one makes it two.
  EXPECT_EQ(Db()->GetInt(Game::GAME_END_COUNT_KEY, 0), 2);
  EXPECT_EQ(ActiveScreen(), MenuType::GameOver);
  EXPECT_EQ(gameOver->coin, 7);
  EXPECT_EQ(gameOver->score, 120);
  EXPECT_EQ(gameOver->merge, 4);
  EXPECT_TRUE(gameOver->animateCircles);
  const TrackedEvent* end = LastEvent("endgame");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->Parameter("type"), "endgame");
  EXPECT_EQ(end->Parameter("score"), "120");
  EXPECT_EQ(end->Parameter("coin_won"), "7");
  EXPECT_EQ(end->Parameter("coin_spent"), "60");
  EXPECT_EQ(end->Parameter("blocks_placed"), "25");
  EXPECT_EQ(end->Parameter("max_tile_seen"), "3");

  // A new piece is what normally triggers a save, so this asks the ended game to write itself once
  // more.
  Publish(Topic::PIECE_SPAWN);
  EXPECT_FALSE(SaveManager::HasSavedGame()) << "an ended game is not saved again";
  Publish(Topic::GAME_END);
  EXPECT_EQ(Db()->GetInt(Game::GAME_END_COUNT_KEY, 0), 2) << "an ended game pays out once";
}

TEST_P(GameModeTest, APauseSendsThePieceBackAndARestartFromItIsReported) {
  PlayedBefore();
  LoadGame(GetParam());
  ASSERT_TRUE(PlayOnePiece());
  ASSERT_TRUE(SaveManager::HasSavedGame());

  Publish(Topic::GAME_PAUSE);
  EXPECT_EQ(ActiveScreen(), MenuType::Pause);
  // Taken while the pause screen is still active, to be passed on as the origin of the restart.
  const auto pauseScreen = screens->activeMenu();
  Publish(Topic::GAME_RESTART, pauseScreen);
  // Has to be checked before any frame runs, while the old scene is still there and the new one
  // has not taken over input.
  EXPECT_FALSE(stavo::EventSystem::IsHandlingInput()) << "the buttons of the scene being left do nothing";
  Host().RunFrames(40);

  EXPECT_THAT(EventNames(), ElementsAre("start:newgame", "restart:", "start:newgame"));
  // The abandoned game counts as ended too: one from the prepared player plus one for the restart.
  EXPECT_EQ(Db()->GetInt(Game::GAME_END_COUNT_KEY, 0), 2);
  EXPECT_EQ(Db()->GetInt(Shell::StarterPackController::game_starter_counter, 0), 1) << "the restart starts a game";
  EXPECT_EQ(Db()->GetInt(GameState::GAME_ID_KEY, 0), 2);
  EXPECT_TRUE(TheBoard().history().empty()) << "the restarted game starts on an empty board";
}

// The last argument turns the mode into the test's name suffix, so a failure shows which mode it
// belongs to.
INSTANTIATE_TEST_SUITE_P(Modes, GameModeTest,
                         ::testing::Values(Configuration::Mode::Normal, Configuration::Mode::Vanilla,
                                           Configuration::Mode::NextPiece, Configuration::Mode::ThreePiece),
                         ModeName);

// A separate type lets the booster tests run with their own list of modes, which leaves out
// Vanilla because the booster is hidden there.
class BoosterTest : public GameModeTest {};

// The booster is the trash can beside the tray: the player taps it there, and the thrown piece flies
// to where it shows.
TEST_P(BoosterTest, TheFirstTapExplainsTheBoosterAndTheSecondBuysAndReplacesThePiece) {
  PlayedBefore();
  // Marks the explanation as not yet shown, so the first tap opens the popup instead of buying.
  Db()->SetBool(Game::BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, true, true);
  EXPECT_CALL(*achievements, AddProgress(AchievementType::SWAP_PIECE, 1));
  LoadGame(GetParam());
  EXPECT_TRUE(booster->ActiveSelf());
  EXPECT_TRUE(questionMark->ActiveSelf());
  EXPECT_EQ(boosterLabel->GetText(), "250");
  stavo::testing::UiProbe probe(Host());
  const stavo::Vector2 button = probe.CenterOf("Booster/Trash");
  // The can lives in the world and the button in the interface, so the can is projected to screen
  // coordinates. The two must agree within one unit, or a thrown piece would miss the button.
  const stavo::Vector3 can = camera->WorldToScreenPoint(trashCan->pieceTarget->Position());
  EXPECT_NEAR(can.x, button.x, 1);
  EXPECT_NEAR(can.y, button.y, 1);

  // Applies to the first tap alone. It is verified and cleared before the second tap, which is
  // expected to buy. Clearing expectations keeps the default answers set with ON_CALL.
  EXPECT_CALL(*finance, Purchase(_, An<std::int32_t>(), _, _)).Times(0);
  probe.Click("Booster/Trash");
  EXPECT_EQ(ActiveScreen(), MenuType::BoosterTutorialPopup);
  EXPECT_EQ(boosterPopup->boosterPriceText->GetText(), "250");
  EXPECT_FALSE(questionMark->ActiveSelf());
  EXPECT_FALSE(Db()->GetBool(Game::BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, true));
  EXPECT_EQ(Tracker().replacePieceBoosterClick, 0);
  // The popup must have finished presenting before it is closed.
  Host().RunUntil([&] { return !screens->isPresenting(); }, 60);
  boosterPopup->OnClose();
  ::testing::Mock::VerifyAndClearExpectations(finance.get());

  // Kept from before the purchase, since these references test false once their pieces are
  // destroyed, which is how the test sees that the tray was emptied.
  const std::vector<stavo::Ref<IPiece>> before = Playable();
  // The mock calls the success callback at once, inside the purchase, so the replacement begins
  // during the click itself and the frames below only let the throw play out.
  EXPECT_CALL(*finance, Purchase(Item::REPLACE_PIECE_BOOSTER, 250, _, _))
      .WillOnce([](Item, std::int32_t, std::function<void()> success, std::function<void()>) { success(); });
  probe.Click("Booster/Trash");
  Host().RunFrames(120);

  EXPECT_EQ(Tracker().replacePieceBoosterClick, 1);
  EXPECT_EQ(Tracker().usedReplacePieceBooster, 1);
  EXPECT_EQ(boosterLabel->GetText(), "500") << "the next replacement costs twice as much";
  EXPECT_TRUE(boosterButton->interactable());
  for (const auto& piece : before) EXPECT_FALSE(piece) << "every piece of the tray was thrown away";
  EXPECT_FALSE(Playable().empty());
}

TEST_P(BoosterTest, WithoutEnoughCoinsTheStoreOpensAndNothingIsSpent) {
  PlayedBefore();
  ON_CALL(*finance, HasBalanceFor(An<std::int32_t>())).WillByDefault(Return(false));
  // The typed matcher accepts any amount but picks the overload taking a 32-bit price, which a
  // bare wildcard would leave ambiguous.
  EXPECT_CALL(*finance, Purchase(_, An<std::int32_t>(), _, _)).Times(0);
  EXPECT_CALL(*audio, PlayEffect("CLICK", _, _, _));
  LoadGame(GetParam());

  game->OnReplacePieceBooster();

  EXPECT_EQ(ActiveScreen(), MenuType::InGameStore);
  EXPECT_EQ(Tracker().replacePieceBoosterClick, 1) << "the tap still counts";
  EXPECT_EQ(Tracker().usedReplacePieceBooster, 0);
}

TEST_P(BoosterTest, AFailedPurchaseOnlyMakesTheButtonUsableAgain) {
  PlayedBefore();
  EXPECT_CALL(*finance, Purchase(Item::REPLACE_PIECE_BOOSTER, 250, _, _))
      .WillOnce([](Item, std::int32_t, std::function<void()>, std::function<void()> failure) { failure(); });
  LoadGame(GetParam());
  const std::vector<std::string> tray = TrayKinds();

  // The explanation is not marked as outstanding here, so the first call goes straight to the
  // purchase.
  game->OnReplacePieceBooster();
  // Gives a wrongly started throw time to change the tray before it is compared.
  Host().RunFrames(60);

  EXPECT_EQ(TrayKinds(), tray);
  EXPECT_EQ(Tracker().usedReplacePieceBooster, 0);
  EXPECT_EQ(boosterLabel->GetText(), "250");
  EXPECT_TRUE(boosterButton->interactable());
}

INSTANTIATE_TEST_SUITE_P(ModesWithABooster, BoosterTest,
                         ::testing::Values(Configuration::Mode::Normal, Configuration::Mode::NextPiece,
                                           Configuration::Mode::ThreePiece),
                         ModeName);

// Its tests are plain ones with no parameter, so GetParam() must not be used in them and each
// names its mode when loading.
class GameTest : public GameModeTest {};

TEST_F(GameTest, APlayerFromBeforeTheGameCountsIsTakenAsHavingFinishedAGame) {
  Db()->SetBool(TutorialFlags::INITIAL_TUTORIAL_FINISHED_KEY, true, true);
  // Three games started but no end count stored: the game fills in an end count of 1, which is
  // enough to offer the booster.
  Db()->SetInt(Game::GAME_START_COUNT_KEY, 3, true);
  LoadGame(Configuration::Mode::Normal);

  EXPECT_EQ(Db()->GetInt(Game::GAME_END_COUNT_KEY, 0), 1);
  EXPECT_EQ(dynamic_cast<TutorialSpawnPieceController*>(&Tray().spawnPieceController()), nullptr);
  EXPECT_TRUE(booster->ActiveSelf());
}

TEST_F(GameTest, RotationsCountForTheAchievementAndRemovedAdsTakeTheBannerAway) {
  PlayedBefore();
  LoadGame(Configuration::Mode::Normal);
  // Two calls with 1 each, not one call with 2: progress is added per rotation.
  EXPECT_CALL(*achievements, AddProgress(AchievementType::ROTATION, 1)).Times(2);
  EXPECT_CALL(*ads, HideBanner());

  Publish(Topic::PIECE_ROTATE);
  Publish(Topic::PIECE_ROTATE);
  Publish(Topic::STORE_REMOVE_ADS);
}

TEST_F(GameTest, AGameSavedInOneModeResumesInAnotherWithItsBlocks) {
  using Mode = Configuration::Mode;
  const std::vector<Data::BlockData> blocks{{{0, 0}, BlockType::ONE}, {{4, 0}, BlockType::THREE}, {{2, 4}, BlockType::FIVE}};
  const Data::PieceData two{{BlockType::TWO}, 0};
  // The strings are rows from y = 0 downwards and the characters are columns. The THREE at (4, 0)
  // is thus the last character of the first row, and the FIVE at (2, 4) the middle of the last.
  const std::vector<std::string> picture{"1...3", ".....", ".....", ".....", "..5.."};
  struct Case {
    Mode saved;
    Mode resumed;
    std::size_t trayPieces;
  };
  // Covers both directions between the two board members. Normal resumes with one piece in the
  // tray and ThreePiece with three.
  for (const Case test : {Case{Mode::ThreePiece, Mode::Normal, 1}, Case{Mode::Normal, Mode::ThreePiece, 3}}) {
    // Names the resumed mode in any failure message. The 0 is just the index that the naming
    // function's argument requires.
    SCOPED_TRACE(ModeName({test.resumed, 0}));
    PlayedBefore();
    Data::GameData saved;
    if (test.saved == Mode::ThreePiece) {
      saved.multiPieceBoard = Data::MultiPieceBoardData{5, blocks, {two, two, two}};
    } else {
      saved.board = Data::BoardData{5, blocks, two, two};
    }
    saved.score = Data::ScoreData{0, 0, 0};
    saved.analytics = Data::AnalyticsData{};
    SaveManager::SaveGame(saved);
    LoadGame(test.resumed);

    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(Playable().size(), test.trayPieces) << "the other mode's pieces stay behind: new random ones come";
    EXPECT_EQ(game->workingPieceGenerator()->maxUnlockedBlockType(), BlockType::FIVE);
    // Each round ends with a fresh process, so the next case loads its own save and not the
    // running game.
    EndProcess();
    ResetDoubles();
    StartProcess();
  }
}

TEST_F(GameTest, InVanillaTheBoosterIsHiddenAndATapChargesNothing) {
  PlayedBefore();
  // Even with the explanation outstanding, a tap in Vanilla must not open the popup.
  Db()->SetBool(Game::BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, true, true);
  EXPECT_CALL(*finance, HasBalanceFor(An<std::int32_t>())).Times(0);
  EXPECT_CALL(*finance, Purchase(_, An<std::int32_t>(), _, _)).Times(0);
  LoadGame(Configuration::Mode::Vanilla);
  EXPECT_FALSE(booster->ActiveSelf());
  const std::vector<std::string> tray = TrayKinds();

  game->OnReplacePieceBooster();
  Host().RunFrames(30);

  EXPECT_EQ(ActiveScreen(), MenuType::InGame);
  EXPECT_EQ(TrayKinds(), tray);
  EXPECT_EQ(Tracker().replacePieceBoosterClick, 0);
  EXPECT_FALSE(booster->ActiveSelf());
}

TEST_F(GameTest, WithTheCoinDoublerTheCreditIsDoubledAndTheCoinsEarnedScreenComesFirst) {
  PlayedBefore();
  ON_CALL(*store, hasCoinDoubler()).WillByDefault(Return(true));
  ON_CALL(*ads, CanShowInterstitial()).WillByDefault(Return(true));
  SaveManager::SaveGame(NearlyFullGame(Configuration::Mode::Normal));
  // The 7 coins of the save doubled: 7 * 2 = 14.
  EXPECT_CALL(*finance, Reward(Reason::SCORE_REWARD, 14));
  // The 5 is written to the coins earned screen further down, after the game has ended, so this
  // progress can only be added when that screen closes.
  EXPECT_CALL(*achievements, AddProgress(AchievementType::COINS, 5));
  LoadGame(Configuration::Mode::Normal);

  ASSERT_TRUE(PlayOnePiece());
  ASSERT_EQ(ActiveScreen(), MenuType::RewardedVideo);
  EXPECT_EQ(coinsEarned->coinsEarnedRaw, 7);
  EXPECT_EQ(LastEvent("endgame")->Parameter("coin_won"), "7") << "the event reports the raw coins";
  EXPECT_EQ(LastEvent("endgame")->Parameter("permanent_double_coin"), "true");

  EXPECT_CALL(*ads, ShowInterstitial());
  // Unlike the 7 and 14 from before, 19 can only reach the game over screen from this field.
  coinsEarned->coinsEarnedAccumulated = 19;
  coinsEarned->coinsEarnedRewarded = 5;
  coinsEarned->onClose(*coinsEarned);

  EXPECT_EQ(ActiveScreen(), MenuType::GameOver);
  EXPECT_EQ(gameOver->presentingMenu, coinsEarned);
  EXPECT_EQ(gameOver->coin, 19);
  EXPECT_FALSE(gameOver->animateCircles);
}

TEST_F(GameTest, TheDoubledCreditOfCoinsPastTheThirtyTwoBitRangeStopsAtTheLargestCount) {
  PlayedBefore();
  ON_CALL(*store, hasCoinDoubler()).WillByDefault(Return(true));
  Data::GameData rich = NearlyFullGame(Configuration::Mode::Normal);
  // Doubled this gives 3,000,000,000, beyond the 32-bit maximum of 2,147,483,647, so the credit
  // must stop at that maximum instead of wrapping to a negative amount.
  rich.score->coins = 1'500'000'000;
  SaveManager::SaveGame(rich);
  EXPECT_CALL(*finance, Reward(Reason::SCORE_REWARD, std::numeric_limits<std::int32_t>::max()));
  LoadGame(Configuration::Mode::Normal);

  ASSERT_TRUE(PlayOnePiece());
  EXPECT_EQ(coinsEarned->coinsEarnedRaw, 1'500'000'000);
}

TEST_F(GameTest, InTheMediationFlowTheInterstitialComesFirstAndAVideoRewardLeadsToTheCoinsEarnedScreen) {
  PlayedBefore();
  Configuration::DefaultConfiguration().enableRewardedVideoMediation = true;
  ON_CALL(*rewardedVideos, hasActiveRerward()).WillByDefault(Return(true));
  ON_CALL(*ads, CanShowInterstitial()).WillByDefault(Return(true));
  std::function<void()> afterInterstitial;
  // The callback is stored and not run, so the test decides when the interstitial is over and can
  // look at the state in between.
  EXPECT_CALL(*ads, ShowInterstitial(_)).WillOnce(::testing::SaveArg<0>(&afterInterstitial));
  SaveManager::SaveGame(NearlyFullGame(Configuration::Mode::Normal));
  LoadGame(Configuration::Mode::Normal);
  EXPECT_TRUE(game->isVideoRewardActive()) << "a reward running when the game resumes marks it";

  ASSERT_TRUE(PlayOnePiece());
  EXPECT_EQ(ActiveScreen(), MenuType::InGame) << "no screen before the interstitial is over";
  EXPECT_EQ(LastEvent("endgame")->Parameter("video_reward_active"), "true");
  // Calling an empty function object would throw, so the test stops here if no callback was handed
  // over.
  ASSERT_TRUE(afterInterstitial);
  afterInterstitial();

  EXPECT_EQ(ActiveScreen(), MenuType::RewardedVideo);
  EXPECT_TRUE(coinsEarned->isVideoRewardActive);
  EXPECT_EQ(coinsEarned->coinsEarnedRaw, 7);
}

TEST_F(GameTest, ARestartFromTheGameOverScreenIsNotReported) {
  PlayedBefore();
  SaveManager::SaveGame(NearlyFullGame(Configuration::Mode::Normal));
  LoadGame(Configuration::Mode::Normal);
  ASSERT_TRUE(PlayOnePiece());
  EXPECT_CALL(*ads, ShowInterstitial()).Times(0);

  // With the game over screen as the origin, no restart event appears between the end of the old
  // game and the start of the new one.
  Publish(Topic::GAME_RESTART, stavo::Ref<Shell::MenuSystem::Menu>(gameOver));
  Host().RunFrames(40);

  EXPECT_THAT(EventNames(), ElementsAre("start:midgame", "endgame:endgame", "start:newgame"));
  // Starts from the prepared player's 1, so 1 + 1 + 1 = 3.
  EXPECT_EQ(Db()->GetInt(Game::GAME_END_COUNT_KEY, 0), 3) << "once at the end and once at the restart";
}

TEST_F(GameTest, GoingHomeFromAnUnfinishedGameKeepsItAndShowsTheInterstitialOverTheMenu) {
  PlayedBefore();
  ON_CALL(*ads, CanShowInterstitial()).WillByDefault(Return(true));
  LoadGame(Configuration::Mode::NextPiece);
  ASSERT_TRUE(PlayOnePiece());
  EXPECT_CALL(*ads, ShowInterstitial());

  // Shows that input works beforehand, so its loss below is due to going home.
  ASSERT_TRUE(stavo::EventSystem::IsHandlingInput());
  Publish(Topic::GAME_GO_HOME);
  EXPECT_FALSE(stavo::EventSystem::IsHandlingInput()) << "the buttons of the scene being left do nothing";
  Host().RunFrames(10);

  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), Game::MainMenuScene);
  EXPECT_THAT(EventNames(), ElementsAre("start:newgame", "backtomenu:"));
  EXPECT_TRUE(SaveManager::HasSavedGame());
  EXPECT_FALSE(GameState::isInGame());
}

TEST_F(GameTest, AnUnreadableSavedGameIsRemovedAndANewGameStarts) {
  PlayedBefore();
  // Cut off inside the array, so the text cannot be parsed as JSON.
  Db()->SetString(SaveManager::SAVE_GAME_KEY, "{\"board\": [", true);
  LoadGame(Configuration::Mode::Normal);

  EXPECT_THAT(EventNames(), ElementsAre("start:newgame"));
  const auto saved = SaveManager::GetSavedGameState();
  ASSERT_TRUE(saved) << "the new game's first piece wrote a readable one";
  ASSERT_TRUE(saved->board);
  EXPECT_TRUE(saved->board->blockData.empty());
  EXPECT_TRUE(TheBoard().history().empty());
}

TEST_F(GameTest, ASavedGameWhoseBlocksTheBoardRefusesIsRemovedAndANewGameStarts) {
  PlayedBefore();
  Data::GameData broken;
  broken.board = Data::BoardData{};
  // The first block is valid and the second lies outside the five columns. With this order a load
  // that placed blocks one by one would leave the TWO behind, which the empty board below rules
  // out.
  broken.board->blockData = {Data::BlockData{{1, 1}, BlockType::TWO}, Data::BlockData{{99, 0}, BlockType::ONE}};
  broken.score = Data::ScoreData{};
  broken.analytics = Data::AnalyticsData{};
  SaveManager::SaveGame(broken);
  LoadGame(Configuration::Mode::Normal);

  EXPECT_THAT(EventNames(), ElementsAre("start:newgame"));
  EXPECT_TRUE(TheBoard().history().empty()) << "nothing of the refused save is placed";
  const auto saved = SaveManager::GetSavedGameState();
  ASSERT_TRUE(saved && saved->board) << "the new game's first piece wrote a readable one";
  EXPECT_TRUE(saved->board->blockData.empty());
}

// No earlier play is prepared here, which is what makes this the first game.
TEST_F(GameTest, AFirstGameIsGuidedByTheTutorialAndSavedOnlyOnceItIsDone) {
  EXPECT_CALL(*ads, ShowBanner()).Times(1);
  LoadGame(Configuration::Mode::Normal);
  EXPECT_FALSE(booster->ActiveSelf()) << "no booster before the first finished game";

  for (int step = 0; step < 3; ++step) {
    const std::vector<stavo::Ref<IPiece>> pieces = Playable();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(SaveManager::HasSavedGame()) << "nothing is saved during the tutorial";
    // A piece that cannot be dragged yet needs its tap first, or the drag below would not move it.
    if (!pieces.front()->isDragEnabled()) Tap(*pieces.front());
    // The result is optional: the tutorial may have no cell for the piece, so it is checked before
    // it is dereferenced.
    const auto cell = TutorialCellFor(*pieces.front());
    ASSERT_TRUE(cell) << "step " << step;
    DragTo(pieces.front(), *cell);
  }

  EXPECT_TRUE(TutorialFlags::isInitialTutorialFinished());
  std::vector<std::string> tutorialSteps;
  for (const auto& event : events) {
    if (event.name == "tutorial") tutorialSteps.push_back(event.Parameter("type"));
  }
  // Three drops give four steps, the last one reported after the final drop or along with it.
  EXPECT_THAT(tutorialSteps, ElementsAre("1", "2", "3", "4"));
  EXPECT_TRUE(boosterButton->interactable());
  EXPECT_EQ(Tray().pieceGenerator(), game->workingPieceGenerator()) << "the tray plays the game's generator again";
  // The tutorial itself left no save, so one more piece is played to see saving take effect.
  ASSERT_TRUE(PlayOnePiece());
  EXPECT_TRUE(SaveManager::HasSavedGame());
}

TEST_F(GameTest, ALevelPickedFromTheMenuRestartsTheGameWithOneRandomPiece) {
  PlayedBefore();
  // Set before loading, because the game picks the level up as it starts. It is used once and then
  // reset to -1, so a later load does not restart again.
  Game::SetLoadLevelFromMenu(3);
  LoadGame(Configuration::Mode::Normal);

  EXPECT_EQ(Game::LoadLevelFromMenu(), -1);
  EXPECT_THAT(EventNames(), ElementsAre("start:newgame", "restart:", "start:newgame"));
  EXPECT_THAT(TheBoard().history(), ::testing::SizeIs(::testing::AllOf(::testing::Ge(2u), ::testing::Le(3u))))
      << "the first level's two or three random blocks are on the new board";
  EXPECT_EQ(Shell::PlovixServiceProvider::GetService<LevelManager>()->locateRandomPiece(), 0) << "and spent";
}

TEST_F(GameTest, TheBackKeyClosesTheScreenOnTopUnlessTheBusyIndicatorShowsAndPausesOnTheHud) {
  PlayedBefore();
  LoadGame(Configuration::Mode::Normal);
  // The key is only queued, so frames must run before the game reacts to it.
  const auto PressBack = [this] {
    Host().Input().QueueKeyPress(stavo::KeyCode::Escape);
    Host().RunFrames(2);
  };
  Publish(Topic::GAME_PAUSE);
  // Waits for the pause screen to finish presenting, so that the ignored key below is explained by
  // the busy indicator and not by a running transition.
  Host().RunUntil([&] { return !screens->isPresenting(); }, 60);

  Shell::MenuSystem::LoadingCircle::Show();
  PressBack();
  Shell::MenuSystem::LoadingCircle::Hide();
  EXPECT_EQ(ActiveScreen(), MenuType::Pause) << "ignored while the busy indicator shows";

  PressBack();
  EXPECT_EQ(ActiveScreen(), MenuType::InGame);
  Host().RunUntil([&] { return !screens->isPresenting(); }, 60);
  PressBack();
  EXPECT_EQ(ActiveScreen(), MenuType::Pause) << "the head-up display pauses";
}

TEST_F(GameTest, MergesCountTowardsTheAchievementsAndAGroupOfAKindWithoutOneIsRefused) {
  PlayedBefore();
  LoadGame(Configuration::Mode::Normal);
  const auto Merge = [this](BlockType kind) {
    // This type holds the block templates with their prefabs, unlike the saved cells in Data that
    // share its name.
    const BlockData blockData = BlockData::Load();
    std::vector<stavo::Ref<IBlock>> group;
    for (const BlockTemplate& entry : blockData.templates) {
      if (entry.type != kind) continue;
      for (int i = 0; i < 3; ++i) group.push_back(entry.prefab.Instantiate(GetEngine().GetWorld(), {}, {})->GetComponent<IBlock>());
    }
    auto data = std::make_shared<MessageBus::EventData>();
    (*data)["blocks"] = group;
    // Handed to the game directly and not through the bus, so an exception from the handler
    // reaches the assertion with nothing in between.
    game->OnEvent(MessageBus::Event(Topic::BLOCKS_MERGE, {}, std::move(data)));
  };
  // Progress counts the blocks in the group, here 3, and not the merge as 1. The same group counts
  // once in general and once for its kind.
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE, 3));
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE_SEVEN, 3));
  Merge(BlockType::SEVEN);

  // EIGHT has no achievement of its own, so the handler throws. The MERGE expectation above is
  // already used up, so reporting another 3 before throwing would fail the test.
  EXPECT_THAT([&] { Merge(BlockType::EIGHT); },
              ::testing::ThrowsMessage<sys::Exception>(
                  ::testing::StrEq("Invalid block type to be converted to achievement type: EIGHT")));
}

}  // namespace
}  // namespace Plovix::Game::GameTesting

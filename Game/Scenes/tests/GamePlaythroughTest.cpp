// Whole games played headless through the game controller, in every mode, on a fixed seed with scripted
// touches: the first game guided to the end of its tutorial, a drop that starts a chain of merges, three
// SEVENs that make an exploding EIGHT, the double piece exchanged for a single one when it has no room,
// and a game played to its end whose experience reaches a level that the main menu then pays.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Core/Tutorial/MultiPieceTutorial.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Scenes/tests/GameTestScene.h"
#include "Game/Shell/Localization/ILocalization.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Utils/Json.h"

namespace Plovix::Game::GameTesting {
namespace {

using ::testing::_;
using ::testing::AtLeast;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Return;
using Shell::AchievementType;
using Shell::MenuSystem::MenuType;
using Mode = Configuration::Mode;
using Topic = MessageBus::Topic;
using TovelGames::Framework::Services::Finance::Reason;

constexpr std::uint64_t PlaySeed = 20261226;
constexpr std::int32_t BoardSize = 5;  // as the mode records have it

// A board full of a checker of two kinds, but for the cells given in `rest` (a "." leaves a cell empty).
std::vector<std::string> CheckerOf(char even, char odd, const std::vector<std::pair<IntVector2, char>>& rest) {
  std::vector<std::string> picture(BoardSize, std::string(BoardSize, ' '));
  for (std::int32_t y = 0; y < BoardSize; ++y) {
    for (std::int32_t x = 0; x < BoardSize; ++x) picture[y][x] = (x + y) % 2 == 0 ? even : odd;
  }
  for (const auto& [cell, kind] : rest) picture[cell.y][cell.x] = kind;
  return picture;
}

// The weights every generator of a game takes when it starts; the kinds above TWO keep the assets' weights.
struct Weights {
  std::int32_t single;
  std::int32_t doubled;
  std::int32_t one;
  std::int32_t two;
};

// The product's game scene on a fixed seed.
class PlaythroughTest : public GameTestScene, public ::testing::WithParamInterface<Mode> {
 protected:
  PlaythroughTest() { stavo::Random::Seed(PlaySeed); }

  static void StoreWeights(const Weights& weights) {
    const PieceGenerator::WeightMap map{{"singlePiece", weights.single}, {"doublePiece", weights.doubled},
                                        {"One", weights.one},           {"Two", weights.two},
                                        {"Three", 18},                  {"Four", 10},
                                        {"Five", 6},                    {"Six", 3},
                                        {"M", 1}};
    Db()->SetString(std::string(PieceGenerator::PARSE_WEIGHTS_DICTIONARY_KEY), Shell::Json::Serialize(map), true);
  }

  // Resumes the saved game of a player past the tutorial.
  void ResumeGame(const SavedBoard& saved) {
    PlayedBefore();
    SaveManager::SaveGame(SavedGameOf(GetParam(), saved));
    LoadGame(GetParam());
  }

  // Drags the piece to play onto the cell and waits until the board has finished and the next piece is
  // there (or the game is over). The cell is not straight above the tray: a grabbed piece rises only
  // while the finger moves, so the short way up would leave it below its cell.
  void DropAndSettle(IntVector2 cell) {
    const std::vector<stavo::Ref<IPiece>> pieces = Playable();
    ASSERT_EQ(pieces.size(), 1u);
    DragTo(pieces.front(), cell);
    Settle();
  }
  void Settle() {
    Host().RunUntil([this] { return game->didGameFinish() || !Playable().empty(); }, 900);
    Host().RunFrames(60);
  }

  // The main menu's screen stack: its root and, over it, the reward screen with its two texts.
  struct MainMenu {
    stavo::Ref<Shell::MenuSystem::MenuManager> screens;
    stavo::Ref<Shell::MenuSystem::RewardMenu> reward;
    stavo::Ref<TextLabel> info;
    stavo::Ref<TextLabel> price;
  };
  MainMenu MakeMainMenu() {
    stavo::Engine& engine = GetEngine();
    stavo::SceneObject& menus = *engine.CreateObject("Menus");
    const auto NewChild = [&](const std::string& name, stavo::SceneObject& parent) -> stavo::SceneObject& {
      stavo::SceneObject& object = *engine.CreateObject(name);
      object.GetTransform().SetParent(&parent.GetTransform(), false);
      return object;
    };
    const auto root = NewChild("Main", menus).AddComponent<PlainScreen>(Shell::MenuSystem::MenuType::Main);
    stavo::SceneObject& rewardObject = NewChild("Reward", menus);
    rewardObject.SetActive(false);
    MainMenu mainMenu;
    mainMenu.reward = rewardObject.AddComponent<Shell::MenuSystem::RewardMenu>(Shell::MenuSystem::MenuType::Reward, true);
    mainMenu.info = NewChild("Info", rewardObject).AddComponent<TextLabel>();
    mainMenu.price = NewChild("Price", rewardObject).AddComponent<TextLabel>();
    mainMenu.reward->infoText = mainMenu.info;
    mainMenu.reward->priceText = mainMenu.price;
    mainMenu.screens = menus.AddComponent<Shell::MenuSystem::MenuManager>(Shell::MenuSystem::MenuManager::Settings{root, {}});
    Host().RunFrames(2);
    return mainMenu;
  }

  std::shared_ptr<LevelManager> Levels() const { return Shell::PlovixServiceProvider::GetService<LevelManager>(); }
  void Publish(Topic topic, sys::Object origin) {
    Shell::PlovixServiceProvider::GetService<MessageBus>()->Publish(MessageBus::Event(topic, std::move(origin)));
  }
  std::vector<std::string> TutorialSteps() const {
    std::vector<std::string> steps;
    for (const auto& event : events) {
      if (event.name == "tutorial") steps.push_back(event.Parameter("type"));
    }
    return steps;
  }
  std::vector<std::string> SavedPicture() const {
    const auto saved = SaveManager::GetSavedGameState();
    if (!saved) return {};
    const auto& blocks = saved->multiPieceBoard ? saved->multiPieceBoard->blockData : saved->board->blockData;
    std::vector<std::string> picture(GridSize, std::string(GridSize, '.'));
    for (const Data::BlockData& block : blocks) {
      picture[block.position.y][block.position.x] = static_cast<char>('0' + static_cast<int>(block.type));
    }
    return picture;
  }
};

TEST_P(PlaythroughTest, TheFirstGameIsGuidedToTheEndOfItsTutorialAndOnlyThenSaved) {
  LoadGame(GetParam());
  EXPECT_FALSE(booster->ActiveSelf()) << "no booster before the first finished game";

  // Each step: turn the piece that can only turn, else drop the piece that can be dragged onto the only
  // cells the tutorial opens.
  for (int move = 0; move < 6 && !TutorialFlags::isInitialTutorialFinished(); ++move) {
    EXPECT_FALSE(SaveManager::HasSavedGame()) << "nothing is saved during the tutorial";
    std::optional<stavo::Ref<IPiece>> dragged;
    std::optional<stavo::Ref<IPiece>> turned;
    for (const auto& piece : Playable()) {
      if (piece->isDragEnabled()) dragged = dragged.value_or(piece);
      if (piece->isRotationEnabled() && !piece->isDragEnabled()) turned = turned.value_or(piece);
    }
    if (turned && !dragged) {
      Tap(**turned);
      continue;
    }
    ASSERT_TRUE(dragged) << "move " << move;
    const auto cell = FreeCellFor(**dragged);
    ASSERT_TRUE(cell) << "move " << move << ": the tutorial opens cells for its piece";
    DragTo(*dragged, *cell);
  }

  ASSERT_TRUE(TutorialFlags::isInitialTutorialFinished());
  // Two ONEs, then a ONE beside them make a TWO; two TWOs upright on it make a THREE.
  const std::vector<std::string> picture = Picture();
  EXPECT_THAT(picture, ::testing::AnyOf(ElementsAre("...3.", ".....", ".....", ".....", "....."),
                                        ElementsAre(".....", "...3.", ".....", ".....", ".....")));
  EXPECT_EQ(Score().rawScore(), 3 + 2 * 3);
  EXPECT_EQ(Score().coins(), 6);
  if (GetParam() == Mode::ThreePiece) {
    EXPECT_THAT(TutorialSteps(), IsEmpty()) << "the three-piece tutorial reports nothing";
  } else {
    EXPECT_THAT(TutorialSteps(), ElementsAre("1", "2", "3", "4"));
  }
  EXPECT_TRUE(boosterButton->interactable());
  EXPECT_EQ(Tray().pieceGenerator(), game->workingPieceGenerator()) << "the tray plays the game's generator again";

  EXPECT_EQ(SavedPicture(), picture) << "the first piece after the tutorial wrote the game";

  // Every cell takes a piece again; the three-piece tray is filled anew, and the game written, once its
  // three pieces are placed.
  Host().RunFrames(60);
  const int drops = GetParam() == Mode::ThreePiece ? 3 : 1;
  for (int drop = 0; drop < drops; ++drop) ASSERT_TRUE(PlayOnePiece()) << "drop " << drop;
  Settle();
  EXPECT_EQ(SavedPicture(), Picture());
}

TEST_P(PlaythroughTest, ADropThatStartsAChainScoresTheWholeChainWithItsBonus) {
  ResumeGame({{"...2.", "...2.", ".11..", "...3.", "...3."}, {BlockType::ONE}, {BlockType::ONE}, BlockType::THREE, {}});
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE, 3)).Times(3);
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE_ONE, 3));
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE_TWO, 3));
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE_THREE, 3));

  DropAndSettle({3, 2});

  // Three ONEs make a TWO, which makes a THREE with the two above, which makes a FOUR with the two below.
  EXPECT_THAT(Picture(), ElementsAre(".....", ".....", "...4.", ".....", "....."));
  EXPECT_EQ(Score().rawScore(), (3 * 1 + 3 * 2 + 3 * 3) * 3 * 2) << "the groups' points times 3!";
  EXPECT_EQ(Score().merges(), 3);
  EXPECT_EQ(Score().coins(), 9) << "one coin per removed block";
  EXPECT_EQ(Levels()->experience(), 108) << "the score is also experience";
  EXPECT_EQ(Tracker().blocksPlaced, 1);
  EXPECT_EQ(Tracker().moveCount, 1);
  EXPECT_EQ(Tracker().blocksRemoved, 9);
  EXPECT_EQ(Tracker().chainCount, 1);
  EXPECT_EQ(Tracker().eightsCount, 0);
  EXPECT_FALSE(Tracker().didEightExploded);
  EXPECT_EQ(game->workingPieceGenerator()->maxUnlockedBlockType(), BlockType::FOUR);

  ASSERT_FALSE(game->didGameFinish());
  const auto saved = SaveManager::GetSavedGameState();
  ASSERT_TRUE(saved && saved->score && saved->analytics) << "the next piece wrote the game";
  EXPECT_EQ(*saved->score, (Data::ScoreData{3, 108, 9}));
  EXPECT_EQ(saved->analytics->chainCount, 1);
  EXPECT_EQ(SavedPicture(), Picture());
}

TEST_P(PlaythroughTest, ThreeSevensMakeAnEightThatExplodesAndClearsItsNeighbours) {
  ResumeGame({{"....1", "123..", "7.7..", "456..", "....2"}, {BlockType::SEVEN}, {BlockType::ONE}, BlockType::SEVEN, {}});
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE, 3));
  EXPECT_CALL(*achievements, AddProgress(AchievementType::MERGE_SEVEN, 3));

  DropAndSettle({1, 2});

  // The EIGHT goes with the eight cells around it; the corners stay.
  EXPECT_THAT(Picture(), ElementsAre("....1", ".....", ".....", ".....", "....2"));
  EXPECT_EQ(Score().rawScore(), 3 * 7 + (1 + 2 + 3 + 4 + 5 + 6)) << "the merge, then each cleared block's kind";
  EXPECT_EQ(Score().merges(), 1);
  EXPECT_EQ(Score().coins(), 3 + 6) << "the three SEVENs and the cleared blocks, not the EIGHT";
  EXPECT_EQ(Tracker().eightsCount, 1);
  EXPECT_TRUE(Tracker().didEightExploded);
  EXPECT_EQ(Tracker().explodedBlocks, 6);
  EXPECT_EQ(Tracker().blocksRemoved, 3 + 1) << "the cleared blocks count as exploded, the EIGHT as removed";
  EXPECT_EQ(Tracker().chainCount, 0) << "one group is no chain";
  EXPECT_EQ(Tracker().blocksPlaced, 1);
  EXPECT_EQ(game->workingPieceGenerator()->maxUnlockedBlockType(), BlockType::SEVEN) << "an EIGHT unlocks nothing";

  ASSERT_FALSE(game->didGameFinish());
  const auto saved = SaveManager::GetSavedGameState();
  ASSERT_TRUE(saved && saved->analytics);
  EXPECT_EQ(saved->analytics->explodedBlocks, 6);
  EXPECT_EQ(SavedPicture(), Picture());
}

TEST_P(PlaythroughTest, AGameWhoseExperienceReachesALevelIsPaidTheLevelUpOnceItIsOver) {
  // Every piece is a single ONE; the player has 100 experience, one short of the second level.
  StoreWeights({1, 0, 1, 0});
  const std::shared_ptr<LevelManager> levels = Levels();
  levels->AddExperience(100);
  std::vector<std::int32_t> reached;
  levels->OnLevelUpAchieved().Subscribe([&](std::int32_t level) { reached.push_back(level); });
  std::vector<std::pair<std::int32_t, std::int32_t>> levelUps;
  levels->OnLevelUp().Subscribe([&](std::int32_t from, std::int32_t to) { levelUps.emplace_back(from, to); });

  // The last free cell between two ONEs: the merge frees two cells apart, which two more ONEs fill.
  const std::vector<std::string> board = CheckerOf('5', '6', {{{4, 4}, '.'}, {{3, 4}, '1'}, {{4, 3}, '1'}});
  ResumeGame({board, {BlockType::ONE}, {BlockType::ONE}, BlockType::TWO, {4, 120, 7}});
  {
    ::testing::InSequence coinsThenLevel;
    EXPECT_CALL(*finance, Reward(Reason::SCORE_REWARD, 10));
    EXPECT_CALL(*finance, Reward(Reason::LEVEL_UP, 250));
  }
  EXPECT_CALL(*highScore, NewScore(123)).Times(AtLeast(1));
  // Paid once, by the game-over screen or, in Vanilla, by the main menu.
  ON_CALL(*texts, GetStringOfKeyValue(static_cast<std::int32_t>(Shell::LocalizationKeys::LEVEL_UP), _))
      .WillByDefault(Return(std::optional<std::string>("Level {0}!")));
  EXPECT_CALL(*audio, PlayEffect(_, _, _, _)).Times(::testing::AnyNumber());
  EXPECT_CALL(*audio, PlayEffect("LEVEL_UP", _, _, _));

  DropAndSettle({4, 4});
  EXPECT_EQ(Score().rawScore(), 123);
  EXPECT_THAT(reached, ElementsAre(2)) << "the level is announced as soon as the score reaches it";
  for (int drop = 0; drop < 2; ++drop) {
    ASSERT_FALSE(game->didGameFinish()) << "drop " << drop;
    ASSERT_TRUE(PlayOnePiece());
    Settle();
  }

  ASSERT_TRUE(game->didGameFinish());
  EXPECT_THAT(Picture(), ElementsAre(board[0], board[1], board[2], "65651", "56512"));
  EXPECT_EQ(gameOver->score, 123);
  EXPECT_EQ(gameOver->coin, 10);
  EXPECT_EQ(LastEvent("endgame")->Parameter("coin_won"), "10");
  EXPECT_EQ(Levels()->experience(), 103) << "a restored score earns no experience";
  ASSERT_TRUE(gameOver->didAnimate()) << "the game-over screen has appeared";
  EXPECT_THAT(levelUps, ElementsAre(std::make_pair(1, 2))) << "its appearance turns the experience into the level";

  if (GetParam() != Mode::Vanilla) {
    // The level-up animates on the game-over screen, which then pays it and shows the reward screen.
    Host().RunUntil([&] { return ActiveScreen() == MenuType::Reward && !screens->isPresenting(); }, 300);
    ASSERT_EQ(ActiveScreen(), MenuType::Reward);
    EXPECT_EQ(scene.screens.reward->infoText->GetText(), "Level 2!");
    EXPECT_EQ(scene.screens.reward->priceText->GetText(), "250");
    EXPECT_FALSE(levels->hasPendingLevelUp());
    return;
  }
  EXPECT_EQ(ActiveScreen(), MenuType::GameOver) << "in Vanilla the level-up waits for the main menu";

  // Home from the game-over screen: leaving the game turns its experience into the stored level.
  Publish(Topic::GAME_GO_HOME, stavo::Ref<Shell::MenuSystem::Menu>(gameOver));
  Host().RunFrames(10);
  ASSERT_EQ(stavo::SceneManager::ActiveSceneName(), Game::MainMenuScene);
  EXPECT_THAT(levelUps, ElementsAre(std::make_pair(1, 2))) << "leaving adds no second level-up";
  EXPECT_EQ(levels->level(), 2);
  ASSERT_TRUE(levels->hasPendingLevelUp());
  EXPECT_EQ(levels->pendingLevelUp()->previousLevel, 1);
  EXPECT_EQ(levels->pendingLevelUp()->newLevel, 2);
  EXPECT_EQ(levels->pendingLevelUp()->newExperience, 103);
  EXPECT_FLOAT_EQ(levels->pendingLevelUp()->newProgress, 2.0f / 110.0f) << "(103 - 101) / (211 - 101)";
  ASSERT_TRUE(LastEvent("level_up"));
  EXPECT_EQ(LastEvent("level_up")->Parameter("level_id"), "2");

  // The main menu pays the pending level-up and shows the reward screen.
  const MainMenu mainMenu = MakeMainMenu();
  levels->RewardCoinsAndPresentPopup(*mainMenu.screens);
  Host().RunUntil([&] { return !mainMenu.screens->isPresenting(); }, 120);

  EXPECT_EQ(mainMenu.screens->activeMenu(), stavo::Ref<Shell::MenuSystem::Menu>(mainMenu.reward));
  EXPECT_EQ(mainMenu.info->GetText(), "Level 2!");
  EXPECT_EQ(mainMenu.price->GetText(), "250");
  EXPECT_FALSE(levels->hasPendingLevelUp());
}

INSTANTIATE_TEST_SUITE_P(Modes, PlaythroughTest,
                         ::testing::Values(Mode::Normal, Mode::Vanilla, Mode::NextPiece, Mode::ThreePiece), ModeName);

class SinglePiecePlaythroughTest : public PlaythroughTest {};

TEST_P(SinglePiecePlaythroughTest, ADoubleWithoutRoomIsExchangedForASinglePieceUntilNothingFits) {
  // Every random piece is a double; two cells apart are left among blocks that no ONE or TWO merges with.
  StoreWeights({0, 1, 34, 28});
  ResumeGame({CheckerOf('3', '4', {{{0, 0}, '.'}, {{4, 4}, '.'}}), {BlockType::ONE}, {BlockType::ONE, BlockType::TWO},
              BlockType::TWO, {}});

  DropAndSettle({4, 4});

  ASSERT_FALSE(game->didGameFinish()) << "the single piece fits";
  EXPECT_EQ(Tracker().forcedOnePieceCount, 1);
  EXPECT_EQ(Tracker().doublePieceCount, 0);
  ASSERT_EQ(Playable().size(), 1u);
  EXPECT_EQ(Playable().front()->blocks().size(), 1u);
  const auto saved = SaveManager::GetSavedGameState();
  ASSERT_TRUE(saved && saved->board && saved->board->activePiece);
  EXPECT_EQ(saved->board->activePiece->blocks.size(), 1u) << "the game was written with the single piece";

  ASSERT_TRUE(PlayOnePiece());
  Settle();

  ASSERT_TRUE(game->didGameFinish()) << "a full board has room for no piece";
  EXPECT_EQ(Tracker().forcedOnePieceCount, 1) << "a single piece without room is no exchange";
  EXPECT_EQ(Picture()[4], "34341");
  const TrackedEvent* end = LastEvent("endgame");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->Parameter("forced_one_piece"), "1");
  EXPECT_EQ(end->Parameter("blocks_placed"), "2");
  EXPECT_EQ(end->Parameter("double_piece_count"), "0");
}

INSTANTIATE_TEST_SUITE_P(ModesWithASinglePiece, SinglePiecePlaythroughTest,
                         ::testing::Values(Mode::Normal, Mode::Vanilla, Mode::NextPiece), ModeName);

}  // namespace
}  // namespace Plovix::Game::GameTesting

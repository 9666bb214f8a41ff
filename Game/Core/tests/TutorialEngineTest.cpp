// The single-piece tutorial in a headless first game: scripted pieces with their target cells, the
// mask and the finger, the refusal of other cells, the analytics steps, the end and the stored flag.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Core/Board/FixedGridPosition.h"
#include "Game/Core/Tutorial/FixedGridPositions.h"
#include "Game/Core/Tutorial/TutorialEngine.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/Tutorial/TutorialPieceGenerator.h"
#include "Game/Core/tests/TutorialScene.h"

namespace Plovix::Game::TutorialTesting {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Topic = MessageBus::Topic;

// Adds the tutorial engine to the scene of a first game. The scene supplies the board, tray,
// recording mask and scripted touches, and each test decides when the tutorial starts, so that it
// can store flags beforehand.
class TutorialEngineTest : public TutorialScene {
 protected:
  // The caller has to keep the result for as long as the tutorial should run, because the returned
  // pointer is the engine's only owner.
  std::unique_ptr<TutorialEngine> StartTutorial() {
    auto engine = std::make_unique<TutorialEngine>(
        TutorialEngine::Settings{*board, bus, blocks, mask, stavo::Ref<stavo::SceneObject>(*gameMenu)});
    // As the game controller does: after the tutorial the tray draws from the game's generator again.
    topics.onEvent = [this](const MessageBus::Event& event) {
      if (event.topic == Topic::TUTORIAL_END) tray->SetPieceGenerator(gameGenerator);
    };
    // Comes last, so that the engine exists and the handler is set before the board's start
    // publishes anything.
    board->StartBoard();
    return engine;
  }
};

// Plays the whole script once: place two blocks, place one, turn a piece, place it. That makes
// four analytics steps for three pieces, because the turn counts as a step of its own.
TEST_F(TutorialEngineTest, AFirstGameIsGuidedPieceByPieceToTheEndOfTheTutorial) {
  const auto engine = StartTutorial();
  ASSERT_TRUE(engine->tutorialGenerator());
  EXPECT_EQ(tray->pieceGenerator(), engine->tutorialGenerator());
  const stavo::Ref<Finger> finger = engine->finger();
  ASSERT_TRUE(finger);
  EXPECT_EQ(finger->rootCanvas.Get(), canvas);

  // The first piece: two ONEs for (1,2) and (2,2); only those cells are open, the finger drags.
  EXPECT_THAT(OpenCells(), ElementsAre("1,2", "2,2"));
  // The recording mask calls its callbacks at once, so the full sequence is already logged here.
  // The three rects are the two target cells and the tray.
  EXPECT_THAT(mask->calls, ElementsAre("init", "out", "rects 3", "in"));
  EXPECT_TRUE(finger->playDrag());
  EXPECT_FALSE(finger->playTap());
  DragOnto({{1, 2}, {2, 2}});
  EXPECT_THAT(events, ElementsAre("tutorial type=1"));

  // The second: one ONE for (3,2), which merges the three into a TWO.
  EXPECT_THAT(OpenCells(), ElementsAre("3,2"));
  DragOnto({{3, 2}});
  EXPECT_THAT(Picture(), ElementsAre(".....", ".....", "...2.", ".....", "....."));
  EXPECT_THAT(events, ElementsAre("tutorial type=1", "tutorial type=2"));

  // The third must be turned first: it cannot be dragged until it has turned, and the finger taps.
  const stavo::Ref<IPiece> third = PresentedPiece();
  EXPECT_FALSE(third->isDragEnabled());
  EXPECT_TRUE(third->isRotationEnabled());
  EXPECT_TRUE(finger->playTap());
  TapPiece();
  // The tap alone unlocks dragging, swaps the finger from tapping to dragging and reports step 3,
  // all before the piece is placed.
  EXPECT_EQ(topics.Count(Topic::PIECE_ROTATE), 1);
  EXPECT_TRUE(third->isDragEnabled());
  EXPECT_TRUE(finger->playDrag());
  EXPECT_THAT(events, ElementsAre("tutorial type=1", "tutorial type=2", "tutorial type=3"));

  DragOnto({{3, 0}, {3, 1}});
  // The TWO left at (3,2) and the two blocks dropped above it at (3,0) and (3,1) merge into one
  // THREE, which stays at (3,1).
  EXPECT_THAT(Picture(), ElementsAre(".....", "...3.", ".....", ".....", "....."));
  EXPECT_EQ(topics.Count(Topic::TUTORIAL_END), 1);
  EXPECT_THAT(events, ElementsAre("tutorial type=1", "tutorial type=2", "tutorial type=3", "tutorial type=4"));
  // 5 × 5 = 25 cells less the one holding the THREE: the end of the tutorial has to enable every
  // cell it had closed.
  EXPECT_EQ(OpenCells().size(), 24u) << "every empty cell";
  EXPECT_THAT(std::vector<std::string>(mask->calls.end() - 2, mask->calls.end()), ElementsAre("out", "clear"));
  EXPECT_FALSE(finger) << "the finger goes with the tutorial";
  EXPECT_TRUE(TutorialFlags::isInitialTutorialFinished());

  // The game goes on with the game's pieces, starting with a single TWO, and no more guidance.
  const stavo::Ref<IPiece> next = PresentedPiece();
  ASSERT_TRUE(next);
  ASSERT_EQ(next->blocks().size(), 1u);
  EXPECT_EQ(next->blocks().front()->type(), BlockType::TWO);
  // The mask keeps its log from the guided part, so the count is taken before the free drop and
  // compared after it.
  const std::size_t maskCalls = mask->calls.size();
  DragOnto({{0, 4}});
  EXPECT_EQ(mask->calls.size(), maskCalls);
  EXPECT_EQ(events.size(), 4u);
}

// A refused drop must change nothing: no placement, no block on the grid, no analytics step, and
// the piece back at the tray, where it can be dragged again.
TEST_F(TutorialEngineTest, APieceDroppedOnAnotherCellIsRefusedAndGoesBack) {
  const auto engine = StartTutorial();
  EXPECT_CALL(*audio_, PlayEffect(_, _, _, _)).Times(::testing::AnyNumber());
  // GoogleMock tries the newest matching expectation first, so this one takes MOVE_FAIL and
  // requires it exactly once, while other effects fall through to the line above. In the reverse
  // order the general expectation would take MOVE_FAIL too and this one would stay unmet.
  EXPECT_CALL(*audio_, PlayEffect(std::string_view("MOVE_FAIL"), _, _, _));
  const stavo::Ref<IPiece> piece = PresentedPiece();
  // The right columns but row 0 in place of row 2.
  DragOnto({{1, 0}, {2, 0}});
  EXPECT_EQ(topics.Count(Topic::PIECE_PLACE), 0);
  EXPECT_TRUE(stavo::Approximately(piece->transform().Position(), tray->GetTransform().Position()));
  EXPECT_THAT(Picture(), ElementsAre(".....", ".....", ".....", ".....", "....."));
  EXPECT_THAT(events, IsEmpty());
  DragOnto({{1, 2}, {2, 2}});
  EXPECT_EQ(topics.Count(Topic::PIECE_PLACE), 1);
}

// No tutorial engine is started here, so no cell is closed, and a refusal can only come from the
// target cells that the generator attached to the piece's blocks.
TEST_F(TutorialEngineTest, TheRestrictionRefusesAWrongCellEvenWhenTheCellIsOpen) {
  auto generator = TutorialPieceGenerator::Load();
  generator->Init(blocks, bus);
  const stavo::Ref<IPiece> piece = generator->Generate();
  // Moves the blocks directly, without touches or events, so the same piece can be asked about
  // several positions in turn.
  const auto lay = [&](IntVector2 first, IntVector2 second) {
    piece->blocks()[0]->transform().SetPosition(CellPosition(first.x, first.y));
    piece->blocks()[1]->transform().SetPosition(CellPosition(second.x, second.y));
  };
  lay({1, 2}, {2, 2});
  EXPECT_TRUE(board->CanPlacePiece(*piece));
  lay({1, 3}, {2, 3});
  EXPECT_FALSE(board->CanPlacePiece(*piece)) << "a wrong row";
  // Both cells are targets of this piece, but each block lies on the other's.
  lay({2, 2}, {1, 2});
  EXPECT_FALSE(board->CanPlacePiece(*piece)) << "each block has its own cell";
}

TEST_F(TutorialEngineTest, BlocksSharingTargetCellsHighlightAndCountEachCellOnce) {
  const auto engine = StartTutorial();
  // The first two steps have to be played through before the turning piece arrives.
  DragOnto({{1, 2}, {2, 2}});
  DragOnto({{3, 2}});
  // The turning piece's two blocks may each go to (3,0) or (3,1).
  EXPECT_THAT(OpenCells(), ElementsAre("3,0", "3,1"));
  // Two blocks with two targets each name four cells, of which two are distinct. Without removing
  // the duplicates there would be five rects.
  EXPECT_EQ(mask->lastRects.size(), 3u) << "two cells and the tray";
  const stavo::Vector3 middle = (CellPosition(3, 0) + CellPosition(3, 1)) * 0.5f;
  EXPECT_TRUE(stavo::Approximately(engine->averageEnabledGridBlockPosition(), middle));
}

TEST_F(TutorialEngineTest, TheGeneratorHandsOutItsStepsInOrderAndThenNothing) {
  auto generator = TutorialPieceGenerator::Load();
  generator->Init(blocks, bus);
  ASSERT_EQ(generator->stepCount(), 3);
  std::vector<std::size_t> sizes;
  // An empty reference ends the loop, which is how the generator reports that its script is used
  // up.
  while (const stavo::Ref<IPiece> piece = generator->Generate()) {
    sizes.push_back(piece->blocks().size());
    const auto restriction = piece->blocks().front()->transform().GetSceneObject().GetComponent<FixedGridPosition>();
    ASSERT_TRUE(restriction);
    // The size was pushed just above, so size - 1 is the index of the current step: 0 for the
    // first piece.
    EXPECT_EQ(PositionsOf(*restriction), generator->steps()[sizes.size() - 1].data.front().targetPositions());
  }
  EXPECT_THAT(sizes, ElementsAre(2u, 1u, 2u));
  EXPECT_TRUE(generator->completed());
  EXPECT_FALSE(generator->hasRemainingSteps());
  // Only the overload without arguments follows the script; asking for a particular kind of piece
  // is an error, even with the steps used up.
  EXPECT_THROW(generator->Generate(std::nullopt, PieceType::SINGLE, false), sys::NotSupportedException);
}

TEST_F(TutorialEngineTest, OnceTheFlagIsStoredLaterGamesAreNotGuided) {
  // Has to be stored before the tutorial starts, as the engine then creates neither generator nor
  // finger and leaves the mask alone.
  db_->SetBool(TutorialFlags::INITIAL_TUTORIAL_FINISHED_KEY, true, true);
  const auto engine = StartTutorial();
  EXPECT_FALSE(engine->tutorialGenerator());
  EXPECT_FALSE(engine->finger());
  EXPECT_EQ(tray->pieceGenerator(), gameGenerator);
  EXPECT_THAT(mask->calls, IsEmpty());
  EXPECT_EQ(OpenCells().size(), 25u);
  const stavo::Ref<IPiece> piece = PresentedPiece();
  ASSERT_TRUE(piece);
  // Published by hand, without a real drop, to show that a placement reports no tutorial step when
  // nothing is guided.
  bus->Publish(MessageBus::Event(Topic::PIECE_PLACE, sys::Object(piece)));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TutorialEngineTest, TheFinishedFlagIsFlushedAndReadByTheNextRun) {
  const auto engine = StartTutorial();
  DragOnto({{1, 2}, {2, 2}});
  DragOnto({{3, 2}});
  // The third piece cannot be dragged until it has been turned, so without this tap the last drag
  // would not finish the tutorial.
  TapPiece();
  DragOnto({{3, 0}, {3, 1}});
  // Read through a new persistence object, so a value held only in the first one's memory would
  // not be enough.
  EXPECT_TRUE(NewPersistence()->GetBool(TutorialFlags::INITIAL_TUTORIAL_FINISHED_KEY, false));
  EXPECT_THAT(PreferencesOnDisk(), ::testing::HasSubstr("\"initial_tutorial_finished\""));
  // Finishing this tutorial must not mark the explosion tutorial as done.
  EXPECT_FALSE(NewPersistence()->GetBool(TutorialFlags::EXPLOSION_TUTORIAL_FINISHED_KEY, false));
}

}  // namespace
}  // namespace Plovix::Game::TutorialTesting

namespace Plovix::Game::TutorialTesting {
namespace {

// The first member only explains a failure; the second is the text handed to the parser.
struct MalformedAsset {
  const char* what;
  const char* json;
};

class TutorialAssetTest : public stavo::testing::EngineTest, public ::testing::WithParamInterface<MalformedAsset> {};

// Broken JSON and well-formed JSON with unusable content must both surface as the same exception
// type, so a caller needs one handler.
TEST_P(TutorialAssetTest, AMalformedAssetIsRefusedWithAFormatError) {
  EXPECT_THROW(TutorialPieceGenerator::Parse(GetParam().json), sys::FormatException) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, TutorialAssetTest,
    ::testing::Values(
        MalformedAsset{"not JSON", "{\"steps\": ["},
        MalformedAsset{"an unknown template", R"({"pieceTemplate": "Brick", "steps": []})"},
        MalformedAsset{"a step without blocks", R"({"pieceTemplate": "Piece", "steps": [{"data": []}]})"},
        MalformedAsset{"a kind beyond EIGHT",
                       R"({"pieceTemplate": "Piece", "steps": [{"data": [{"type": 9, "targetPositionsX": [0],
                           "targetPositionsY": [0]}]}]})"},
        MalformedAsset{"unpaired targets",
                       R"({"pieceTemplate": "Piece", "steps": [{"data": [{"type": 1, "targetPositionsX": [0, 1],
                           "targetPositionsY": [0]}]}]})"}));

}  // namespace
}  // namespace Plovix::Game::TutorialTesting

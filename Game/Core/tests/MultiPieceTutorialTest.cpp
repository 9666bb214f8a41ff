// The three-piece tutorial in a headless first game: scripted pieces in the three slots, one step at a
// time (place, turn, place), the end, and the flag it shares with the single-piece tutorial.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/MultiPieceTutorial.h"
#include "Game/Core/Tutorial/TutorialEngine.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/tests/TutorialScene.h"

namespace Plovix::Game::TutorialTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Topic = MessageBus::Topic;

// Plays a scripted tutorial on a five by five board, where the slots' pieces and the steps are two
// lists that have to agree. The fixture fills the settings, Init hands over the bus and the board,
// and from then on the tests advance it through drags and taps, not by setting the step. Each
// stage is checked through the open cells, the drag and rotation switches of the slots and the
// finger. The finger and the slots are held as references, so a destroyed finger reads as false.
class MultiPieceTutorialTest : public TutorialScene {
 protected:
  MultiPieceTutorialTest() : TutorialScene(Trays::ThreePiece) {}

  // Midpoint of two cell positions, for the steps whose piece covers two cells.
  stavo::Vector3 Between(IntVector2 a, IntVector2 b) const {
    return (CellPosition(a.x, a.y) + CellPosition(b.x, b.y)) * 0.5f;
  }

  stavo::Ref<MultiPieceTutorial> MakeTutorial() {
    MultiPieceTutorial::Settings settings;
    settings.gameMenu = stavo::Ref<stavo::SceneObject>(*gameMenu);
    settings.multiPieceTray = multiTray;
    settings.maskComponent = mask;
    // List order is slot order: the pair of TWOs lands in slot 2, which is the piece that the
    // turning step and the last step work on.
    settings.tutPieces = {{{BlockType::ONE, BlockType::ONE}, PieceType::DOUBLE},
                          {{BlockType::ONE}, PieceType::SINGLE},
                          {{BlockType::TWO, BlockType::TWO}, PieceType::DOUBLE}};
    // The cells of a step are the ones left open while it runs. Three ONEs in row 2 merge into a
    // TWO at 3,2, and the two TWOs placed at 3,0 and 3,1 then complete a column of three. Changing
    // one step's cells breaks the merges that later steps build on.
    settings.Steps = {{false, Between({1, 2}, {2, 2}), {{1, 2}, {2, 2}}},
                      {false, CellPosition(3, 2), {{3, 2}}},
                      {true, {}, {}},
                      {false, Between({3, 0}, {3, 1}), {{3, 0}, {3, 1}}}};
    return NewObject("Tutorial").AddComponent<MultiPieceTutorial>(std::move(settings));
  }

  stavo::Ref<IPiece> Slot(std::size_t index) const { return multiTray->piecesArray()[index]; }
};

TEST_F(MultiPieceTutorialTest, TheScriptedPiecesAreTakenStepByStepToTheEnd) {
  const stavo::Ref<MultiPieceTutorial> tutorial = MakeTutorial();
  tutorial->Init(bus, *board);
  // An assertion, not an expectation, so the test stops before a missing slot is indexed.
  ASSERT_EQ(multiTray->piecesArray().size(), 3u);
  EXPECT_EQ(Slot(2)->blocks().front()->type(), BlockType::TWO);
  EXPECT_TRUE(Slot(0)->isDragEnabled());
  EXPECT_FALSE(Slot(1)->isDragEnabled());
  EXPECT_FALSE(Slot(2)->isRotationEnabled());
  EXPECT_THAT(OpenCells(), ElementsAre("1,2", "2,2"));
  const stavo::Ref<Finger> finger = tutorial->finger();
  ASSERT_TRUE(finger);
  EXPECT_EQ(finger->rootCanvas.Get(), canvas);
  EXPECT_TRUE(finger->playDrag());

  Host().RunFrames(40);
  DragOnto(Slot(0), {{1, 2}, {2, 2}});
  EXPECT_EQ(tutorial->step(), 1);
  EXPECT_THAT(OpenCells(), ElementsAre("3,2"));
  DragOnto(Slot(1), {{3, 2}});
  EXPECT_EQ(tutorial->step(), 2);

  // The turning step opens no cell and the piece cannot be dragged yet.
  EXPECT_THAT(Picture(), ElementsAre(".....", ".....", "...2.", ".....", "....."))
      << "the merge of the last move ends while the next step is shown";
  EXPECT_THAT(OpenCells(), IsEmpty());
  EXPECT_TRUE(Slot(2)->isRotationEnabled());
  EXPECT_FALSE(Slot(2)->isDragEnabled());
  EXPECT_TRUE(finger->playTap());
  TapPiece(Slot(2));
  EXPECT_EQ(tutorial->step(), 3);
  EXPECT_TRUE(Slot(2)->isDragEnabled());
  EXPECT_THAT(OpenCells(), ElementsAre("3,0", "3,1"));

  DragOnto(Slot(2), {{3, 0}, {3, 1}});
  // The TWOs at 3,0, 3,1 and 3,2 have become one THREE at 3,1.
  EXPECT_THAT(Picture(), ElementsAre(".....", "...3.", ".....", ".....", "....."));
  EXPECT_EQ(topics.Count(Topic::TUTORIAL_END), 1);
  EXPECT_EQ(mask->calls.back(), "clear");
  // The mask is lifted, so 25 cells less the one holding the THREE are open.
  EXPECT_EQ(OpenCells().size(), 24u);
  EXPECT_FALSE(finger);
  EXPECT_TRUE(TutorialEngine::isInitialTutorialFinished()) << "the single-piece modes count it too";
  EXPECT_THAT(events, IsEmpty()) << "the three-piece tutorial sends no analytics";
  tutorial->ProceedToNextStep();
  EXPECT_EQ(topics.Count(Topic::TUTORIAL_END), 1) << "an ended tutorial stays ended";
}

TEST_F(MultiPieceTutorialTest, AFinishedSinglePieceTutorialLeavesTheTrayToTheGame) {
  // The flag has to be set before Init, which then leaves tray, mask and finger alone.
  TutorialFlags::SetInitialTutorialFinished();
  const stavo::Ref<MultiPieceTutorial> tutorial = MakeTutorial();
  tutorial->Init(bus, *board);
  EXPECT_FALSE(tutorial->finger());
  EXPECT_TRUE(multiTray->IsArrayEmpty());
  EXPECT_THAT(mask->calls, IsEmpty());
  // Carries an empty piece reference. Neither this event nor the direct call after it may move a
  // tutorial that never started.
  bus->Publish(MessageBus::Event(Topic::PIECE_ROTATE, sys::Object(stavo::Ref<IPiece>())));
  tutorial->ProceedToNextStep();
  EXPECT_EQ(tutorial->step(), 0);
  EXPECT_EQ(topics.Count(Topic::TUTORIAL_END), 0);
}

}  // namespace
}  // namespace Plovix::Game::TutorialTesting

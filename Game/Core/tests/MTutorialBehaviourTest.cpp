// The SEVEN block's explanation mark: shown on the first such block placed, hidden by a tap or by a
// second SEVEN, the tap reported on the bus, the block gone at the end of the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Testing/TouchScript.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Tutorial/MTutorialBehaviour.h"
#include "Game/Core/tests/TutorialScene.h"

namespace Plovix::Game::TutorialTesting {
namespace {

using Topic = MessageBus::Topic;

class MTutorialBehaviourTest : public TutorialScene {
 protected:
  // A SEVEN block, which carries its explanation from the template, not yet on the board.
  stavo::Ref<MTutorialBehaviour> NewSeven() {
    const stavo::Ref<IBlock> block = blocks->Generate(BlockType::SEVEN);
    sevens.push_back(block);
    return block->transform().GetSceneObject().GetComponent<MTutorialBehaviour>();
  }

  // Places the block on the cell through the board, as a dropped one-block piece would.
  void Put(const stavo::Ref<IBlock>& block, IntVector2 at) {
    stavo::SceneObject& object = NewObject("Piece");
    object.AddComponent<InputSystem::Selectable>();
    const stavo::Ref<Piece> piece = object.AddComponent<Piece>(0.55f);
    piece->Init(*bus);
    piece->AddBlock(block);
    block->transform().SetPosition(CellPosition(at.x, at.y));
    board->Place(piece);
    GetEngine().Destroy(object);
    Host().RunFrames(1);
  }

  std::vector<stavo::Ref<IBlock>> sevens;
};

TEST_F(MTutorialBehaviourTest, TheFirstSevenPlacedShowsTheMarkOnceAndATapReportsIt) {
  const stavo::Ref<MTutorialBehaviour> first = NewSeven();
  Host().RunFrames(1);
  EXPECT_FALSE(first->isQuestionMarkShown());
  Put(sevens[0], {2, 2});
  EXPECT_TRUE(first->isQuestionMarkShown());
  EXPECT_FALSE(NewPersistence()->GetBool(MTutorialBehaviour::M_FIRST_DISPLAY_KEY, true)) << "stored and flushed";

  stavo::testing::TouchScript tap;
  const stavo::Vector3 at = CellPosition(2, 2);
  tap.Down(0, stavo::testing::TouchPoint::World(at.x, at.y)).Frame().Up(0);
  tap.Play(Host());
  EXPECT_FALSE(first->isQuestionMarkShown());
  EXPECT_EQ(topics.Count(Topic::M_TUTORIAL_CLICK), 1);

  // The mark never shows again, but the block still answers taps.
  const stavo::Ref<MTutorialBehaviour> later = NewSeven();
  Host().RunFrames(1);
  Put(sevens[1], {0, 0});
  EXPECT_FALSE(later->isQuestionMarkShown());
  later->OnTapped();
  EXPECT_EQ(topics.Count(Topic::M_TUTORIAL_CLICK), 2);
}

TEST_F(MTutorialBehaviourTest, ASecondSevenHidesTheMarkOfTheFirst) {
  const stavo::Ref<MTutorialBehaviour> first = NewSeven();
  const stavo::Ref<MTutorialBehaviour> second = NewSeven();
  Host().RunFrames(1);
  Put(sevens[0], {2, 2});
  ASSERT_TRUE(first->isQuestionMarkShown());
  Put(sevens[1], {0, 4});
  EXPECT_FALSE(first->isQuestionMarkShown());
  EXPECT_FALSE(second->isQuestionMarkShown());
}

TEST_F(MTutorialBehaviourTest, ABlockNotOnTheBoardIgnoresTapsAndTheGameEndTakesTheBlock) {
  const stavo::Ref<MTutorialBehaviour> seven = NewSeven();
  sevens[0]->transform().SetPosition({-6, 6, 0});
  Host().RunFrames(1);
  stavo::testing::TouchScript tap;
  tap.Down(0, stavo::testing::TouchPoint::World(-6, 6)).Frame().Up(0);
  tap.Play(Host());
  EXPECT_EQ(topics.Count(Topic::M_TUTORIAL_CLICK), 0) << "the touch area is off until the block is placed";

  bus->Publish(MessageBus::Event(Topic::GAME_END, sys::Object(stavo::Ref<IBoard>(*board))));
  Host().RunFrames(1);
  EXPECT_FALSE(seven);
  EXPECT_FALSE(sevens[0]);
}

}  // namespace
}  // namespace Plovix::Game::TutorialTesting

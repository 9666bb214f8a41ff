// The three-piece tray's piece: its size and drawing order while held, the rotation hint, and no grabbing
// while a merge chain runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Core/Pieces/MultiTrayPiece.h"
#include "Game/Core/tests/PieceScene.h"

namespace Plovix::Game::PieceTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how a tray piece changes while it is held and how it gets back to its slot look. The
// fixture shrinks the piece as a slot would and records the sorting orders once, so later checks
// compare against that snapshot. Touches go through scripts, while merge topics are published
// straight on the bus the piece listens to. Frames have to run between an action and its check,
// because scale, fly-back and destruction take effect over time.
class MultiTrayPieceTest : public PieceScene {
 protected:
  MultiTrayPieceTest() {
    piece = MakePiece<MultiTrayPiece>(templates.multiTrayPiece, {BlockType::ONE, BlockType::TWO});
    piece->transform().SetLocalScale({0.7f, 0.7f, 0.7f});  // as the tray puts it in a slot
    baseOrders = Orders();
  }

  // One entry per sprite renderer, so comparing whole lists also proves that the sprites keep
  // their order relative to each other.
  std::vector<int> Orders() const {
    std::vector<int> orders;
    for (const auto& renderer : piece->GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
      orders.push_back(renderer->SortingOrder());
    }
    return orders;
  }
  std::vector<int> Raised(int delta) const {
    std::vector<int> orders = baseOrders;
    for (int& order : orders) order += delta;
    return orders;
  }
  float Scale() const { return piece->transform().LocalScale().x; }
  void Publish(MessageBus::Topic topic) { bus_->Publish(MessageBus::Event(topic, nullptr)); }

  stavo::Ref<MultiTrayPiece> piece;
  std::vector<int> baseOrders;
};

TEST_F(MultiTrayPieceTest, AHeldPieceGrowsDrawsAboveAndReturnsToTheTrayLookOnRelease) {
  ASSERT_TRUE(piece->RotateGizmos());
  EXPECT_EQ(piece->RotateGizmos()->GetTransform().Parent(), nullptr) << "the hint stays put while the piece moves";
  EXPECT_TRUE(piece->RotateGizmos()->ActiveSelf());

  TouchScript hold;
  // The finger never moves here: holding alone is enough to grow the piece and raise it.
  hold.Down(0, TouchPoint::World(0, -5)).Hold(15);
  hold.Play(Host());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(Orders(), Raised(2));

  // The script goes on with finger 0 still down, and two units of travel turn the hold into a
  // drag.
  hold.Move(0, TouchPoint::World(0, -5)).Frame().Glide(0, TouchPoint::World(0, -3), 5);
  hold.Play(Host());
  EXPECT_FALSE(piece->RotateGizmos()->ActiveSelf()) << "dragging hides the hint";

  hold.Up(0).Hold(15);
  hold.Play(Host());
  // No drop handler is set, so nobody places or refuses the piece, and it must still shrink back.
  EXPECT_THAT(log.lines, ElementsAre("drop"));
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
  EXPECT_EQ(Orders(), baseOrders);
}

TEST_F(MultiTrayPieceTest, CannotBeGrabbedBetweenBlocksMergeAndMergeChainEnd) {
  // The block works through the collider: while it is disabled, the tap below cannot hit the
  // piece, so it neither turns nor publishes.
  const stavo::Ref<stavo::BoxCollider2D> collider = piece->GetSceneObject().GetComponent<stavo::BoxCollider2D>();
  Publish(MessageBus::Topic::BLOCKS_MERGE);
  EXPECT_FALSE(collider->IsEnabled());
  Tap(*piece);
  Settle();
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(piece->rotation(), 0);

  Publish(MessageBus::Topic::MERGE_CHAIN_END);
  EXPECT_TRUE(collider->IsEnabled());
  Tap(*piece);
  Settle();
  EXPECT_THAT(log.lines, ElementsAre("rotate"));
  EXPECT_EQ(piece->rotation(), 270);
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
}

TEST_F(MultiTrayPieceTest, AReleaseDuringTheFlyBackStillRestoresTheTrayLook) {
  // Refusing the drop from inside the event starts the fly-back.
  log.onDrop = [](const stavo::Ref<IPiece>& dropped) { dropped->CancelDrop(); };
  TouchScript drag;
  drag.Down(0, TouchPoint::World(0, -5)).Frame().Move(0, TouchPoint::World(0, -5));
  drag.Frame().Glide(0, TouchPoint::World(0, -3), 20).Frame().Up(0).Hold(1);
  drag.Play(Host());
  // Read one frame after the release, so the second touch lands where the piece is in flight and
  // not on its slot.
  const stavo::Vector3 at = piece->transform().Position();
  TouchScript again;
  again.Down(1, TouchPoint::World(at.x, at.y)).Hold(1).Frame().Up(1).Hold(1);
  again.Play(Host());
  Settle();
  // The second release adds no line, yet scale and orders must still be restored.
  EXPECT_THAT(log.lines, ElementsAre("drop"));
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
  EXPECT_EQ(Orders(), baseOrders);
}

TEST_F(MultiTrayPieceTest, DestroyingThePieceTakesTheHintAndLeavesTheBus) {
  // The hint has no parent, so it does not vanish with the piece's children and has to be
  // destroyed along with it.
  const stavo::Ref<stavo::SceneObject> hint = piece->RotateGizmos();
  piece->Destroy();
  // Destruction completes with the frame; the references are checked after this step.
  Host().Step();
  EXPECT_FALSE(piece);
  EXPECT_FALSE(hint);
  Publish(MessageBus::Topic::BLOCKS_MERGE);  // must not reach the destroyed piece

  stavo::Ref<MultiTrayPiece> other = MakePiece<MultiTrayPiece>(templates.multiTrayPiece, {BlockType::ONE});
  const stavo::Ref<stavo::SceneObject> otherHint = other->RotateGizmos();
  GetEngine().Destroy(other->GetSceneObject());
  Host().Step();
  EXPECT_FALSE(otherHint) << "also when the piece goes without Destroy";
  Publish(MessageBus::Topic::MERGE_CHAIN_END);
}

}  // namespace
}  // namespace Plovix::Game::PieceTesting

// Pieces under scripted touches: the drag threshold, the lift, the drop, taps that turn the piece with
// its dots upright, and the fly-back after a refused drop.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Core/tests/PieceScene.h"

namespace Plovix::Game::PieceTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The angle folded into (-180, 180].
float Folded(float degrees) {
  // The remainder keeps the sign of its input and stays within one turn, so a single correction is
  // enough: 270 becomes -90 and -180 becomes 180. An angle of 359.999 ends up next to 0, which a
  // plain comparison would miss.
  float folded = std::fmod(degrees, 360.0f);
  if (folded > 180) folded -= 360;
  if (folded <= -180) folded += 360;
  return folded;
}

// Looks at direct children only and throws when there is no match, so callers can use the
// reference unchecked.
stavo::Transform& DotContainerOf(const stavo::Ref<IBlock>& block) {
  for (stavo::Transform* child : block->transform().Children()) {
    if (child->GetSceneObject().Name() == "DotContainer") return *child;
  }
  throw std::invalid_argument("the block has no dots");
}

class PieceTest : public PieceScene {
 protected:
  // ONE is added first and therefore sits on the left, which the turning test relies on.
  stavo::Ref<Piece> Double() { return MakePiece(templates.piece, {BlockType::ONE, BlockType::TWO}); }
};

TEST_F(PieceTest, ADragLiftsThePieceAboveTheFingerAndTheReleaseDropsIt) {
  stavo::Ref<Piece> piece = Double();
  int dragStarts = 0;
  int dragEnds = 0;
  piece->OnDragStart.Subscribe([&](Piece&) { ++dragStarts; });
  piece->OnDragEnd.Subscribe([&](Piece&) { ++dragEnds; });

  TouchScript drag;
  // The touch lands 0.3 right of the centre, so the check on x below shows that the piece centres
  // on the finger instead of keeping that offset.
  drag.Down(0, TouchPoint::World(0.3f, -5)).Frame().Move(0, TouchPoint::World(0.3f, -5));
  drag.Frame().Glide(0, TouchPoint::World(1.3f, -3), 30);
  drag.Play(Host());
  EXPECT_EQ(dragStarts, 1);
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_NEAR(piece->transform().Position().x, 1.3f, 1e-3) << "the piece's centre is under the finger";
  // The finger stops at -3, and 4 above it is 1.
  EXPECT_NEAR(piece->GetLowestBlock()->transform().Position().y, 1.0f, 1e-3) << "the lowest block floats 4 above";

  drag.Up(0).Hold(1);
  drag.Play(Host());
  EXPECT_THAT(log.lines, ElementsAre("drop"));
  EXPECT_EQ(log.origins.front(), stavo::Ref<IPiece>(piece));
  EXPECT_EQ(dragEnds, 1);
  EXPECT_EQ(piece->rotation(), 0);
}

// An upward move in world units, and whether its release counts as a drop or as a tap.
struct ShortMove {
  float distance;
  bool drops;
};

class PieceMoveTest : public PieceTest, public ::testing::WithParamInterface<ShortMove> {};

TEST_P(PieceMoveTest, AMoveOfLessThanAboutHalfAUnitIsATap) {
  stavo::Ref<Piece> piece = Double();
  TouchScript script;
  script.Down(0, TouchPoint::World(0, -5)).Frame().Move(0, TouchPoint::World(0, -5));
  script.Frame().Move(0, TouchPoint::World(0, -5 + GetParam().distance)).Frame().Up(0).Hold(1);
  script.Play(Host());
  Settle();
  // A release leads to one outcome, never both: either a drop without a turn, or a turn and a
  // return to the slot.
  if (GetParam().drops) {
    EXPECT_THAT(log.lines, ElementsAre("drop"));
    EXPECT_EQ(piece->rotation(), 0);
  } else {
    EXPECT_THAT(log.lines, ElementsAre("rotate"));
    EXPECT_EQ(piece->rotation(), 270);
    EXPECT_EQ(piece->transform().LocalPosition(), stavo::Vector3::Zero()) << "a tap puts it back in its slot";
  }
}

// The values 0.4 and 0.5 enclose the threshold from both sides; 0 is a touch that stays in place.
INSTANTIATE_TEST_SUITE_P(Distances, PieceMoveTest,
                         ::testing::Values(ShortMove{0, false}, ShortMove{0.4f, false}, ShortMove{0.5f, true}));

TEST_F(PieceTest, WithDragOffThePieceStaysStillButAMoveIsStillADrop) {
  stavo::Ref<Piece> piece = Double();
  // Switches off following the finger, not the telling apart of taps and moves: the release below
  // still publishes a drop and does not turn the piece.
  piece->SetDragEnabled(false);
  TouchScript script;
  script.Down(0, TouchPoint::World(0, -5)).Frame().Glide(0, TouchPoint::World(1, -3), 10).Frame().Up(0).Hold(1);
  script.Play(Host());
  EXPECT_EQ(piece->transform().Position(), (stavo::Vector3{0, -5, 0}));
  EXPECT_THAT(log.lines, ElementsAre("drop"));
}

TEST_F(PieceTest, EachTapTurnsAQuarterClockwiseWithTheDotsUpright) {
  stavo::Ref<Piece> piece = Double();
  const stavo::Ref<IBlock> first = piece->blocks().front();
  std::vector<int> rotations;
  for (int tap = 0; tap < 4; ++tap) {
    Tap(*piece);
    Settle();
    rotations.push_back(piece->rotation());
    for (const auto& block : piece->blocks()) {
      // The dots are checked after each tap because they have to counter the turn of their block
      // at every angle, not just after a full round.
      EXPECT_NEAR(Folded(DotContainerOf(block).EulerAngles().z), 0, 1e-3) << "after tap " << tap + 1;
    }
    if (tap == 0) {
      const stavo::Vector3 at = first->transform().Position();
      EXPECT_NEAR(at.x, 0, 1e-3) << "the left block turns clockwise to the top";
      // The left block starts 0.55 left of the centre; a quarter turn clockwise puts it 0.55
      // above, at -4.45.
      EXPECT_NEAR(at.y, -5 + 0.55f, 1e-3);
    }
  }
  // Clockwise turns count down from a full circle, so the first one gives 270 and the fourth is
  // back at 0.
  EXPECT_THAT(rotations, ElementsAre(270, 180, 90, 0));
  EXPECT_THAT(log.lines, ElementsAre("rotate", "rotate", "rotate", "rotate"));
  EXPECT_THAT(audio_->effects, ElementsAre("ROTATE", "ROTATE", "ROTATE", "ROTATE"));
  EXPECT_NEAR(first->transform().Position().x, -0.55f, 1e-3) << "four turns bring it back";
}

TEST_F(PieceTest, TapsInQuickSuccessionEndOnTheLastTurnsAngle) {
  stavo::Ref<Piece> piece = Double();
  piece->Rotate();
  // Three frames leave the first turn unfinished. The second has to build on that turn's target
  // and not on the angle reached so far, or the blocks would end short of 180.
  Host().RunFrames(3);
  piece->Rotate();
  Settle();
  EXPECT_EQ(piece->rotation(), 180);
  for (const auto& block : piece->blocks()) EXPECT_NEAR(Folded(block->transform().EulerAngles().z), 180, 1e-3);
}

struct Untouchable {
  const char* what;
  std::vector<BlockType> kinds;
  bool rotationEnabled;
};

// Runs one tap on pieces that must not turn; rotation, topics and sound all have to stay
// untouched.
class PieceNoTurnTest : public PieceTest, public ::testing::WithParamInterface<Untouchable> {};

TEST_P(PieceNoTurnTest, ATapDoesNothingVisibleAndPublishesNothing) {
  stavo::Ref<Piece> piece = MakePiece(templates.piece, GetParam().kinds);
  piece->SetRotationEnabled(GetParam().rotationEnabled);
  Tap(*piece);
  Settle();
  EXPECT_EQ(piece->rotation(), 0);
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_THAT(audio_->effects, IsEmpty());
}

// Each case has one reason not to turn: a lone block with rotation allowed, and two blocks with
// rotation switched off.
INSTANTIATE_TEST_SUITE_P(Cases, PieceNoTurnTest,
                         ::testing::Values(Untouchable{"one block", {BlockType::THREE}, true},
                                           Untouchable{"rotation off", {BlockType::ONE, BlockType::TWO}, false}));

TEST_F(PieceTest, ARefusedDropFliesBackAndAReleaseMeanwhileNeitherDropsNorTurns) {
  stavo::Ref<Piece> piece = Double();
  // Answers as a board without room would, from within the drop event itself.
  log.onDrop = [](const stavo::Ref<IPiece>& dropped) { dropped->CancelDrop(); };
  TouchScript drag;
  drag.Down(0, TouchPoint::World(0, -5)).Frame().Move(0, TouchPoint::World(0, -5));
  drag.Frame().Glide(0, TouchPoint::World(0, -3), 20).Frame().Up(0).Hold(1);
  drag.Play(Host());
  ASSERT_THAT(log.lines, ElementsAre("drop"));

  const stavo::Vector3 at = piece->transform().Position();
  // Guards the setup: if the piece were already home, the second touch would not test the fly-back
  // at all.
  ASSERT_GT(at.y, -4) << "still on its way back";
  TouchScript again;
  again.Down(1, TouchPoint::World(at.x, at.y)).Frame().Move(1, TouchPoint::World(at.x, at.y));
  // One unit is well past the drag threshold, so on a resting piece this release would publish a
  // second drop.
  again.Frame().Move(1, TouchPoint::World(at.x + 1, at.y)).Frame().Up(1).Hold(1);
  again.Play(Host());
  Settle();
  EXPECT_THAT(log.lines, ElementsAre("drop"));
  EXPECT_EQ(piece->rotation(), 0);
  EXPECT_EQ(piece->transform().LocalPosition(), stavo::Vector3::Zero());

  // The lock of the fly-back must end with it, or the piece would stay dead in its slot.
  Tap(*piece);
  Settle();
  EXPECT_EQ(piece->rotation(), 270) << "once back, a tap turns it again";
}

TEST_F(PieceTest, BlocksStayTwiceTheSpacingApartAndCentred) {
  stavo::Ref<Piece> piece = MakePiece(templates.piece, {BlockType::ONE});
  EXPECT_EQ(piece->type(), PieceType::SINGLE);
  EXPECT_EQ(piece->blocks().front()->transform().LocalPosition(), stavo::Vector3::Zero());
  piece->AddBlock(MakeBlock(BlockType::TWO));
  const stavo::Ref<IBlock> third = MakeBlock(BlockType::THREE);
  piece->AddBlock(third);
  // Checked before another frame runs, while the block is still at its starting size.
  EXPECT_EQ(third->transform().LocalScale(), stavo::Vector3::Zero()) << "a new block grows in";
  Settle();
  EXPECT_EQ(third->transform().LocalScale(), stavo::Vector3::One());
  std::vector<float> xs;
  for (const auto& block : piece->blocks()) xs.push_back(block->transform().LocalPosition().x);
  ASSERT_EQ(xs.size(), 3u);
  // Neighbours are 1.1 apart around the centre, so three blocks sit at -1.1, 0 and 1.1, while two
  // sit at -0.55 and 0.55. Adding a block therefore moves the ones already there.
  EXPECT_NEAR(xs[0], -1.1f, 1e-5);
  EXPECT_NEAR(xs[1], 0, 1e-5);
  EXPECT_NEAR(xs[2], 1.1f, 1e-5);
  // Three blocks still report DOUBLE, so the type does not give the number of blocks.
  EXPECT_EQ(piece->type(), PieceType::DOUBLE);
  EXPECT_EQ(piece->blocks().back(), third);
}

TEST_F(PieceTest, SetAlphaChangesOnlyTheAlphaOfEverySprite) {
  stavo::Ref<Piece> piece = Double();
  const stavo::Color before = piece->blocks().front()->color();
  piece->SetAlpha(0.5f);
  EXPECT_EQ(piece->blocks().front()->color(), before.WithAlpha(0.5f));
  // Covers the other sprites below the piece as well, not just the one whose colour a block
  // reports. The alpha is set to the given value, and 0.5 is exact in binary, so plain equality
  // works.
  for (const auto& renderer : piece->GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
    EXPECT_EQ(renderer->GetColor().a, 0.5f);
  }
}

}  // namespace
}  // namespace Plovix::Game::PieceTesting

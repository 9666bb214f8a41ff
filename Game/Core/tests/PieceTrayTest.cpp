/*
 * Drives a PieceTray through its two places: the selectable piece, which can be dragged, and the
 * preview, which waits at an anchor. A scripted generator decides the blocks of drawn pieces and
 * records the requests it gets, while a log collects the announced spawns, so a piece that was
 * moved can be told from one that was newly made. The later tests issue the erase, switch, present
 * and create-preview calls in the order of a turn. Frames are run where a piece has to settle or
 * travel before its state is checked.
 */
#include "Game/Core/Trays/PieceTray.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Trays/SpawnPieceController.h"
#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

using ::testing::ElementsAre;

// The collider is the piece's touch area, so its enabled flag tells whether the piece can be
// grabbed. Pieces passed in need that collider on their own scene object.
bool TouchAreaOn(const IPiece& piece) {
  return piece.transform().GetSceneObject().GetComponent<stavo::BoxCollider2D>()->IsEnabled();
}

class PieceTrayTest : public TrayScene {
 protected:
  PieceTrayTest() {
    anchor = NewObject("PreviewAnchor");
    anchor->GetTransform().SetPosition({3, -6, 0});
    // A slot one UI unit wide: the preview's scale is the tray's scale factor.
    anchor->AddComponent<stavo::RectTransform>()->SetSizeDelta({1, 1});
    circle = NewObject("RotateCircle").AddComponent<stavo::SpriteRenderer>();
    PieceTraySettings settings;
    settings.rotateCircleSpriteRenderer = circle;
    settings.previewAnchor = anchor;
    settings.previewScale = 0.5f;
    tray = MakeTray<PieceTray>(settings);
    // Tray and anchor stand apart from each other and from the origin, so mixing up world and
    // local positions would show: the anchor at (3, -6, 0) is (3, -2, 0) as seen from the tray.
    tray->GetTransform().SetPosition({0, -4, 0});
  }

  stavo::Ref<stavo::SceneObject> anchor;
  stavo::Ref<stavo::SpriteRenderer> circle;
  stavo::Ref<PieceTray> tray;
};

TEST_F(PieceTrayTest, SpawnPieceParentsAnnouncesAndRemembersThePiece) {
  stavo::Ref<IPiece> piece = tray->SpawnPiece(std::vector<BlockType>{BlockType::THREE}, PieceType::SINGLE);

  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->transform().Parent(), &tray->GetTransform());
  EXPECT_EQ(piece->transform().LocalPosition(), stavo::Vector3::Zero());
  EXPECT_THAT(log.spawned, ElementsAre(piece));
  EXPECT_EQ(tray->LastCreatedPiece(), piece);
  ASSERT_EQ(generator->requests.size(), 1u);
  EXPECT_EQ(generator->requests[0].pieceType, PieceType::SINGLE);
  EXPECT_FALSE(generator->requests[0].ignoreWeights);

  // A random spawn leaves the type open, which the generator sees as an empty optional.
  tray->SpawnRandomPiece();
  ASSERT_EQ(generator->requests.size(), 2u);
  EXPECT_FALSE(generator->requests[1].pieceType.has_value());
  EXPECT_EQ(log.spawned.size(), 2u);
}

TEST_F(PieceTrayTest, StartSetGivesADraggablePieceAndAPreviewAtTheAnchorThatCannotBeDragged) {
  // The first entry becomes the selectable piece and the second the preview, which is why the
  // spawn log can tell them apart by index below.
  generator->script = {{BlockType::ONE, BlockType::TWO}, {BlockType::THREE}};
  tray->CreateSelectablePiece(std::nullopt, std::nullopt);
  tray->CreateNextPreviewPiece(std::nullopt, std::nullopt);
  // Only an empty place is filled.
  tray->CreateSelectablePiece(std::nullopt, std::nullopt);
  tray->CreateNextPreviewPiece(std::nullopt, std::nullopt);

  ASSERT_EQ(log.spawned.size(), 2u);
  EXPECT_EQ(tray->CurrentPiece(), log.spawned[0]);
  EXPECT_EQ(tray->PreviewPiece(), log.spawned[1]);
  EXPECT_TRUE(TouchAreaOn(*tray->CurrentPiece()));
  EXPECT_FALSE(TouchAreaOn(*tray->PreviewPiece()));
  // The touch areas are right as soon as the pieces exist; the anchor's position and scale are
  // checked only after two frames.
  Host().RunFrames(2);
  EXPECT_EQ(tray->PreviewPiece()->transform().Position(), (stavo::Vector3{3, -6, 0}));
  EXPECT_EQ(tray->PreviewPiece()->transform().LocalScale(), (stavo::Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(tray->IsTrayEmpty());
}

TEST_F(PieceTrayTest, TheNextPieceComesFromThePreviewPlaceIntoTheTray) {
  generator->script = {{BlockType::ONE}, {BlockType::TWO, BlockType::THREE}, {BlockType::FOUR}};
  tray->CreateSelectablePiece(std::nullopt, std::nullopt);
  tray->CreateNextPreviewPiece(std::nullopt, std::nullopt);
  const stavo::Ref<IPiece> preview = tray->PreviewPiece();
  Host().RunFrames(2);

  // The selectable place is emptied first. The switch and the presenting then bring the waiting
  // piece into the tray, and a new preview is drawn last, because that call fills only an empty
  // place.
  tray->EraseSelectable();
  EXPECT_TRUE(tray->IsTrayEmpty());
  tray->SwitchPreviewToSelectable();
  tray->PresentSelectableToPlayer();
  tray->CreateNextPreviewPiece(std::nullopt, std::nullopt);

  EXPECT_EQ(tray->CurrentPiece(), preview);
  EXPECT_NE(tray->PreviewPiece(), preview);
  // The piece already counts as the current one but cannot be grabbed while it is on its way. Its
  // touch area comes on once it has arrived at full scale, within the 40 frames run here.
  EXPECT_FALSE(TouchAreaOn(*preview));
  Host().RunFrames(40);
  EXPECT_EQ(preview->transform().LocalPosition(), stavo::Vector3::Zero());
  EXPECT_EQ(preview->transform().LocalScale(), stavo::Vector3::One());
  EXPECT_TRUE(TouchAreaOn(*preview));
  // A double that can turn shows the rotation hint once it is in place.
  EXPECT_TRUE(circle->IsEnabled());
  // Three pieces, three spawns: the switch reuses the preview object and announces nothing.
  EXPECT_EQ(log.spawned.size(), 3u);
}

TEST_F(PieceTrayTest, AfterTheTutorialTheNextSelectablePieceIsASingleTwoAndThenPiecesAreDrawnNormally) {
  generator->script = {{BlockType::FIVE, BlockType::SIX}, {BlockType::FOUR}};
  // The event changes only the next selectable piece, which becomes a single TWO whatever the
  // script holds.
  bus_->Publish(MessageBus::Event(MessageBus::Topic::TUTORIAL_END, nullptr));

  tray->CreateSelectablePiece(std::nullopt, std::nullopt);
  EXPECT_THAT(Kinds(*tray->CurrentPiece()), ElementsAre(BlockType::TWO));
  EXPECT_EQ(generator->requests.back().pieceType, PieceType::SINGLE);

  tray->EraseSelectable();
  tray->CreateSelectablePiece(std::nullopt, std::nullopt);
  // FIVE and SIX are still the first script entry, so the forced single used none of the script
  // and the override lasted for one piece.
  EXPECT_THAT(Kinds(*tray->CurrentPiece()), ElementsAre(BlockType::FIVE, BlockType::SIX));
}

TEST_F(PieceTrayTest, TheRotationHintFollowsTheDragOfATurnableDouble) {
  generator->script = {{BlockType::ONE, BlockType::TWO}};
  tray->CreateSelectablePiece(std::nullopt, std::nullopt);
  // Drag events are raised by hand on the concrete Piece, so no pointer input is needed. The
  // reference cast throws if the tray holds another kind of IPiece.
  auto& piece = dynamic_cast<Piece&>(*tray->CurrentPiece());

  piece.OnDragStart.Raise(piece);
  EXPECT_FALSE(circle->IsEnabled());
  piece.OnDragEnd.Raise(piece);
  EXPECT_TRUE(circle->IsEnabled());

  // The hint is decided anew when a drag ends, so turning rotation off shows its effect at the
  // next drag end.
  piece.SetRotationEnabled(false);
  piece.OnDragEnd.Raise(piece);
  EXPECT_FALSE(circle->IsEnabled());
}

TEST_F(PieceTrayTest, TheTutorialControllerMakesEveryPreviewThePieceToPlay) {
  tray->SetSpawnPieceController(std::make_unique<TutorialSpawnPieceController>());
  generator->script = {{BlockType::ONE}, {BlockType::TWO}};

  // Under this controller, asking for a selectable piece makes none. The piece arrives with the
  // preview call and then fills both roles as one and the same object.
  tray->CreateSelectablePiece(std::nullopt, std::nullopt);
  EXPECT_TRUE(tray->IsTrayEmpty());
  tray->CreateNextPreviewPiece(std::nullopt, std::nullopt);
  ASSERT_FALSE(tray->IsTrayEmpty());
  EXPECT_EQ(tray->PreviewPiece(), tray->CurrentPiece());
  EXPECT_TRUE(TouchAreaOn(*tray->CurrentPiece()));

  // The board's next-piece steps after a drop: the switch does nothing, presenting makes the next piece.
  tray->EraseSelectable();
  tray->SwitchPreviewToSelectable();
  EXPECT_TRUE(tray->IsTrayEmpty());
  tray->PresentSelectableToPlayer();
  ASSERT_FALSE(tray->IsTrayEmpty());
  EXPECT_THAT(Kinds(*tray->CurrentPiece()), ElementsAre(BlockType::TWO));
  EXPECT_EQ(log.spawned.size(), 2u);
}

}  // namespace
}  // namespace Plovix::Game::TrayTesting

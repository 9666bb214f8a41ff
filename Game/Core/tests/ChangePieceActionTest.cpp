/*
 * Runs the piece replacement actions on real boards and trays and checks what is left in the tray
 * afterwards. A scripted generator decides which pieces come, and a shared log records spawns, the
 * replacement and the action's callback, so the tests can check their order. The base fixture
 * supplies the trash can, the routine host and a helper that runs an action to its end; derived
 * fixtures add the tray and board of one variant. Some tests step the frames themselves to look at
 * the state in the middle of a throw.
 */
#include "Game/Core/Actions/PieceReplacement/ChangePieceAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Core/Actions/PieceReplacement/ChangeMultiPieceAction.h"
#include "Game/Core/Actions/PieceReplacement/ChangeRegularPieceAction.h"
#include "Game/Core/Board/Variants/MultiPieceTrayBoard.h"
#include "Game/Core/Board/Variants/RegularBoard.h"
#include "Game/Core/Misc/TrashCan.h"
#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Handed to the actions as the full list of kinds; the unlocked maximum then narrows it.
const std::vector<BlockType> AllKinds = {BlockType::ONE,  BlockType::TWO, BlockType::THREE, BlockType::FOUR,
                                         BlockType::FIVE, BlockType::SIX, BlockType::SEVEN, BlockType::EIGHT};

// The game controller's object, on which the booster's routine runs.
class RoutineHost final : public stavo::Component {};

// The target sits away from the tray at (5, -8), so a flight towards it shows up as a change of
// position.
class ChangePieceActionTest : public TrayScene {
 protected:
  ChangePieceActionTest() {
    host = NewObject("Game").AddComponent<RoutineHost>();
    stavo::SceneObject& can = NewObject("TrashCan");
    trashCan = can.AddComponent<TrashCan>();
    target = &NewObject("PieceTarget").GetTransform();
    target->SetPosition({5, -8, 0});
    trashCan->pieceTarget = target;
  }

  // Runs the action as the game controller does, noting its callback in the log.
  template <class ActionT>
  std::shared_ptr<ActionT> Run(Board& board, BlockType maxUnlocked) {
    // The returned shared pointer keeps the action alive while its routine runs, and lets the test
    // read its return value and priority afterwards.
    auto action = std::make_shared<ActionT>(board, trashCan, AllKinds, maxUnlocked);
    action->SetCallback([this] { log.lines.push_back("callback"); });
    host->StartRoutine(action->Execute());
    // 90 frames are 1.5 s at 60 frames a second, enough for the 0.5 s flight and the steps after
    // it.
    Host().RunFrames(90);
    return action;
  }

  // Copies the log from an earlier length onwards, which leaves out the spawns made by StartBoard.
  // The start must not be past the end of the log.
  std::vector<std::string> LinesFrom(std::size_t start) const {
    return {log.lines.begin() + static_cast<std::ptrdiff_t>(start), log.lines.end()};
  }

  stavo::Ref<RoutineHost> host;
  stavo::Ref<TrashCan> trashCan;
  stavo::Transform* target = nullptr;
};

TEST_F(ChangePieceActionTest, ThePreviewTakesThePlaceOfTheThrownPieceAndANewPreviewComes) {
  const stavo::Ref<PieceTray> tray = MakeTray<PieceTray>();
  const stavo::Ref<Board> board = MakeBoard<Board>(tray, 5);
  // The first entry becomes the current piece, the second the preview, and the third the preview
  // that arrives after the replacement.
  generator->script = {{BlockType::ONE, BlockType::TWO}, {BlockType::THREE}, {BlockType::FOUR}};
  board->StartBoard();
  const stavo::Ref<IPiece> thrown = tray->CurrentPiece();
  const stavo::Ref<IPiece> preview = tray->PreviewPiece();
  const std::size_t before = log.lines.size();

  const auto action = Run<ChangePieceAction>(*board, BlockType::TWO);

  // A Ref turns false once its object is destroyed, so this shows that the thrown piece is really
  // gone and not merely out of the tray.
  EXPECT_FALSE(thrown);
  EXPECT_EQ(tray->CurrentPiece(), preview);
  ASSERT_TRUE(tray->PreviewPiece());
  EXPECT_THAT(Kinds(*tray->PreviewPiece()), ElementsAre(BlockType::FOUR));
  // One spawn only: the old preview moves up as it is, and just the new preview is created. The
  // callback comes last, when the tray is complete.
  EXPECT_THAT(LinesFrom(before), ElementsAre("spawn", "replace", "callback"));
  EXPECT_EQ(*action->returnValue().As<stavo::Ref<IPiece>>(), preview);
  EXPECT_EQ(action->priority(), 999);
  EXPECT_THAT(audio_->effects, Contains("PIECE_CHANGE_BOOSTER"));
}

// One row for the regular tray: the kinds of the piece held at the start, the highest unlocked
// kind, and the pool the generator should then be asked to draw from.
struct PoolCase {
  const char* name;
  std::vector<BlockType> held;
  BlockType maxUnlocked;
  std::vector<BlockType> pool;
};

class ChangeRegularPieceActionTest : public ChangePieceActionTest, public ::testing::WithParamInterface<PoolCase> {
 protected:
  // The board is not started here, because the script must first be filled from the test
  // parameter.
  ChangeRegularPieceActionTest() {
    tray = MakeTray<RegularPieceTray>();
    board = MakeBoard<RegularBoard>(tray, 5);
  }

  stavo::Ref<RegularPieceTray> tray;
  stavo::Ref<RegularBoard> board;
};

TEST_P(ChangeRegularPieceActionTest, TheNewSingleComesFromTheUnlockedKindsWithoutThoseOfAReplacedSingle) {
  generator->script = {GetParam().held};
  board->StartBoard();
  const stavo::Ref<IPiece> thrown = tray->pieces().front();
  const std::size_t before = log.lines.size();

  const auto action = Run<ChangeRegularPieceAction>(*board, GetParam().maxUnlocked);

  EXPECT_FALSE(thrown);
  ASSERT_EQ(tray->pieces().size(), 1u);
  const stavo::Ref<IPiece> replacement = tray->pieces().front();
  EXPECT_EQ(replacement->type(), PieceType::SINGLE);
  EXPECT_EQ(*action->returnValue().As<stavo::Ref<IPiece>>(), replacement);
  // The pool is optional in a request, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(generator->requests.back().typePool);
  EXPECT_THAT(*generator->requests.back().typePool, ElementsAreArray(GetParam().pool));
  EXPECT_EQ(generator->requests.back().pieceType, PieceType::SINGLE);
  EXPECT_THAT(LinesFrom(before), ElementsAre("spawn", "replace", "callback"));
}

// With FOUR unlocked and a single THREE held, the pool is ONE to FOUR without THREE. A double
// removes nothing, so ONE and TWO stay in its pool. Holding ONE with TWO unlocked leaves TWO as
// the only choice.
INSTANTIATE_TEST_SUITE_P(
    Held, ChangeRegularPieceActionTest,
    ::testing::Values(PoolCase{"SingleThree", {BlockType::THREE}, BlockType::FOUR, {BlockType::ONE, BlockType::TWO, BlockType::FOUR}},
                      PoolCase{"SingleOne", {BlockType::ONE}, BlockType::TWO, {BlockType::TWO}},
                      PoolCase{"Double",
                               {BlockType::ONE, BlockType::TWO},
                               BlockType::THREE,
                               {BlockType::ONE, BlockType::TWO, BlockType::THREE}}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

TEST_F(ChangePieceActionTest, TheThrownPieceFliesIntoTheTrashCan) {
  const stavo::Ref<RegularPieceTray> tray = MakeTray<RegularPieceTray>();
  const stavo::Ref<RegularBoard> board = MakeBoard<RegularBoard>(tray, 5);
  board->StartBoard();
  const stavo::Ref<IPiece> thrown = tray->pieces().front();
  auto action = std::make_shared<ChangeRegularPieceAction>(*board, trashCan, AllKinds, BlockType::TWO);
  host->StartRoutine(action->Execute());

  // Checked before any frame is stepped: dragging must be off from the start of the throw, or the
  // player could grab a piece that is about to be destroyed.
  EXPECT_FALSE(thrown->isDragEnabled());
  Host().RunFrames(29);  // just before the end of the 0.5 s flight
  ASSERT_TRUE(thrown);
  // Near the end of the flight the piece is close to the target's x of 5 and has shrunk to about
  // 0.3 of its size.
  EXPECT_NEAR(thrown->transform().Position().x, 5, 0.5);
  EXPECT_NEAR(thrown->transform().LocalScale().x, 0.3, 0.1);
  // 32 frames in all, just past the 30 that make 0.5 s, so the piece has landed and is destroyed.
  Host().RunFrames(3);
  EXPECT_FALSE(thrown);
}

// The cast of the board's tray happens in the constructor, so a wrong pairing throws before any
// routine starts or piece moves.
TEST_F(ChangePieceActionTest, EachVariantNeedsItsOwnTray) {
  const stavo::Ref<PieceTray> tray = MakeTray<PieceTray>();
  const stavo::Ref<Board> board = MakeBoard<Board>(tray, 5);
  EXPECT_THROW(ChangeRegularPieceAction(*board, trashCan, AllKinds, BlockType::TWO), sys::InvalidCastException);
  EXPECT_THROW(ChangeMultiPieceAction(*board, trashCan, AllKinds, BlockType::TWO), sys::InvalidCastException);
}

// Three container objects give the tray three slots, and starting the board in the constructor
// fills them before each test.
class ChangeMultiPieceActionTest : public ChangePieceActionTest {
 protected:
  ChangeMultiPieceActionTest() {
    std::vector<stavo::Ref<stavo::SceneObject>> containers;
    for (int i = 0; i < 3; ++i) containers.push_back(NewObject("Slot" + std::to_string(i)));
    tray = MakeTray<MultiPieceTray>(PieceTraySettings{}, containers);
    board = MakeBoard<MultiPieceTrayBoard>(tray, 5);
    board->StartBoard();
  }

  stavo::Ref<MultiPieceTray> tray;
  stavo::Ref<MultiPieceTrayBoard> board;
};

TEST_F(ChangeMultiPieceActionTest, PiecesInTheOuterSlotsAreThrownAndTheTrayIsFilledAgain) {
  const std::vector<stavo::Ref<IPiece>> old = tray->piecesArray();
  // Empties the middle slot, so the action meets a gap between two pieces.
  tray->RemovePiece(old[1]);
  const std::size_t before = log.lines.size();

  Run<ChangeMultiPieceAction>(*board, BlockType::TWO);

  for (const auto& piece : old) EXPECT_FALSE(piece);
  for (const auto& slot : tray->piecesArray()) EXPECT_TRUE(slot);
  // Three spawns for two thrown pieces: the refill fills the whole tray, including the slot that
  // was already empty.
  EXPECT_THAT(LinesFrom(before), ElementsAre("spawn", "spawn", "spawn", "replace", "callback"));
}

// The last thrown piece used to sit in its slot until its flight ended, so the refill, which wants
// every slot empty, was refused and the tray stayed empty for the rest of the game.
TEST_F(ChangeMultiPieceActionTest, AFullTrayIsReplacedAsAWholeEvenWhileTheLastPieceStillFlies) {
  const std::vector<stavo::Ref<IPiece>> old = tray->piecesArray();
  auto action = std::make_shared<ChangeMultiPieceAction>(*board, trashCan, AllKinds, BlockType::TWO);
  bool finished = false;
  // The check runs inside the callback because that is the moment at which other code may rely on
  // the tray being filled again.
  action->SetCallback([&] {
    finished = true;
    EXPECT_FALSE(tray->IsArrayEmpty());
  });
  host->StartRoutine(action->Execute());
  for (const auto& piece : old) EXPECT_FALSE(piece->isDragEnabled());
  ASSERT_TRUE(Host().RunUntil([&] { return finished; }, 120));

  // The callback may come while the last piece is still in the air, so its flight gets another
  // half second before the old pieces are checked.
  Host().RunFrames(30);
  for (const auto& piece : old) EXPECT_FALSE(piece);
  std::vector<stavo::Ref<IPiece>> now = tray->piecesArray();
  ASSERT_EQ(now.size(), 3u);
  for (const auto& slot : now) {
    EXPECT_TRUE(slot);
    EXPECT_THAT(old, ::testing::Not(Contains(slot)));
  }
}

}  // namespace
}  // namespace Plovix::Game::TrayTesting

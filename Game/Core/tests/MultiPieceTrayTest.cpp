/*
 * Exercises the three-slot tray without a board: filling, refilling, overriding, clearing and
 * placing pieces back. Tests compare which slots hold a living piece with the number of pieces
 * announced in the log, which tells a refill from a piece that stayed. Removed pieces are checked
 * for destruction after one more frame, while the slots themselves are free at once.
 */
#include "Game/Core/Trays/MultiPieceTray.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

class MultiPieceTrayTest : public TrayScene {
 protected:
  MultiPieceTrayTest() {
    std::vector<stavo::Ref<stavo::SceneObject>> containers;
    for (int i = 0; i < 3; ++i) {
      containers.push_back(NewObject("Slot" + std::to_string(i)));
      containers.back()->GetTransform().SetPosition({static_cast<float>(i * 3 - 3), -5, 0});
    }
    slots = containers;
    tray = MakeTray<MultiPieceTray>(PieceTraySettings{}, containers);
  }

  // A slot counts as occupied while its reference points to a living piece, so one flag per slot
  // gives patterns such as (false, true, false).
  std::vector<bool> Occupied() const {
    std::vector<bool> occupied;
    for (const auto& slot : tray->piecesArray()) occupied.push_back(slot.IsAlive());
    return occupied;
  }

  std::vector<stavo::Ref<stavo::SceneObject>> slots;
  stavo::Ref<MultiPieceTray> tray;
};

TEST_F(MultiPieceTrayTest, FillsEverySlotAndAnnouncesEachPiece) {
  const auto& pieces = tray->SpawnPieces(std::nullopt, std::nullopt, false);

  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(log.spawned, pieces);
  for (std::size_t i = 0; i < 3; ++i) {
    // Each piece hangs under its own slot's object at local position zero, so it stands where the
    // slot stands, scaled down to 0.7.
    EXPECT_EQ(pieces[i]->transform().Parent(), &slots[i]->GetTransform());
    EXPECT_EQ(pieces[i]->transform().LocalPosition(), stavo::Vector3::Zero());
    EXPECT_EQ(pieces[i]->transform().LocalScale(), (stavo::Vector3{0.7f, 0.7f, 0.7f}));
  }
  EXPECT_FALSE(tray->HasArraySpace());
  EXPECT_EQ(tray->GetArraySize(), 3);
}

TEST_F(MultiPieceTrayTest, BrindleStyleRefillsOnlyOnceTheLastPieceIsGone) {
  // A copy of the pieces, so that they can still be named after the tray's own array changes.
  const std::vector<stavo::Ref<IPiece>> first = tray->SpawnPieces(std::nullopt, std::nullopt, false);
  tray->RemovePiece(first[0]);
  tray->RemovePiece(first[2]);
  // The middle piece is still there, so this call adds nothing and the log stays at 3.
  tray->SpawnPieces(std::nullopt, std::nullopt, false);
  EXPECT_THAT(Occupied(), ::testing::ElementsAre(false, true, false));
  EXPECT_EQ(log.spawned.size(), 3u);

  tray->RemovePiece(first[1]);
  EXPECT_TRUE(tray->IsTrayEmpty());
  tray->SpawnPieces(std::nullopt, std::nullopt, false);
  EXPECT_THAT(Occupied(), ::testing::ElementsAre(true, true, true));
  EXPECT_EQ(log.spawned.size(), 6u);
}

TEST_F(MultiPieceTrayTest, WithoutBrindleStyleEveryEmptySlotIsFilledAtOnce) {
  // With the flag off, a single free slot is enough: one new piece joins the first three, which
  // makes 4, and the piece in slot 0 is left alone.
  tray->BRINDLE_STYLE = false;
  const std::vector<stavo::Ref<IPiece>> first = tray->SpawnPieces(std::nullopt, std::nullopt, false);
  tray->RemovePiece(first[1]);
  tray->SpawnPieces(std::nullopt, std::nullopt, false);
  EXPECT_THAT(Occupied(), ::testing::ElementsAre(true, true, true));
  EXPECT_EQ(tray->piecesArray()[0], first[0]);
  EXPECT_EQ(log.spawned.size(), 4u);
}

TEST_F(MultiPieceTrayTest, AnEmptyEntrySkipsAPieceAndTheNextOneTakesTheFirstFreeSlot) {
  // The first pool belongs to the EMPTY entry and yields no piece. THREE then goes to slot 0 and
  // FOUR to slot 1, so entries and slots do not share an index.
  const std::vector<BlockTypePool> pools = {std::nullopt, std::vector<BlockType>{BlockType::THREE},
                                            std::vector<BlockType>{BlockType::FOUR}};
  const auto& pieces = tray->OverrideSpawnPieces(
      pools, std::vector<PieceType>{PieceType::EMPTY, PieceType::SINGLE, PieceType::SINGLE}, true);

  EXPECT_THAT(Occupied(), ::testing::ElementsAre(true, true, false));
  EXPECT_THAT(Kinds(*pieces[0]), ::testing::ElementsAre(BlockType::THREE));
  EXPECT_THAT(Kinds(*pieces[1]), ::testing::ElementsAre(BlockType::FOUR));
  ASSERT_EQ(generator->requests.size(), 2u);
  // The last argument of the override reaches the generator as ignoreWeights.
  EXPECT_TRUE(generator->requests[0].ignoreWeights);
  EXPECT_EQ(log.spawned.size(), 2u);
}

TEST_F(MultiPieceTrayTest, OverrideClearsTheSlotsFirst) {
  const std::vector<stavo::Ref<IPiece>> first = tray->SpawnPieces(std::nullopt, std::nullopt, false);
  // UNDEFINED still brings a piece, unlike EMPTY, so only slot 0 is filled afterwards.
  tray->OverrideSpawnPieces(std::nullopt, std::vector<PieceType>{PieceType::UNDEFINED, PieceType::EMPTY, PieceType::EMPTY},
                            false);
  // Destroyed pieces are gone after a frame, so the old references are tested only then.
  Host().RunFrames(1);
  for (const auto& piece : first) EXPECT_FALSE(piece);
  EXPECT_THAT(Occupied(), ::testing::ElementsAre(true, false, false));
}

TEST_F(MultiPieceTrayTest, TheEndOfTheGameEmptiesTheTray) {
  tray->SpawnPieces(std::nullopt, std::nullopt, false);
  // The tray receives the event through the bus and empties its slots within this call.
  bus_->Publish(MessageBus::Event(MessageBus::Topic::GAME_END, nullptr));
  EXPECT_TRUE(tray->IsArrayEmpty());
  Host().RunFrames(1);
  for (const auto& piece : log.spawned) EXPECT_FALSE(piece);
}

TEST_F(MultiPieceTrayTest, PositionPieceTakesTheFirstFreeSlot) {
  const std::vector<stavo::Ref<IPiece>> first = tray->SpawnPieces(std::nullopt, std::nullopt, false);
  // No slot is free, so the result is -1, even for a piece that is already in the tray.
  EXPECT_EQ(tray->PositionPiece(first[0]), -1);
  // Taking a piece out frees its slot but keeps the piece alive, so it can be put back; the slot's
  // index, 1, is returned.
  tray->TakeOutPiece(first[1]);
  EXPECT_TRUE(first[1]);
  EXPECT_EQ(tray->PositionPiece(first[1]), 1);
}

}  // namespace
}  // namespace Plovix::Game::TrayTesting

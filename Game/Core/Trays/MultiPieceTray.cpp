/*
 * Fills a fixed row of slots from the generator, where an empty handle means a free slot.
 * SpawnPieces asks MakePiece for one piece per index, stores it in the first free slot, parents it
 * to that slot's container and then announces it. The other operations edit the same handles, so
 * emptiness and free space are read from the slots alone. Init must come first: until then there
 * are zero slots and no bus.
 */
#include "Game/Core/Trays/MultiPieceTray.h"

#include <algorithm>

namespace Plovix::Game {

MultiPieceTray::MultiPieceTray(Settings settings, std::vector<stavo::Ref<stavo::SceneObject>> pieceContainers)
    : PieceTray(std::move(settings)), pieceContainers_(std::move(pieceContainers)) {}

void MultiPieceTray::Init(std::shared_ptr<IPieceGenerator> pieceGenerator, std::shared_ptr<MessageBus> bus) {
  // The base stores the bus, so it has to run before messageBus() is dereferenced below.
  PieceTray::Init(std::move(pieceGenerator), std::move(bus));
  messageBus().Subscribe(MessageBus::Topic::GAME_END, *this);
  subscribedToGameEnd_ = true;
  SetActiveStatusOfRotationCircle(false);
  piecesArray_.assign(pieceContainers_.size(), {});
}

void MultiPieceTray::OnDestroy() {
  // The flag also covers a tray destroyed before Init, when there is no bus to dereference.
  if (subscribedToGameEnd_) messageBus().Unsubscribe(MessageBus::Topic::GAME_END, *this);
  subscribedToGameEnd_ = false;
  PieceTray::OnDestroy();
}

void MultiPieceTray::OnEvent(const MessageBus::Event& event) {
  if (event.topic == MessageBus::Topic::GAME_END) {
    ClearPieces();
    return;
  }
  PieceTray::OnEvent(event);
}

std::optional<std::size_t> MultiPieceTray::FirstEmptySlot() const {
  const auto empty = std::find_if(piecesArray_.begin(), piecesArray_.end(), [](const auto& slot) { return !slot; });
  if (empty == piecesArray_.end()) return std::nullopt;
  return static_cast<std::size_t>(empty - piecesArray_.begin());
}

bool MultiPieceTray::IsArrayEmpty() const {
  return std::none_of(piecesArray_.begin(), piecesArray_.end(), [](const auto& slot) { return slot.IsAlive(); });
}

bool MultiPieceTray::HasArraySpace() const { return FirstEmptySlot().has_value(); }

stavo::Ref<IPiece> MultiPieceTray::MakePiece(std::size_t index, const std::optional<std::vector<BlockTypePool>>& typePools,
                                             const std::optional<std::vector<PieceType>>& types,
                                             bool ignoreWeights) const {
  // Slots beyond the end of a short type list get random pieces: with two types and three slots,
  // index 2 lands here.
  if (!types || index >= types->size()) return GeneratePiece(std::nullopt, std::nullopt);
  const PieceType type = (*types)[index];
  if (type == PieceType::EMPTY) return {};
  if (type == PieceType::UNDEFINED) return GeneratePiece(std::nullopt, std::nullopt);
  const BlockTypePool pool = typePools && index < typePools->size() ? (*typePools)[index] : std::nullopt;
  return GeneratePiece(pool, type, ignoreWeights);
}

const std::vector<stavo::Ref<IPiece>>& MultiPieceTray::SpawnPieces(
    const std::optional<std::vector<BlockTypePool>>& typePools, const std::optional<std::vector<PieceType>>& types,
    bool ignoreWeights) {
  if (BRINDLE_STYLE && !IsArrayEmpty()) return piecesArray_;
  // The space check keeps the dereference of FirstEmptySlot below valid when BRINDLE_STYLE is off
  // and some slots are already taken.
  for (std::size_t i = 0; i < piecesArray_.size() && HasArraySpace(); ++i) {
    stavo::Ref<IPiece> piece = MakePiece(i, typePools, types, ignoreWeights);
    // A skipped index leaves no gap, because the index picks the type but not the slot. With three
    // free slots and types EMPTY, SINGLE, DOUBLE, the SINGLE goes to slot 0, the DOUBLE to slot 1,
    // and slot 2 stays free.
    if (!piece) continue;
    const std::size_t slot = *FirstEmptySlot();
    piecesArray_[slot] = piece;
    PutInto(*piece, *pieceContainers_[slot]);
    piece->transform().SetLocalScale({SlotScale, SlotScale, SlotScale});
    PublishPieceSpawn(piece);
    RememberLastCreated(piece);
  }
  return piecesArray_;
}

const std::vector<stavo::Ref<IPiece>>& MultiPieceTray::OverrideSpawnPieces(
    const std::optional<std::vector<BlockTypePool>>& typePools, const std::optional<std::vector<PieceType>>& types,
    bool ignoreWeights) {
  // Clearing first also gets past the BRINDLE_STYLE check, which would otherwise return the old
  // pieces.
  ClearPieces();
  return SpawnPieces(typePools, types, ignoreWeights);
}

std::int32_t MultiPieceTray::PositionPiece(stavo::Ref<IPiece> piece) {
  const auto slot = FirstEmptySlot();
  if (!slot) return -1;
  piecesArray_[*slot] = std::move(piece);
  return static_cast<std::int32_t>(*slot);
}

void MultiPieceTray::TakeOutPiece(const stavo::Ref<IPiece>& piece) {
  if (!piece) return;
  for (auto& slot : piecesArray_) {
    if (slot == piece) slot = {};
  }
}

void MultiPieceTray::RemovePiece(const stavo::Ref<IPiece>& piece) {
  if (!piece) return;
  TakeOutPiece(piece);
  piece->Destroy();
}

void MultiPieceTray::ClearPieces() {
  for (auto& slot : piecesArray_) {
    // Get gives null for a free slot or a piece already destroyed, so only live pieces are
    // destroyed.
    if (IPiece* piece = slot.Get()) piece->Destroy();
    slot = {};
  }
}

}  // namespace Plovix::Game

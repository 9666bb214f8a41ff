#pragma once
// The three-piece tray: a row of slots filled together. With BRINDLE_STYLE (the game's way) it
// refills only once every slot is empty. It empties itself when the game ends.

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Trays/PieceTray.h"

namespace Plovix::Game {

class MultiPieceTray final : public PieceTray {
 public:
  static constexpr float SlotScale = 0.7f;

  // One container per slot, in slot order; their number is the number of slots.
  MultiPieceTray(Settings settings, std::vector<stavo::Ref<stavo::SceneObject>> pieceContainers);

  // GAME_END clears every slot; TUTORIAL_END as the base tray.
  void OnEvent(const MessageBus::Event& event) override;
  void Init(std::shared_ptr<IPieceGenerator> pieceGenerator, std::shared_ptr<MessageBus> bus) override;
  bool IsTrayEmpty() const override { return IsArrayEmpty(); }

  // Fills the empty slots front to back, unless BRINDLE_STYLE holds and some slot is occupied. Entry i
  // of `types` (when given) decides piece i: EMPTY makes none, UNDEFINED a random one, SINGLE and
  // DOUBLE one drawn from the i-th pool of `typePools` (when given). Each new piece takes the first
  // empty slot and is announced with PIECE_SPAWN. Returns the slots.
  const std::vector<stavo::Ref<IPiece>>& SpawnPieces(const std::optional<std::vector<BlockTypePool>>& typePools,
                                                     const std::optional<std::vector<PieceType>>& types,
                                                     bool ignoreWeights);
  // ClearPieces, then SpawnPieces.
  const std::vector<stavo::Ref<IPiece>>& OverrideSpawnPieces(const std::optional<std::vector<BlockTypePool>>& typePools,
                                                             const std::optional<std::vector<PieceType>>& types,
                                                             bool ignoreWeights);
  // Stores the piece in the first empty slot; its index, or -1 when every slot is taken.
  std::int32_t PositionPiece(stavo::Ref<IPiece> piece);
  // Empties every slot holding the piece, then destroys it.
  void RemovePiece(const stavo::Ref<IPiece>& piece);
  // Empties every slot without destroying its piece (a thrown piece leaves before its flight ends).
  void TakeOutPiece(const stavo::Ref<IPiece>& piece);
  void ClearPieces();

  bool IsArrayEmpty() const;
  bool HasArraySpace() const;
  std::int32_t GetArraySize() const { return static_cast<std::int32_t>(piecesArray_.size()); }
  // One handle per slot; an empty handle marks an empty slot (also one whose piece the engine destroyed).
  const std::vector<stavo::Ref<IPiece>>& piecesArray() const { return piecesArray_; }

  bool BRINDLE_STYLE = true;

 protected:
  void OnDestroy() override;

 private:
  std::optional<std::size_t> FirstEmptySlot() const;
  stavo::Ref<IPiece> MakePiece(std::size_t index, const std::optional<std::vector<BlockTypePool>>& typePools,
                               const std::optional<std::vector<PieceType>>& types, bool ignoreWeights) const;

  std::vector<stavo::Ref<stavo::SceneObject>> pieceContainers_;
  std::vector<stavo::Ref<IPiece>> piecesArray_;
  bool subscribedToGameEnd_ = false;
};

}  // namespace Plovix::Game

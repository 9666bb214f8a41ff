#pragma once
// The replace-piece booster on the board with a preview piece: the held piece drops out of view, the
// preview takes its place and a new preview is chosen. The variants for the regular and the
// three-piece trays derive from it. The game controller runs Execute on its own object, outside the
// board's action queue; every replacement ends with BOOSTER_PIECE_REPLACE and then the callback.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Actions/IAction.h"
#include "Game/Core/Blocks/BlockType.h"

namespace Plovix::Game {

class Board;
class TrashCan;

// Made with std::make_shared: the flights end after Execute's routine may have ended, so they keep
// the action alive themselves, and BOOSTER_PIECE_REPLACE names it as origin (std::shared_ptr<IAction>).
class ChangePieceAction : public IAction, public std::enable_shared_from_this<ChangePieceAction> {
 public:
  static constexpr std::int32_t Priority = 999;
  static constexpr float DropDistance = 7;
  static constexpr float DropSeconds = 0.2f;
  static constexpr float RoutineSeconds = 0.35f;
  static constexpr const char* ChangeEffect = "PIECE_CHANGE_BOOSTER";

  // `board` (with its tray) and the trash can are parts of the game scene that outlive the action;
  // `allBlockTypes` are the kinds that have a block template.
  ChangePieceAction(Board& board, stavo::Ref<TrashCan> trashCan, std::vector<BlockType> allBlockTypes,
                    BlockType maxUnlockedBlockType);

  std::int32_t priority() const override { return Priority; }
  // The new piece (stavo::Ref<IPiece>) of the single-piece variants once replaced; none before.
  sys::Object returnValue() const override { return returnValue_; }
  const Callback& callback() const override { return callback_; }
  void SetCallback(Callback callback) override { callback_ = std::move(callback); }
  stavo::Routine Execute() override;

 protected:
  Board& board() const { return board_; }
  const stavo::Ref<TrashCan>& trashCan() const { return trashCan_; }
  const std::vector<BlockType>& allBlockTypes() const { return allBlockTypes_; }
  BlockType maxUnlockedBlockType() const { return maxUnlockedBlockType_; }
  void SetReturnValue(sys::Object value) { returnValue_ = std::move(value); }
  // BOOSTER_PIECE_REPLACE on the game's bus from the registry, then the callback.
  void Finish();
  static void PlayChangeEffect();

 private:
  void ReplaceWithPreview();

  Board& board_;
  stavo::Ref<TrashCan> trashCan_;
  std::vector<BlockType> allBlockTypes_;
  BlockType maxUnlockedBlockType_;
  Callback callback_;
  sys::Object returnValue_;
};

}  // namespace Plovix::Game

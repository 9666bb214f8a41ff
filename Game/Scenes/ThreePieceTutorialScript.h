#pragma once
// The first game of the ThreePiece mode: the scripted pieces and steps of its tutorial, over the
// mode's board as the scene lays it out (two ONEs side by side, a ONE beside them, a turn, two TWOs
// upright on the TWO they made).

#include "Game/Core/Board/Board.h"
#include "Game/Core/Tutorial/MultiPieceTutorial.h"

namespace Plovix::Scenes {

// The pieces and steps only; the caller adds the scene's references.
Game::MultiPieceTutorial::Settings ThreePieceTutorialScript(const Game::Board& board);

}  // namespace Plovix::Scenes

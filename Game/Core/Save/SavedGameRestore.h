#pragma once
// What restoring a saved game does before the boards read it, so that a game saved in one mode can be
// restored in another: the blocks carry over between the two board records, the tray pieces only
// within the same record kind.

#include <cstdint>

#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Data/GameData.h"

namespace Plovix::Game {

// Makes both board records exist with the same blocks and highest unlocked kind: from the three-piece
// record when there is one, else from the single-piece record. The record rebuilt has no pieces. A
// game data with neither record gets two empty ones.
void MirrorBoardRecords(Data::GameData& gameData);

// The highest unlocked kind stored for the mode's board: the three-piece record's in ThreePiece, the
// single-piece record's otherwise; 0 when that record is missing.
std::int32_t MaxUnlockedBlockFor(const Data::GameData& gameData, Configuration::Mode mode);

}  // namespace Plovix::Game

/*
 * Formats a cell as text: column 1, row 2 gives "[IntVector2: x=1, y=2]".
 */
#include "Game/Core/Utils/IntVector2.h"

#include "Base/Format.h"

namespace Plovix::Game {

std::string IntVector2::ToString() const { return sys::Format("[IntVector2: x={0}, y={1}]", x, y); }

}  // namespace Plovix::Game

#pragma once
// The analytics event "tutorial" with its one parameter "type": "1", "2" and "3" for the steps of the
// single-piece tutorial, "4" for its end, "booster" and "m" for the two explanations, "coin" and "merge"
// for the game-over screen's two.

#include <string>

namespace Plovix::Game {

void SendTutorialEvent(const std::string& type);

}  // namespace Plovix::Game

#pragma once
// The game's screens hand their follow-ups to the run's purchase-information controller, which first
// announces purchases the player has not seen; without a controller the follow-up runs at once.

#include <functional>

namespace Plovix::Shell::MenuSystem {

void AfterDeferredPurchases(std::function<void()> followUp);

}  // namespace Plovix::Shell::MenuSystem

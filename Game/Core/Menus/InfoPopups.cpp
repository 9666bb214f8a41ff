/*
 * Lets the base popup prepare itself first, then sends the tutorial event for its subject at each
 * showing.
 */
#include "Game/Core/Menus/InfoPopups.h"

#include "Game/Core/Tutorial/TutorialAnalytics.h"

namespace Plovix::Shell::MenuSystem {

void CoinInfoPopup::OnMenuWillAppear() {
  TimeStoppingPopup::OnMenuWillAppear();
  Game::SendTutorialEvent("coin");
}

void PlovixInfoPopup::OnMenuWillAppear() {
  Popup::OnMenuWillAppear();
  Game::SendTutorialEvent("merge");
}

}  // namespace Plovix::Shell::MenuSystem

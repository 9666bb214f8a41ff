/*
 * Has the time-stopping base do its will-appear work first, then reports the popup's type to
 * analytics.
 */
#include "Game/Core/Tutorial/ExplanationPopup.h"

#include "Game/Core/Tutorial/TutorialAnalytics.h"

namespace Plovix::Game {

void ExplanationPopup::OnMenuWillAppear() {
  TimeStoppingPopup::OnMenuWillAppear();
  SendTutorialEvent(tutorialType_);
}

}  // namespace Plovix::Game

/*
 * Writes the global time scale directly, 0 on did-appear and 1 on did-disappear, without
 * remembering an earlier value.
 */
#include "Game/Shell/Menus/TimeStoppingPopup.h"

#include "Engine/Core/Time.h"

namespace Plovix::Shell::MenuSystem {

void TimeStoppingPopup::OnMenuDidAppear() {
  Popup::OnMenuDidAppear();
  stavo::Time::SetTimeScale(0);
}

void TimeStoppingPopup::OnMenuDidDisappear() {
  Popup::OnMenuDidDisappear();
  stavo::Time::SetTimeScale(1);
}

}  // namespace Plovix::Shell::MenuSystem
